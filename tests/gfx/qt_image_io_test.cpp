#include "gfx/qt/qt_image_io.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <filesystem>

#include "gfx/surface_util.h"

using namespace VRG;
using testutil::rgb;

namespace {

class QtImageIo : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("vrg_io_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        installQtImageDecoder();
    }
    void TearDown() override {
        setImageDecoder(nullptr);
        std::filesystem::remove_all(dir);
    }
    std::string path(const char* name) const { return (dir / name).string(); }

    // A 5x3 picture (odd width, so BMP rows are padded) with distinct corners.
    void writeSample(const char* name, const char* format) const {
        QImage image(5, 3, QImage::Format_RGB888);
        image.fill(QColor(10, 20, 30));
        image.setPixelColor(0, 0, QColor(255, 0, 0));
        image.setPixelColor(4, 2, QColor(0, 0, 255));
        ASSERT_TRUE(image.save(QString::fromStdString(path(name)), format));
    }

    std::filesystem::path dir;
};

}  // namespace

TEST_F(QtImageIo, ReadsBmpIntoTheSurfaceLayout) {
    writeSample("sample.bmp", "BMP");
    Bitmap surface(path("sample.bmp"), KEY_DEFAULT);
    ASSERT_EQ(surface.width, 5);
    ASSERT_EQ(surface.height, 3);
    EXPECT_EQ(surface.getPixel(0, 2), rgb(255, 0, 0));  // top-left
    EXPECT_EQ(surface.getPixel(4, 0), rgb(0, 0, 255));  // bottom-right
    EXPECT_EQ(surface.key, (Color{10, 20, 30, 0}));
}

TEST_F(QtImageIo, JpegIsOpaque) {
    writeSample("sample.jpg", "JPG");
    Bitmap surface(path("sample.jpg"), KEY_DEFAULT);
    EXPECT_EQ(surface.width, 5);
    EXPECT_TRUE(surface.noKey());
}

TEST_F(QtImageIo, UpperCaseJpgGoesToTheBmpReaderAndFails) {
    writeSample("sample.JPG", "JPG");
    EXPECT_THROW(Bitmap(path("sample.JPG"), KEY_DEFAULT), std::runtime_error);
}

TEST_F(QtImageIo, MissingFileErrorNamesIt) {
    try {
        Bitmap surface(path("nothing.bmp"), KEY_DEFAULT);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("nothing.bmp"), std::string::npos) << e.what();
    }
}

TEST_F(QtImageIo, PngRoundTrip) {
    Bitmap surface = testutil::solid(3, 2, rgb(1, 2, 3));
    testutil::setPixel(surface, 2, 0, rgb(200, 100, 50));
    writePng(surface, path("out.png"));
    QImage image(QString::fromStdString(path("out.png")));
    ASSERT_EQ(image.width(), 3);
    EXPECT_EQ(image.pixelColor(2, 0), QColor(200, 100, 50));
    EXPECT_EQ(image.pixelColor(0, 1), QColor(1, 2, 3));
}
