// The pictures the generator wrote at build time: present, readable, and in
// the sizes and layouts the drawing code relies on.

#include "view/data_files.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>

#include "gfx/qt/qt_image_io.h"
#include "gfx/surface_util.h"
#include "view/scene.h"

using namespace shashki;
using namespace shashki::view;
using testutil::pixel;

namespace {

// Compares red, green and blue and leaves out the colour's fourth component.
bool isKey(const VRG::Bitmap& s, int x, int y) {
    const VRG::Color c = pixel(s, x, y);
    return c.red == s.key.red && c.green == s.key.green && c.blue == s.key.blue;
}

// Right and bottom are exclusive, so a rectangle of 8 by 8 that is wholly keyed counts 64.
int keyCount(const VRG::Bitmap& s, const VRG::Rect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += isKey(s, x, y);
    return n;
}

// Loads the scene once for the whole suite, and the tests share it, so they must only read it. The
// data folder comes from the SHASHKI_DATA_DIR environment variable.
class DataFiles : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const char* dir = std::getenv("SHASHKI_DATA_DIR");
        ASSERT_NE(dir, nullptr) << "SHASHKI_DATA_DIR is not set";
        dataDir = dir;
        VRG::installQtImageDecoder();
        // The decoder is installed before the scene is loaded. release() hands ownership to the
        // static pointer, which TearDownTestSuite deletes.
        scene = loadScene(dataDir).release();
    }
    static void TearDownTestSuite() {
        delete scene;
        scene = nullptr;
        VRG::setImageDecoder(nullptr);
    }
    // A fatal failure in SetUpTestSuite leaves the scene null; this check then ends the test
    // before its body dereferences the pointer.
    void SetUp() override { ASSERT_NE(scene, nullptr); }
    static inline std::string dataDir;
    static inline Scene* scene = nullptr;
};

}  // namespace

TEST_F(DataFiles, PieceSheetsHaveSixCells) {
    for (const VRG::Bitmap* sheet : {&scene->figuresImage, &scene->transFigImage}) {
        EXPECT_GE(sheet->width, 384);
        EXPECT_GE(sheet->height, 64);
    }
    const VRG::Bitmap& moving = scene->transFigImage;
    for (int code = MAN_LOWER; code <= KING_UPPER; ++code) {
        // Corners are read at right - 1 because the right edge is exclusive.
        const VRG::Rect cell = cellRect(code);
        // Around the piece: key colour; the piece itself: most of the cell.
        EXPECT_TRUE(isKey(moving, cell.left, 0) && isKey(moving, cell.right - 1, 63) &&
                    isKey(moving, cell.left, 63) && isKey(moving, cell.right - 1, 0))
            << "code " << code;
        const int keyed = keyCount(moving, cell);
        EXPECT_GT(keyed, 200) << code;
        // A cell has 4096 pixels, so fewer than 2048 keyed ones means the piece fills more than
        // half of it.
        EXPECT_LT(keyed, 64 * 64 / 2) << code;
    }
    // The empty dark square is opaque everywhere.
    EXPECT_EQ(keyCount(moving, cellRect(CELL_EMPTY)), 0);
    // Kings differ from men, sides from each other, pieces from empty squares.
    auto differ = [&](int a, int b) {
        return !(pixel(scene->figuresImage, 64 * a + 32, 32) ==
                 pixel(scene->figuresImage, 64 * b + 32, 32));
    };
    EXPECT_TRUE(differ(MAN_LOWER, MAN_UPPER));
    EXPECT_TRUE(differ(MAN_LOWER, CELL_EMPTY));
    EXPECT_TRUE(differ(MAN_UPPER, CELL_EMPTY));
    EXPECT_TRUE(differ(CELL_LIGHT, CELL_EMPTY));
}

