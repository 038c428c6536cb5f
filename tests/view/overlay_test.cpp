#include "view/overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "view/scene_fixture.h"

using namespace shashki;
using namespace shashki::view;
using namespace testutil;

namespace {

// A board drawn at `cell` pixels a square: grained wood on dark squares
// (the same grain in every square, as the piece sheet draws them), a flat
// light colour elsewhere, and a round piece on the dark squares listed.
struct Drawing {
    int cell;
    VRG::Bitmap wood;
    VRG::Bitmap out;
    VRG::Bitmap plain;  // out as drawn, before any mark
    std::vector<MarkedSquare> pieces;

    static VRG::Color grain(int x, int y) {
        return rgb(90 + (x * 7 + y * 3) % 23, 55 + (x + 2 * y) % 11, 30);
    }
    bool onPiece(int x, int y) const {
        for (MarkedSquare p : pieces) {
            const double cx = (p.col + 0.5) * cell, cy = (p.row + 0.5) * cell, r = 0.4 * cell;
            if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r)
                return true;
        }
        return false;
    }
    VRG::Color expectedPlain(int x, int y) const {
        if (!isDarkSquare(x / cell, y / cell)) return rgb(220, 200, 160);
        return onPiece(x, y) ? rgb(240, 240, 225) : grain(x % cell, y % cell);
    }

    Drawing(int cellSize, std::vector<MarkedSquare> withPieces)
        : cell(cellSize),
          wood(cellSize, cellSize),
          out(8 * cellSize + 5, 8 * cellSize + 3),
          pieces(std::move(withPieces)) {
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) setPixel(wood, x, y, grain(x, y));
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                setPixel(out, x, y,
                         x < 8 * cell && y < 8 * cell ? expectedPlain(x, y) : rgb(1, 2, 3));
        plain.assign(out);
    }
    bool changed(int x, int y) const {
        const size_t at =
            static_cast<size_t>(out.height - 1 - y) * out.width * 3 + static_cast<size_t>(x) * 3;
        return out.pixels[at] != plain.pixels[at] || out.pixels[at + 1] != plain.pixels[at + 1] ||
               out.pixels[at + 2] != plain.pixels[at + 2];
    }
    // Changed pixels inside square s.
    int changedIn(MarkedSquare s) const {
        int n = 0;
        for (int y = s.row * cell; y < (s.row + 1) * cell; ++y)
            for (int x = s.col * cell; x < (s.col + 1) * cell; ++x) n += changed(x, y);
        return n;
    }
};

bool contains(const std::vector<MarkedSquare>& list, MarkedSquare s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

class OverlayAtCellSize : public ::testing::TestWithParam<int> {};

TEST_P(OverlayAtCellSize, MarksTintWoodOnlyAndReachEveryMarkedSquare) {
    const int cell = GetParam();
    // c3 empty start, e5 and g3 landings (g3 holds the piece), d4/f4 taken,
    // a3 must capture, h6 a landing target; b8 a piece nobody marks.
    const MarkedSquare c3{2, 5}, e5{4, 3}, g3{6, 5}, d4{3, 4}, f4{5, 4}, a3{0, 5}, h6{7, 2},
        b8{1, 0};
    Drawing d(cell, {g3, a3, b8});
    BoardOverlay marks;
    marks.lastMove = {c3, e5, g3};
    marks.captured = {d4, f4};
    marks.mustCapture = {a3};
    marks.targets = {h6};
    drawOverlay(d.out, d.wood, marks, cell);

    const std::vector<MarkedSquare> marked{c3, e5, g3, d4, f4, a3, h6};
    for (int y = 0; y < d.out.height; ++y) {
        for (int x = 0; x < d.out.width; ++x) {
            if (!d.changed(x, y)) continue;
            const bool board = x < 8 * cell && y < 8 * cell;
            // Whatever changed is wood of a dark square, never a piece, a
            // light square or anything beside the board.
            ASSERT_TRUE(board) << x << ',' << y;
            ASSERT_TRUE(isDarkSquare(x / cell, y / cell)) << x << ',' << y;
            ASSERT_FALSE(d.onPiece(x, y)) << x << ',' << y;
        }
    }
    for (MarkedSquare s : marked) EXPECT_GT(d.changedIn(s), 0) << s.col << ',' << s.row;
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row) {
            const MarkedSquare s{col, row};
            // The path from c3 through e5 runs over d4's wood too.
            if (!contains(marked, s)) {
                EXPECT_EQ(d.changedIn(s), 0) << col << ',' << row;
            }
        }
    // The path line stands out from the square's own tint on the empty
    // start square: its centre differs from a corner that the tint alone covers.
    Drawing tintOnly(cell, {g3, a3, b8});
    BoardOverlay startOnly;
    startOnly.lastMove = {c3};
    drawOverlay(tintOnly.out, tintOnly.wood, startOnly, cell);
    const int cx = c3.col * cell + cell / 2, cy = c3.row * cell + cell / 2;
    EXPECT_NE(pixel(d.out, cx, cy), pixel(tintOnly.out, cx, cy));
    EXPECT_EQ(pixel(d.out, c3.col * cell + 1, c3.row * cell + 1),
              pixel(tintOnly.out, c3.col * cell + 1, c3.row * cell + 1));
}

