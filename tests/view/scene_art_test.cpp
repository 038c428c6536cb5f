// The picture generator at run time: unchanged pictures are drawn afresh at
// the size asked for, a picture the player replaced is scaled smoothly from
// their file, and keyed pictures keep their background when scaled.

#include "artgen/scene_art.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "artgen/art.h"
#include "gfx/qt/qt_image_io.h"
#include "gfx/surface_util.h"
#include "sound/data_dir.h"
#include "view/data_files.h"

namespace {

using namespace shashki;

// Text in the pictures needs an application object, never a screen.
void needApplication() {
    if (QGuiApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "view_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

bool samePixels(const VRG::Bitmap& a, const VRG::Bitmap& b) {
    return a.width == b.width && a.height == b.height &&
           std::equal(a.pixels.get(), a.pixels.get() + a.byteCount(), b.pixels.get());
}

TEST(SceneArt, UnchangedPicturesAreTheGeneratorsOwn) {
    artgen::GeneratedArt art(dataDir());
    for (const char* name :
         {view::files::kFigures, view::files::kTransFigures, view::files::kSelect,
          view::files::kCursor, view::files::kThink, view::files::kFont, view::files::kComputerWins,
          view::files::kHumanWins})
        EXPECT_TRUE(art.generated(name)) << name;
}

TEST(SceneArt, AReplacedPictureIsScaledSmoothlyAndTheRestDrawnAfresh) {
    needApplication();
    VRG::installQtImageDecoder();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir from(QString::fromStdString(dataDir()));
    for (const QString& name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), folder.filePath(name));
    // The player's own board: plain coloured cells.
    QImage own(384, 64, QImage::Format_RGB888);
    for (int code = 0; code < 6; ++code)
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                own.setPixelColor(code * 64 + x, y, QColor(40 * code, 255 - x, y * 3));
    QFile::remove(folder.filePath(view::files::kFigures));
    ASSERT_TRUE(own.save(folder.filePath(view::files::kFigures), "BMP"));

    const auto classic = view::loadScene(folder.path().toStdString());
    artgen::GeneratedArt art(folder.path().toStdString());
    EXPECT_FALSE(art.generated(view::files::kFigures));
    EXPECT_TRUE(art.generated(view::files::kTransFigures));

    view::SceneArt classicArt{std::move(classic->figuresImage), std::move(classic->transFigImage),
                              std::move(classic->pcWinImage),   std::move(classic->humanWinImage),
                              std::move(classic->cursorImage),  std::move(classic->thinkImage),
                              std::move(classic->boardFont),    std::move(classic->marker)};
    const view::SceneArt big = art.draw(128, classicArt);
    EXPECT_TRUE(samePixels(big.figuresImage,
                           artgen::scaledSmoothly(classicArt.figuresImage, QSize(768, 128))));
    EXPECT_TRUE(samePixels(big.transFigImage, artgen::toBitmap(artgen::transFiguresSheet(128))));
    EXPECT_EQ(big.pcWinImage.width, 1024);
    EXPECT_EQ(big.humanWinImage.height, 1024);
    EXPECT_EQ(big.boardFont.glyphWidth, 16);
    EXPECT_EQ(big.boardFont.advance, 18);
    EXPECT_EQ(big.marker.height, 32);
    // Keys come with the pictures as the files' pictures have them.
    EXPECT_EQ(testutil::rgb(big.marker.key.red, big.marker.key.green, big.marker.key.blue),
              testutil::rgb(0, 0, 0));
    EXPECT_FALSE(big.marker.noKey());
    EXPECT_TRUE(big.pcWinImage.noKey());
}

TEST(SceneArt, KeyedPicturesKeepTheirBackgroundWhenScaled) {
    // A 4x4 picture: key everywhere but a 2x2 block of one colour.
    const VRG::Color key = testutil::rgb(255, 0, 255), ink = testutil::rgb(10, 200, 30);
    VRG::Bitmap picture = testutil::solid(4, 4, key);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x) testutil::setPixel(picture, x, y, ink);
    picture.setKeyMode(VRG::KEY_BOTTOM_LEFT);
    for (int factor : {2, 3}) {
        const VRG::Bitmap scaled = artgen::scaledSmoothly(picture, QSize(4 * factor, 4 * factor));
        ASSERT_EQ(scaled.width, 4 * factor);
        EXPECT_EQ(testutil::pixel(scaled, 0, 0), key);
        EXPECT_EQ(testutil::pixel(scaled, 4 * factor - 1, 4 * factor - 1), key);
        // The block's middle keeps its colour, unmixed with the key.
        EXPECT_EQ(testutil::pixel(scaled, 2 * factor, 2 * factor), ink) << factor;
        EXPECT_FALSE(scaled.noKey());
    }
}

}  // namespace
