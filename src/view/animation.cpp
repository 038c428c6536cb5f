#include "view/animation.h"

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "gfx/blit.h"

namespace shashki::view {

namespace {

// Frames at 0, step, 2 step, ... up to the last multiple of step that does
// not pass the end: the landing spot itself is drawn only when step divides
// the distance. The board drawn after the hop shows the piece in its place.
// Steps and distances count pixels of the 64-pixel square, so a hop has the
// same frames at every board size; each is drawn at its scaled position.
std::vector<int> slideSteps(int squares, int step) {
    std::vector<int> travelled;
    for (int t = 0; t <= squares * BoardGeometry::kClassicCell; t += step) travelled.push_back(t);
    return travelled;
}

Point slid(const BoardGeometry& g, Point from, Point to, int travelled) {
    const int dx = to.x > from.x ? 1 : -1;
    const int dy = to.y > from.y ? 1 : -1;
    const int moved = g.scaled(travelled);
    return Point{from.x + moved * dx, from.y + moved * dy};
}

// Weights t = 0, 2 step, 4 step, ... below 256.
std::vector<int> fadeWeights(int step) {
    std::vector<int> weights;
    for (int t = 0; t < 256; t += 2 * step) weights.push_back(t);
    return weights;
}

// A frame is drawn when its turn comes, at the scene's size then.
class Painter {
  public:
    explicit Painter(Scene& scene) : scene_(scene), cell_(scene.geometry.cell()) {}
    Point corner(int col, int row) const {
        return Point{scene_.geometry.left(col, row), scene_.geometry.top(col, row)};
    }
    const BoardGeometry& geometry() const { return scene_.geometry; }
    void begin(const Board& board) { drawBoard(scene_, board); }
    void empty(Point at) {
        VRG::blit(scene_.transFigImage, scene_.backBuffer, at.x, at.y, cellRect(CELL_EMPTY, cell_));
    }
    void keyed(int code, Point at) {
        VRG::blitKeyed(scene_.transFigImage, scene_.backBuffer, at.x, at.y, cellRect(code, cell_));
    }
    void blend(int code, Point at, int weight) {
        VRG::blitBlend(scene_.transFigImage, scene_.backBuffer, at.x, at.y, weight,
                       cellRect(code, cell_));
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

// What the frames of one hop need to know of it.
struct HopSquares {
    int fromCol, fromRow, toCol, toRow, capturedCol, capturedRow, capturedCode;
    bool isPromotion;
    explicit HopSquares(const CMove& hop)
        : fromCol(hop.fromCol),
          fromRow(hop.fromRow),
          toCol(hop.toCol),
          toRow(hop.toRow),
          capturedCol(hop.capturedCol),
          capturedRow(hop.capturedRow),
          capturedCode(hop.capturedCode),
          isPromotion(hop.isPromotion) {}
    int squares() const { return std::abs(toCol - fromCol); }
};

// The frames of piece `code` sliding `squares` squares from square `leaves`
// (drawn empty) to `reaches`, `step` pixels a frame, over `board`.
void addSlide(Frames& frames, Scene& scene, const std::shared_ptr<const Board>& board, int code,
              std::pair<int, int> leaves, std::pair<int, int> reaches, int squares, int step) {
    for (int travelled : slideSteps(squares, step)) {
        frames.push_back([&scene, board, code, leaves, reaches, travelled] {
            Painter paint(scene);
            const Point from = paint.corner(leaves.first, leaves.second);
            const Point to = paint.corner(reaches.first, reaches.second);
            paint.begin(*board);
            paint.empty(from);
            paint.keyed(code, slid(paint.geometry(), from, to, travelled));
            paint.end();
        });
    }
}

}  // namespace

void play(const Frames& frames) {
    for (const auto& frame : frames) frame();
}

Frames hopFrames(Scene& scene, const CMove& move, const Board& position, int step) {
    Frames frames;
    if (!validStep(step)) return frames;
    const HopSquares hop(move);
    const auto board = std::make_shared<const Board>(position);
    const int code = (*board)[cellIndex(hop.fromCol, hop.fromRow)];
    // A captured piece never stands in column 0 (nothing can jump over it
    // there), so column 0 doubles as "no capture".
    const bool captures = hop.capturedCol != 0;

    addSlide(frames, scene, board, code, {hop.fromCol, hop.fromRow}, {hop.toCol, hop.toRow},
             hop.squares(), step);
    if (!captures && !hop.isPromotion) return frames;
    const int king = sideOf(code) == SIDE_UPPER ? KING_UPPER : KING_LOWER;
    for (int t : fadeWeights(step)) {
        frames.push_back([&scene, hop, board, code, king, captures, t] {
            Painter paint(scene);
            const Point from = paint.corner(hop.fromCol, hop.fromRow);
            const Point to = paint.corner(hop.toCol, hop.toRow);
            paint.begin(*board);
            paint.empty(from);
            if (hop.isPromotion) {
                paint.empty(to);
                paint.blend(code, to, 255 - t);
                paint.blend(king, to, t);
            } else {
                paint.keyed(code, to);
            }
            if (captures) {
                const Point captured = paint.corner(hop.capturedCol, hop.capturedRow);
                paint.empty(captured);
                paint.blend(hop.capturedCode, captured, 255 - t);
            }
            paint.end();
        });
    }
    return frames;
}

Frames hopBackFrames(Scene& scene, const CMove& move, const Board& position, int step) {
    Frames frames;
    if (!validStep(step)) return frames;
    const HopSquares hop(move);
    const auto board = std::make_shared<const Board>(position);
    const int code = (*board)[cellIndex(hop.toCol, hop.toRow)];
    const int man = sideOf(code) == SIDE_UPPER ? MAN_UPPER : MAN_LOWER;
    const int moving = hop.isPromotion ? man : code;

    if (hop.isPromotion) {
        for (int t : fadeWeights(step)) {
            frames.push_back([&scene, hop, board, code, man, t] {
                Painter paint(scene);
                const Point to = paint.corner(hop.toCol, hop.toRow);
                paint.begin(*board);
                paint.empty(to);
                paint.blend(code, to, 255 - t);
                paint.blend(man, to, t);
                paint.end();
            });
        }
    }
    addSlide(frames, scene, board, moving, {hop.toCol, hop.toRow}, {hop.fromCol, hop.fromRow},
             hop.squares(), step);
    if (hop.capturedCol == 0) return frames;
    for (int t : fadeWeights(step)) {
        frames.push_back([&scene, hop, board, moving, t] {
            Painter paint(scene);
            const Point from = paint.corner(hop.fromCol, hop.fromRow);
            const Point to = paint.corner(hop.toCol, hop.toRow);
            const Point captured = paint.corner(hop.capturedCol, hop.capturedRow);
            paint.begin(*board);
            paint.empty(to);
            paint.empty(captured);
            paint.blend(hop.capturedCode, captured, t);
            paint.keyed(moving, from);
            paint.end();
        });
    }
    return frames;
}

void animateHop(Scene& scene, const CMove& hop, const Board& board, int step) {
    play(hopFrames(scene, hop, board, step));
}

void animateHopBack(Scene& scene, const CMove& hop, const Board& board, int step) {
    play(hopBackFrames(scene, hop, board, step));
}

}  // namespace shashki::view
