/*
 * Composes frames from the fixture's flat-coloured sheets and compares single pixels of
 * scene.backBuffer with colours worked out by hand. The marker and the pointer are half blended
 * with what lies under them, so tests that check them draw the board first. Pulse and direction
 * live in the scene and carry over from call to call, which is why the corner test sets both
 * before drawing. redraw is checked from inside the presenter's callback.
 */
#include "view/scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "view/scene_fixture.h"

using namespace shashki;
using namespace shashki::view;
using namespace testutil;
using VRG::Color;

namespace {

class Compose : public SceneTest {};

// One piece of each kind, so that together with the light and empty squares the board uses the
// whole figures sheet.
Board mixedBoard() {
    Board board = emptyBoard();
    board[cellIndex(1, 0)] = MAN_UPPER;
    board[cellIndex(0, 7)] = MAN_LOWER;
    board[cellIndex(3, 4)] = KING_LOWER;
    board[cellIndex(6, 1)] = KING_UPPER;
    return board;
}

}  // namespace

TEST_F(Compose, BoardCopiesEveryCellBySquare) {
    const Board board = mixedBoard();
    drawBoard(scene, board);
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row) {
            const Color want = boardColour(board[cellIndex(col, row)]);
            // Opposite corners of the square are sampled, so a copy that is shifted or too small
            // shows up.
            EXPECT_EQ(pixel(scene.backBuffer, 64 * col, 64 * row), want) << col << ',' << row;
            EXPECT_EQ(pixel(scene.backBuffer, 64 * col + 63, 64 * row + 63), want)
                << col << ',' << row;
        }
}

TEST_F(Compose, MarkerPulseRunsThereAndBack) {
    std::vector<int> pulses;
    for (int frame = 0; frame < 34; ++frame) {
        drawSelection(scene, true, true, 2, 3);
        pulses.push_back(scene.selectPulse);
    }
    std::vector<int> want;
    // Both ends appear once per sweep: 16 frames up, 16 down to 0, then 1 and 2 make the 34 drawn
    // above.
    for (int p = 1; p <= 16; ++p) want.push_back(p);
    for (int p = 15; p >= 0; --p) want.push_back(p);
    want.push_back(1);
    want.push_back(2);
    EXPECT_EQ(pulses, want);
    // Hidden or input-less selections leave the pulse where it was.
    drawSelection(scene, false, true, 2, 3);
    drawSelection(scene, true, false, 2, 3);
    EXPECT_EQ(scene.selectPulse, 2);
}

TEST_F(Compose, MarkerCornersMoveInwards) {
    const Board board = emptyBoard();
    const struct {
        // A draw steps the pulse before placing the pieces, so -1 and 15 give the two extremes, 0
        // and 16. On square 7,7 at pulse 0 the bottom-right piece starts at 448 + 48 = 496 and
        // ends on the last pixel, 511.
        int col, row, pulseBefore;
    } cases[] = {{2, 3, -1}, {7, 7, -1}, {0, 0, 15}, {7, 7, 15}};
    for (const auto& c : cases) {
        scene.selectPulse = c.pulseBefore;
        scene.selectPulseDir = 1;
        drawBoard(scene, board);
        drawSelection(scene, true, true, c.col, c.row);
        const int p = scene.selectPulse;
        const int x = 64 * c.col, y = 64 * c.row;
        const Color under = boardColour(board[cellIndex(c.col, c.row)]);
        // Each corner piece's 4x4 patch sits 6 pixels into its 16x16 cell.
        const Point corners[4] = {
            {x + p, y + p}, {x + 48 - p, y + 48 - p}, {x + 48 - p, y + p}, {x + p, y + 48 - p}};
        for (int piece = 0; piece < 4; ++piece) {
            EXPECT_EQ(pixel(scene.backBuffer, corners[piece].x + 6, corners[piece].y + 6),
                      half(under, markerColour(piece)))
                << "square " << c.col << ',' << c.row << " pulse " << p << " piece " << piece;
            // Black around the patch is the marker's transparent background.
            EXPECT_EQ(pixel(scene.backBuffer, corners[piece].x, corners[piece].y), under);
        }
    }
}

TEST_F(Compose, PointerDrawnOnlyOverTheBoardOfTheActiveWindow) {
    const Board board = emptyBoard();
    // Positions just inside and just outside the 512-pixel board. The hot pixel is at 28,4 in the
    // picture, so a pointer at 3,2 puts the picture's corner at -25,-2 and cuts it on two sides.
    const struct {
        std::optional<Point> at;
        bool drawn;
    } cases[] = {
        {std::nullopt, false},    {Point{-1, 100}, false}, {Point{512, 100}, false},
        {Point{100, 512}, false}, {Point{100, -1}, false}, {Point{0, 0}, true},
        {Point{511, 511}, true},  {Point{200, 300}, true}, {Point{3, 2}, true},
    };
    for (const auto& c : cases) {
        pointer.at = c.at;
        drawBoard(scene, board);
        drawCursor(scene);
        // The blend depends on the square beneath, so two square colours are tried; over an empty
        // cell green is 20/2 + 250/2 = 135.
        const auto hot = find(scene.backBuffer, half(boardColour(board[0]), kCursorHot));
        const auto hotDark = find(scene.backBuffer, half(boardColour(CELL_EMPTY), kCursorHot));
        const auto where = hot ? hot : hotDark;
        EXPECT_EQ(where.has_value(), c.drawn);
        if (c.drawn && where) {
            // The hot spot lies under the mouse, even near the edges where the
            // picture is cut rather than shifted.
            EXPECT_EQ(where->x, c.at->x);
            EXPECT_EQ(where->y, c.at->y);
        }
    }
}

TEST_F(Compose, RedrawComposesAndPresentsOneFrame) {
    const Board board = mixedBoard();
    pointer.at = Point{300, 300};
    recorder.onFrame = [&](const VRG::Bitmap& frame) {
        EXPECT_EQ(&frame, &scene.backBuffer);
        EXPECT_EQ(pixel(frame, 64 * 6 + 1, 64 * 1 + 1), boardColour(KING_UPPER));
        EXPECT_TRUE(find(frame, half(boardColour(board[cellIndex(4, 4)]), kCursorHot)).has_value());
    };
    redraw(scene, board, true, true, 1, 0);
    // The callback's checks would pass unnoticed if no frame were shown; this count rules that
    // out.
    EXPECT_EQ(recorder.frames, 1);
    EXPECT_EQ(scene.selectPulse, 1);
}