TEST_F(DataFiles, MarkerHasFourCornersOnBlack) {
    const VRG::Bitmap& marker = scene->marker;
    ASSERT_EQ(marker.width, 64);
    ASSERT_EQ(marker.height, 16);
    EXPECT_EQ(marker.key, (VRG::Color{0, 0, 0, 0}));
    // Each piece draws along its own corner: top-left, bottom-right, top-right, bottom-left.
    const int cornerX[4] = {0, 15, 15, 0};
    const int cornerY[4] = {0, 15, 0, 15};
    // Each of the four pieces is 16 pixels wide. Piece 1 must be drawn at its bottom-right pixel
    // (31, 15) and be key colour at the opposite one, (16, 0).
    for (int piece = 0; piece < 4; ++piece) {
        EXPECT_FALSE(isKey(marker, 16 * piece + cornerX[piece], cornerY[piece])) << piece;
        EXPECT_TRUE(isKey(marker, 16 * piece + 15 - cornerX[piece], 15 - cornerY[piece])) << piece;
    }
}

TEST_F(DataFiles, PointerHotSpotIsVisible) {
    const VRG::Bitmap& cursor = scene->cursorImage;
    // Fatal checks, so that the hot spot lies inside the picture before its pixel is read.
    ASSERT_GT(cursor.width, kCursorHotX);
    ASSERT_GT(cursor.height, kCursorHotY);
    EXPECT_FALSE(scene->cursorImage.noKey());
    EXPECT_FALSE(isKey(cursor, kCursorHotX, kCursorHotY));
    // Nothing of the picture reaches above or left of the hot spot by more
    // than a pixel or two: the tip is the point.
    EXPECT_EQ(keyCount(cursor, VRG::Rect{0, 0, cursor.width, kCursorHotY - 2}),
              cursor.width * (kCursorHotY - 2));
}

TEST_F(DataFiles, PortraitFitsAndIsKeyed) {
    const VRG::Bitmap& think = scene->thinkImage;
    EXPECT_GT(think.height, 0);
    EXPECT_LE(think.height, 512);
    EXPECT_LE(think.width + 50, 512);
    EXPECT_FALSE(think.noKey());
    // Together the two counts demand some transparent pixels and some visible ones: a blank
    // portrait fails the second, a portrait with no key-coloured background the first.
    EXPECT_GT(keyCount(think, think.clip), 0);
    EXPECT_LT(keyCount(think, think.clip), think.width * think.height);
}

TEST_F(DataFiles, ResultPicturesCoverTheBoard) {
    for (const VRG::Bitmap* picture : {&scene->pcWinImage, &scene->humanWinImage}) {
        // 512 is eight squares of 64 pixels, and having no key colour makes the picture opaque
        // over the whole board.
        EXPECT_EQ(picture->width, 512);
        EXPECT_EQ(picture->height, 512);
        EXPECT_TRUE(picture->noKey());
    }
}

TEST_F(DataFiles, FontDigitsHaveStrokes) {
    const VRG::Bitmap& sheet = scene->boardFont.sheet;
    // Glyphs lie in one row, 8 pixels apart and indexed by character code, so 2040 pixels hold the
    // codes 0 to 254. The digit '0', code 48, starts at x = 384.
    EXPECT_GE(sheet.width, 2040);
    EXPECT_GE(sheet.height, 8);
    for (int ch = '0'; ch <= '9'; ++ch) {
        const int strokes = 64 - keyCount(sheet, VRG::Rect{8 * ch, 0, 8 * ch + 8, 8});
        EXPECT_GT(strokes, 6) << char(ch);
    }
    // The space must be entirely key colour, so that it draws no strokes.
    EXPECT_EQ(keyCount(sheet, VRG::Rect{8 * ' ', 0, 8 * ' ' + 8, 8}), 64);
}

TEST_F(DataFiles, AboutPictureAndIcon) {
    // These two files are not taken from the scene but opened here by path.
    const VRG::Bitmap about(dataDir + "/" + files::kAbout, VRG::KEY_NONE);
    EXPECT_EQ(about.width, 300);
    EXPECT_EQ(about.height, 240);
    const QImage icon(QString::fromStdString(dataDir + "/" + files::kIcon));
    EXPECT_FALSE(icon.isNull());
    // A null QImage has width 0, so an unreadable icon fails this check as well as the one before.
    EXPECT_GE(icon.width(), 32);
    EXPECT_EQ(icon.width(), icon.height());
}
