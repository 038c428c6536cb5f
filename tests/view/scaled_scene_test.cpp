// The scene at other cell sizes: the sizer swaps pictures, back buffer and
// geometry, and every animation keeps its frame count while its lengths
// scale with the square.

#include <gtest/gtest.h>

#include "view/animation.h"
#include "view/scene_fixture.h"
#include "view/thinking.h"

using namespace shashki;
using namespace shashki::view;
using namespace testutil;
using VRG::Color;

namespace {

// The fixture's synthetic pictures, laid out for any square size.
class SyntheticArt : public ArtSource {
  public:
    // Counts calls so that a test can tell a set of pictures drawn anew from one the sizer had
    // kept.
    int draws = 0;
    SceneArt draw(int cell, const SceneArt& classic) override {
        ++draws;
        SceneArt art;
        art.figuresImage = VRG::Bitmap(6 * cell, cell);
        art.transFigImage = VRG::Bitmap(6 * cell, cell);
        for (int code = 0; code < 6; ++code)
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x) {
                    setPixel(art.figuresImage, cell * code + x, y, boardColour(code));
                    // Codes 0 and 1 get colours that differ from the board sheet's, so a pixel
                    // taken from the wrong sheet shows up in a comparison.
                    VRG::Color moving = code == 1   ? kEmptyCell
                                        : code == 0 ? rgb(1, 1, 1)
                                                    : pieceColour(code);
                    // Every piece cell ends in a key column. The last one, of code 5, also holds
                    // the sheet's bottom right pixel, which the key mode set below refers to.
                    if (code >= 2 && x == cell - 1) moving = kKey;
                    setPixel(art.transFigImage, cell * code + x, y, moving);
                }
        art.transFigImage.setKeyMode(VRG::KEY_BOTTOM_RIGHT);
        // The marker is a strip of four square tiles, each a quarter of the cell wide: 16 pixels
        // at 64, 32 at 128. Only the top left pixel of each tile is coloured; the rest is black,
        // the same as the key.
        const int m = cell / 4;
        art.marker = solid(4 * m, m, rgb(0, 0, 0));
        for (int piece = 0; piece < 4; ++piece)
            setPixel(art.marker, m * piece, 0, markerColour(piece));
        art.marker.key = VRG::Color{0, 0, 0, 0};
        const BoardGeometry g(cell);
        art.cursorImage = solid(g.scaled(40), g.scaled(30), kKey);
        // A single pixel in its own colour marks the hot spot, so a search of the frame finds
        // exactly where the pointer was put.
        setPixel(art.cursorImage, g.scaled(kCursorHotX), g.scaled(kCursorHotY), kCursorHot);
        art.cursorImage.setKeyMode(VRG::KEY_BOTTOM_LEFT);
        art.thinkImage = solid(g.scaled(100), g.scaled(200), kPortrait);
        setPixel(art.thinkImage, 0, 0, kKey);
        art.thinkImage.setKeyMode(VRG::KEY_TOP_LEFT);
        art.boardFont =
            VRG::Font(solid(classic.boardFont.sheet.width, 8, kKey), 8, 8, 9, 1, 0, 255);
        return art;
    }
};

class Scaled : public SceneTest {
  protected:
    SyntheticArt source;
    // Holds a pointer to source, which is declared first and therefore is built before the sizer
    // and destroyed after it.
    SceneSizer sizer{&source};
};

// One diagonal step from (2, 5) to (3, 4). Only the squares are set; the other fields stay as
// CMove's construction left them.
void setQuietHop(CMove& hop) {
    hop.fromCol = 2;
    hop.fromRow = 5;
    hop.toCol = 3;
    hop.toRow = 4;
}

}  // namespace

TEST_F(Scaled, SizerSwapsPicturesBufferAndGeometryAndKeepsThem) {
    ASSERT_TRUE(sizer.fit(scene, 128));
    EXPECT_EQ(scene.geometry.cell(), 128);
    EXPECT_EQ(scene.backBuffer.width, 1024);
    EXPECT_EQ(scene.backBuffer.height, 1024);
    EXPECT_EQ(scene.figuresImage.width, 6 * 128);
    ASSERT_TRUE(sizer.fit(scene, 64));
    EXPECT_EQ(scene.backBuffer.width, 512);
    EXPECT_EQ(scene.figuresImage.width, 384);
    EXPECT_EQ(pixel(scene.figuresImage, 64 * 3 + 5, 5), boardColour(3));
    ASSERT_TRUE(sizer.fit(scene, 128));
    ASSERT_TRUE(sizer.fit(scene, 96));
    ASSERT_TRUE(sizer.fit(scene, 128));
    // The return to 64 in between did not ask the source either, or the count would be 3.
    EXPECT_EQ(source.draws, 2);  // 128 and 96, each drawn once
}

TEST_F(Scaled, WithoutASourceTheSceneKeepsItsSize) {
    SceneSizer none(nullptr);
    EXPECT_FALSE(none.fit(scene, 128));
    EXPECT_EQ(scene.backBuffer.width, 512);
    // Asking for the size the scene already has succeeds even with no source to draw from.
    EXPECT_TRUE(none.fit(scene, 64));
}

