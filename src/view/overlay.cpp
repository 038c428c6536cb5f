#include "view/overlay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "view/scene.h"

namespace shashki::view {

namespace {

// Pixels addressed from the top, as the scene thinks of them.
uint8_t* pixelAt(VRG::Bitmap& b, int x, int y) {
    return b.row(b.height - 1 - y) + static_cast<size_t>(x) * 3;
}
const uint8_t* pixelAt(const VRG::Bitmap& b, int x, int y) {
    return b.row(b.height - 1 - y) + static_cast<size_t>(x) * 3;
}

class Marker {
  public:
    // Which pixels are wood is decided once, before any mark is drawn, so
    // marks that meet on a square do not take each other for pieces.
    Marker(VRG::Bitmap& out, const VRG::Bitmap& wood, int cell)
        : out_(out), cell_(cell), size_(std::min({8 * cell, out.width, out.height})) {
        wood_.assign(static_cast<size_t>(size_) * size_, false);
        if (wood.width < cell || wood.height < cell) return;
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                const uint8_t* p = pixelAt(out, x, y);
                const uint8_t* w = pixelAt(wood, x % cell, y % cell);
                wood_[static_cast<size_t>(y) * size_ + x] =
                    p[0] == w[0] && p[1] == w[1] && p[2] == w[2];
            }
        }
    }

    bool isWood(int x, int y) const {
        return x >= 0 && y >= 0 && x < size_ && y < size_ &&
               wood_[static_cast<size_t>(y) * size_ + x];
    }

    // Blends paint into a wood pixel; pieces and light squares stay.
    void paint(int x, int y, const MarkPaint& m) {
        if (!isWood(x, y)) return;
        uint8_t* p = pixelAt(out_, x, y);
        const int w = m.weight;
        p[0] = static_cast<uint8_t>((p[0] * (256 - w) + m.colour.blue * w) >> 8);
        p[1] = static_cast<uint8_t>((p[1] * (256 - w) + m.colour.green * w) >> 8);
        p[2] = static_cast<uint8_t>((p[2] * (256 - w) + m.colour.red * w) >> 8);
    }

    // The whole square's wood.
    void square(MarkedSquare s, const MarkPaint& m) {
        if (s.col < 0 || s.col > 7 || s.row < 0 || s.row > 7) return;
        const int x0 = s.col * cell_, y0 = s.row * cell_;
        for (int y = y0; y < y0 + cell_; ++y)
            for (int x = x0; x < x0 + cell_; ++x) paint(x, y, m);
    }

    // A round spot in the square's centre.
    void spot(MarkedSquare s, int radius, const MarkPaint& m) {
        const double cx = (s.col + 0.5) * cell_ - 0.5, cy = (s.row + 0.5) * cell_ - 0.5;
        for (int y = static_cast<int>(cy) - radius - 1; y <= static_cast<int>(cy) + radius + 1; ++y)
            for (int x = static_cast<int>(cx) - radius - 1; x <= static_cast<int>(cx) + radius + 1;
                 ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) paint(x, y, m);
    }