// The analysis's arrow: from a piece (g3) over a capture's legs to its
// empty landing square (c3 via e5), drawn under the piece it starts from,
// its head on the landing square, nothing else touched.
TEST_P(OverlayAtCellSize, TheArrowRunsUnderPiecesToItsHead) {
    const int cell = GetParam();
    const MarkedSquare g3{6, 5}, e5{4, 3}, c3{2, 5}, d4{3, 4}, f4{5, 4};
    Drawing d(cell, {g3});
    BoardOverlay marks;
    marks.arrow = {g3, e5, c3};
    drawOverlay(d.out, d.wood, marks, cell);
    for (int y = 0; y < d.out.height; ++y)
        for (int x = 0; x < d.out.width; ++x)
            if (d.changed(x, y)) {
                ASSERT_FALSE(d.onPiece(x, y)) << x << ',' << y;
            }
    // The legs cross d4 and f4 on their way; the head fills c3's centre.
    for (MarkedSquare s : {g3, f4, e5, d4, c3})
        EXPECT_GT(d.changedIn(s), 0) << s.col << ',' << s.row;
    // Just behind the tip, towards e5.
    EXPECT_TRUE(d.changed(c3.col * cell + cell / 2 + 2, c3.row * cell + cell / 2 - 2));
    EXPECT_EQ(d.changedIn(MarkedSquare{0, 7}), 0);
}

TEST_P(OverlayAtCellSize, NoMarksLeaveEveryPixel) {
    const int cell = GetParam();
    Drawing d(cell, {{1, 0}, {4, 5}});
    drawOverlay(d.out, d.wood, BoardOverlay{}, cell);
    EXPECT_EQ(std::memcmp(d.out.pixels.get(), d.plain.pixels.get(), d.out.byteCount()), 0);
}

INSTANTIATE_TEST_SUITE_P(CellSizes, OverlayAtCellSize, ::testing::Values(24, 64, 100));

class OverlayInScene : public SceneTest {};

// The scene compares with the empty dark square of its own piece sheet:
// here a flat colour, which piece cells do not share.
TEST_F(OverlayInScene, ComposedFramesMarkOnlyEmptyDarkSquares) {
    Board board = emptyBoard();
    board[cellIndex(2, 5)] = MAN_LOWER;
    scene.overlay.lastMove = {{2, 5}, {3, 4}};
    composeFrame(scene, board, false, true, 0, 0);
    EXPECT_EQ(pixel(scene.backBuffer, 2 * 64 + 5, 5 * 64 + 5), boardColour(MAN_LOWER));
    EXPECT_NE(pixel(scene.backBuffer, 3 * 64 + 5, 4 * 64 + 5), boardColour(CELL_EMPTY));
    EXPECT_EQ(pixel(scene.backBuffer, 5 * 64 + 5, 4 * 64 + 5), boardColour(CELL_EMPTY));
    // Cleared, the next frame is the plain board again.
    scene.overlay = BoardOverlay{};
    composeFrame(scene, board, false, true, 0, 0);
    EXPECT_EQ(pixel(scene.backBuffer, 3 * 64 + 5, 4 * 64 + 5), boardColour(CELL_EMPTY));
}

}  // namespace