TEST_F(Scaled, BoardSquaresLandOnTheirScaledCorners) {
    Board board = emptyBoard();
    board[cellIndex(6, 1)] = KING_UPPER;
    for (int cell : {64, 96, 128}) {
        ASSERT_TRUE(sizer.fit(scene, cell));
        drawBoard(scene, board);
        EXPECT_EQ(pixel(scene.backBuffer, 6 * cell, cell), boardColour(KING_UPPER)) << cell;
        // The square's last pixel on both axes: at 96 the king covers x 576 to 671 and y 96 to
        // 191, and x 672 already belongs to the light square beside it.
        EXPECT_EQ(pixel(scene.backBuffer, 7 * cell - 1, 2 * cell - 1), boardColour(KING_UPPER))
            << cell;
        EXPECT_EQ(pixel(scene.backBuffer, 7 * cell, cell), boardColour(CELL_LIGHT)) << cell;
    }
}

TEST_F(Scaled, SlidesAndPortraitHaveTheSameFramesAtEverySize) {
    Board board = emptyBoard();
    board[cellIndex(2, 5)] = MAN_LOWER;
    for (int cell : {64, 96, 128}) {
        ASSERT_TRUE(sizer.fit(scene, cell));
        recorder.frames = 0;
        std::optional<Point> last;
        recorder.onFrame = [&](const VRG::Bitmap& frame) {
            last = find(frame, pieceColour(MAN_LOWER));
        };
        CMove hop;
        setQuietHop(hop);
        animateHop(scene, hop, board, 2);
        // At 64 a step of 2 needs 32 moves to cross the square, which makes 33 positions counting
        // both ends. Larger squares must give the same count, so the step has to grow with them.
        EXPECT_EQ(recorder.frames, 33) << cell;
        // Step 2 divides the square, so the last frame has the piece landed.
        ASSERT_TRUE(last.has_value());
        EXPECT_EQ(last->x, 3 * cell);
        EXPECT_EQ(last->y, 4 * cell);
        // The callback refers to last, which ends with this pass of the loop, so it is removed
        // before more frames are presented.
        recorder.onFrame = nullptr;
        recorder.frames = 0;
        thinkSlideIn(scene, board, 2);
        EXPECT_EQ(recorder.frames, 100) << cell;  // a 200-row portrait, 2 rows a frame
    }
}

TEST_F(Scaled, MarkerAndPointerScaleWithTheSquare) {
    const Board board = emptyBoard();
    const int cell = 128;
    ASSERT_TRUE(sizer.fit(scene, cell));
    scene.selectPulse = 9;  // the next marker is drawn at 10
    scene.selectPulseDir = 1;
    drawBoard(scene, board);
    drawSelection(scene, true, true, 2, 5);
    // The pulse of 10 is in pixels of a 64 square, so at 128 the inset p is 20. The opposite tile
    // then starts at 128 - 32 - 20 = 76 from the square's corner.
    const int x = 2 * cell, y = 5 * cell, p = 20, m = cell / 4;
    const Color under = boardColour(CELL_EMPTY);
    EXPECT_EQ(pixel(scene.backBuffer, x + p, y + p), half(under, markerColour(0)));
    EXPECT_EQ(pixel(scene.backBuffer, x + cell - m - p, y + cell - m - p),
              half(under, markerColour(1)));
    pointer.at = Point{700, 300};
    drawCursor(scene);
    // The hot pixel is mixed with the square beneath it, so both possible mixes are searched for.
    // Here (700, 300) lies in square (5, 2), a dark one, and the second search finds it.
    const auto hot = find(scene.backBuffer, half(boardColour(CELL_LIGHT), kCursorHot));
    const auto hotDark = find(scene.backBuffer, half(boardColour(CELL_EMPTY), kCursorHot));
    const auto where = hot ? hot : hotDark;
    ASSERT_TRUE(where.has_value());
    EXPECT_EQ(where->x, 700);
    EXPECT_EQ(where->y, 300);
    // The pointer is drawn anywhere on the larger board, not only in 512.
    EXPECT_TRUE(pointerOnBoard(scene).has_value());
    // Eight squares of 128 cover x 0 to 1023, so 1024 is the first column off the board.
    pointer.at = Point{1024, 10};
    EXPECT_FALSE(pointerOnBoard(scene).has_value());
}

// Turning the board swaps both axes end for end: at 96, column 2 starts at (7 - 2) * 96 = 480 and
// row 5 at (7 - 5) * 96 = 192.
TEST(BoardGeometry, MapsSquaresAndPixelsBothWays) {
    const struct {
        int cell;
        bool turned;
        int col, row;
        int left, top;
    } cases[] = {
        {64, false, 2, 5, 128, 320},
        {100, false, 7, 0, 700, 0},
        {100, true, 7, 0, 0, 700},
        {96, true, 2, 5, 480, 192},
    };
    for (const auto& c : cases) {
        const BoardGeometry g(c.cell, c.turned);
        EXPECT_EQ(g.left(c.col, c.row), c.left);
        EXPECT_EQ(g.top(c.col, c.row), c.top);
        // Any pixel of the square leads back to it.
        EXPECT_EQ(g.squareAt(c.left, c.top), (Square{c.col, c.row}));
        EXPECT_EQ(g.squareAt(c.left + c.cell - 1, c.top + c.cell - 1), (Square{c.col, c.row}));
    }
    const BoardGeometry g(100);
    // A plain integer division would turn -1 into column 0, so negative pixels need a check of
    // their own.
    EXPECT_FALSE(g.squareAt(-1, 10).has_value());
    EXPECT_FALSE(g.squareAt(10, 800).has_value());
    // Lengths are given for a 64 square and rounded down: 28 * 100 / 64 is 43.75, giving 43.
    EXPECT_EQ(g.scaled(28), 43);
    EXPECT_EQ(BoardGeometry(64).scaled(28), 28);
}
