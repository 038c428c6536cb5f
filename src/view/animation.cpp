#include "view/animation.h"

#include <cstdlib>

#include "gfx/blit.h"

namespace shashki::view {

namespace {

// Frames at 0, step, 2 step, ... up to the last multiple of step that does
// not pass the end: the landing spot itself is drawn only when step divides
// the distance. The board drawn after the hop shows the piece in its place.
// Steps and distances count pixels of the 64-pixel square, so a hop has the
// same frames at every board size; each is drawn at its scaled position.
template <typename Frame>
void slide(const BoardGeometry& g, Point from, Point to, int step, Frame frame) {
    const int dx = to.x > from.x ? 1 : -1;
    const int dy = to.y > from.y ? 1 : -1;
    const int distance = std::abs(to.x - from.x) / g.cell() * BoardGeometry::kClassicCell;
    for (int travelled = 0; travelled <= distance; travelled += step) {
        const int moved = g.scaled(travelled);
        frame(Point{from.x + moved * dx, from.y + moved * dy});
    }
}

// Weights t = 0, 2 step, 4 step, ... below 256.
template <typename Frame>
void fade(int step, Frame frame) {
    for (int t = 0; t < 256; t += 2 * step) frame(t);
}

class Painter {
public:
    explicit Painter(Scene& scene) : scene_(scene), cell_(scene.geometry.cell()) {}
    Point corner(int col, int row) const { return Point{scene_.geometry.left(col, row), scene_.geometry.top(col, row)}; }
    void begin(const Board& board) { drawBoard(scene_, board); }
    void empty(Point at) {
        VRG::blit(scene_.transFigImage, scene_.backBuffer, at.x, at.y, cellRect(CELL_EMPTY, cell_));
    }
    void keyed(int code, Point at) {
        VRG::blitKeyed(scene_.transFigImage, scene_.backBuffer, at.x, at.y, cellRect(code, cell_));
    }
    void blend(int code, Point at, int weight) {
        VRG::blitBlend(scene_.transFigImage, scene_.backBuffer, at.x, at.y, weight, cellRect(code, cell_));
    }
    void end() {
        drawCursor(scene_);
        scene_.backBuffer.present(0, 0);
    }

private:
    Scene& scene_;
    int cell_;
};

bool validStep(int step) { return step >= 1 && step <= BoardGeometry::kClassicCell; }

}  // namespace

void animateHop(Scene& scene, const CMove& hop, const Board& board, int step) {
    if (!validStep(step)) return;
    Painter paint(scene);
    const Point from = paint.corner(hop.fromCol, hop.fromRow);
    const Point to = paint.corner(hop.toCol, hop.toRow);
    const Point captured = paint.corner(hop.capturedCol, hop.capturedRow);
    const int code = board[cellIndex(hop.fromCol, hop.fromRow)];
    // A captured piece never stands in column 0 (nothing can jump over it
    // there), so column 0 doubles as "no capture".
    const bool captures = hop.capturedCol != 0;

    slide(scene.geometry, from, to, step, [&](Point at) {
        paint.begin(board);
        paint.empty(from);
        paint.keyed(code, at);
        paint.end();
    });
    if (!captures && !hop.isPromotion) return;
    const int king = sideOf(code) == SIDE_UPPER ? KING_UPPER : KING_LOWER;
    fade(step, [&](int t) {
        paint.begin(board);
        paint.empty(from);
        if (hop.isPromotion) {
            paint.empty(to);
            paint.blend(code, to, 255 - t);
            paint.blend(king, to, t);
        } else {
            paint.keyed(code, to);
        }
        if (captures) {
            paint.empty(captured);
            paint.blend(hop.capturedCode, captured, 255 - t);
        }
        paint.end();
    });
}

void animateHopBack(Scene& scene, const CMove& hop, const Board& board, int step) {
    if (!validStep(step)) return;
    Painter paint(scene);
    const Point from = paint.corner(hop.fromCol, hop.fromRow);
    const Point to = paint.corner(hop.toCol, hop.toRow);
    const Point captured = paint.corner(hop.capturedCol, hop.capturedRow);
    const int code = board[cellIndex(hop.toCol, hop.toRow)];
    const int man = sideOf(code) == SIDE_UPPER ? MAN_UPPER : MAN_LOWER;
    const int moving = hop.isPromotion ? man : code;

    if (hop.isPromotion) {
        fade(step, [&](int t) {
            paint.begin(board);
            paint.empty(to);
            paint.blend(code, to, 255 - t);
            paint.blend(man, to, t);
            paint.end();
        });
    }
    slide(scene.geometry, to, from, step, [&](Point at) {
        paint.begin(board);
        paint.empty(to);
        paint.keyed(moving, at);
        paint.end();
    });
    if (hop.capturedCol == 0) return;
    fade(step, [&](int t) {
        paint.begin(board);
        paint.empty(to);
        paint.empty(captured);
        paint.blend(hop.capturedCode, captured, t);
        paint.keyed(moving, from);
        paint.end();
    });
}

}  // namespace shashki::view
