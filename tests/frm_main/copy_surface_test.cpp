// Frames reach the window's image through copySurface, which also finds
// what changed so that only that part is painted.

#include <gtest/gtest.h>

#include <QImage>
#include <utility>
#include <vector>

#include "frm_main/board_view.h"
#include "gfx/surface_util.h"

using shashki::ui::copySurface;
using namespace testutil;

namespace {

QImage imageOf(const VRG::Bitmap& surface) {
    QImage image(surface.width, surface.height, QImage::Format_BGR888);
    image.fill(Qt::black);
    copySurface(surface, image, 0, 0);
    return image;
}

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

}  // namespace

TEST(CopySurface, ReportsTheSmallestRectangleOfChangedPixels) {
    VRG::Bitmap surface = solid(40, 30, rgb(10, 20, 30));
    QImage image = imageOf(surface);

    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> pixels;  // changed, top row 0
        QRect expected;
    };
    const Case cases[] = {
        {"nothing", {}, QRect()},
        {"one pixel", {{7, 3}}, QRect(7, 3, 1, 1)},
        {"two corners", {{0, 0}, {39, 29}}, QRect(0, 0, 40, 30)},
        {"a column", {{5, 10}, {5, 20}}, QRect(5, 10, 1, 11)},
    };
    int shade = 100;
    for (const Case& c : cases) {
        for (auto [x, y] : c.pixels) setPixel(surface, x, y, rgb(shade, 0, 0));
        ++shade;
        const QRect changed = copySurface(surface, image, 0, 0);
        if (c.expected.isNull())
            EXPECT_TRUE(changed.isEmpty()) << c.name;
        else
            EXPECT_EQ(changed, c.expected) << c.name;
        for (auto [x, y] : c.pixels) EXPECT_EQ(at(image, x, y).red(), shade - 1) << c.name;
    }
}

TEST(CopySurface, CopiesOnlyInsideTheAreaItIsGiven) {
    VRG::Bitmap surface = solid(20, 20, rgb(1, 2, 3));
    QImage image = imageOf(surface);
    setPixel(surface, 2, 2, rgb(200, 0, 0));
    setPixel(surface, 15, 15, rgb(0, 200, 0));

    const QRect changed = copySurface(surface, image, 0, 0, QRect(10, 10, 10, 10));
    EXPECT_EQ(changed, QRect(15, 15, 1, 1));
    EXPECT_EQ(at(image, 15, 15).green(), 200);
    // Outside the area the image keeps what it had.
    EXPECT_EQ(at(image, 2, 2).red(), 1);
}