    // A line `width` pixels wide from centre to centre; only its wood
    // pixels are drawn, so it passes under every piece on its way.
    void line(MarkedSquare a, MarkedSquare b, int width, const MarkPaint& m) {
        const Leg l = leg(a, b);
        if (l.length == 0) return;
        const double half = width / 2.0;
        const int left = static_cast<int>(std::floor(std::min(l.ax, l.bx) - half));
        const int right = static_cast<int>(std::ceil(std::max(l.ax, l.bx) + half));
        const int top = static_cast<int>(std::floor(std::min(l.ay, l.by) - half));
        const int bottom = static_cast<int>(std::ceil(std::max(l.ay, l.by) + half));
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const double px = x + 0.5 - l.ax, py = y + 0.5 - l.ay;
                const double along = (px * l.dx + py * l.dy) / l.length;
                const double across = std::abs(px * l.dy - py * l.dx) / l.length;
                if (along >= 0 && along <= l.length && across <= half) paint(x, y, m);
            }
        }
    }

    // The head of an arrow that ends in the centre of `b`, coming from `a`:
    // a triangle `size` pixels long and as wide.
    void head(MarkedSquare a, MarkedSquare b, int size, const MarkPaint& m) {
        const Leg l = leg(a, b);
        if (l.length == 0) return;
        const int tipX = static_cast<int>(l.bx), tipY = static_cast<int>(l.by);
        for (int y = tipY - size - 1; y <= tipY + size + 1; ++y) {
            for (int x = tipX - size - 1; x <= tipX + size + 1; ++x) {
                const double px = x + 0.5 - l.bx, py = y + 0.5 - l.by;
                const double back = -(px * l.dx + py * l.dy) / l.length;  // behind the tip
                const double across = std::abs(px * l.dy - py * l.dx) / l.length;
                if (back >= 0 && back <= size && across <= back / 2) paint(x, y, m);
            }
        }
    }

  private:
    // The way from the centre of one square to the centre of another.
    struct Leg {
        double ax, ay, bx, by, dx, dy, length;
    };
    Leg leg(MarkedSquare a, MarkedSquare b) const {
        const double ax = (a.col + 0.5) * cell_, ay = (a.row + 0.5) * cell_;
        const double bx = (b.col + 0.5) * cell_, by = (b.row + 0.5) * cell_;
        const double dx = bx - ax, dy = by - ay;
        return {ax, ay, bx, by, dx, dy, std::sqrt(dx * dx + dy * dy)};
    }

    VRG::Bitmap& out_;
    int cell_;
    int size_;
    std::vector<bool> wood_;
};

}  // namespace

void drawOverlay(VRG::Bitmap& out, const VRG::Bitmap& wood, const BoardOverlay& marks, int cell) {
    if (marks.empty() || cell <= 0) return;
    Marker m(out, wood, cell);
    for (MarkedSquare s : marks.captured) m.square(s, kCapturedPaint);
    for (MarkedSquare s : marks.lastMove) m.square(s, kLastMovePaint);
    const int pathWidth = std::max(2, cell / 24);
    for (size_t i = 1; i < marks.lastMove.size(); ++i)
        m.line(marks.lastMove[i - 1], marks.lastMove[i], pathWidth, kPathPaint);
    for (MarkedSquare s : marks.hint) m.square(s, kHintPaint);
    for (size_t i = 1; i < marks.hint.size(); ++i)
        m.line(marks.hint[i - 1], marks.hint[i], pathWidth, kHintPaint);
    // The arrow runs along the move's legs under the pieces, its head on
    // the empty landing square.
    for (size_t i = 1; i < marks.arrow.size(); ++i)
        m.line(marks.arrow[i - 1], marks.arrow[i], std::max(3, cell / 9), kArrowPaint);
    if (marks.arrow.size() >= 2)
        m.head(marks.arrow[marks.arrow.size() - 2], marks.arrow.back(), std::max(6, cell / 2),
               kArrowPaint);
    for (MarkedSquare s : marks.mustCapture) m.square(s, kMustCapturePaint);
    for (MarkedSquare s : marks.targets) m.spot(s, std::max(3, cell / 7), kTargetPaint);
}

namespace {

// The empty dark square, cell code 1 of the piece sheet: the only pixels a
// mark may tint.
VRG::Bitmap woodOf(const Scene& scene, int cell) {
    const VRG::Bitmap& sheet = scene.figuresImage;
    if (sheet.width < 2 * cell || sheet.height < cell) return VRG::Bitmap();  // nothing is marked
    VRG::Bitmap wood(cell, cell);
    for (int y = 0; y < cell; ++y)
        std::copy_n(pixelAt(sheet, cell, y), static_cast<size_t>(cell) * 3, pixelAt(wood, 0, y));
    return wood;
}

}  // namespace

void drawOverlay(Scene& scene, const BoardOverlay& marks, int cell) {
    if (marks.empty()) return;
    if (!scene.geometry.turned())
        return drawOverlay(scene.backBuffer, woodOf(scene, cell), marks, cell);
    // The marks name the board's own squares; a turned board shows each of
    // them half a circle round.
    BoardOverlay turned = marks;
    for (auto* list : {&turned.lastMove, &turned.captured, &turned.mustCapture, &turned.targets,
                       &turned.hint, &turned.arrow})
        for (MarkedSquare& s : *list) s = MarkedSquare{7 - s.col, 7 - s.row};
    drawOverlay(scene.backBuffer, woodOf(scene, cell), turned, cell);
}

}  // namespace shashki::view
