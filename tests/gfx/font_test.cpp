#include "gfx/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gfx/blit.h"
#include "gfx/surface_util.h"

using namespace VRG;
using testutil::pixel;
using testutil::rgb;
using testutil::setPixel;
using testutil::solid;

namespace {

// A 255-glyph sheet of 8x8 cells on a green background; each glyph has one
// stroke pixel at its own top-left whose red byte is its character code.
Font makeFont() {
    Bitmap sheet = solid(2040, 8, rgb(0, 255, 0));
    for (int ch = 0; ch < 255; ++ch) setPixel(sheet, ch * 8, 0, rgb(ch, 0, 0));
    return Font(std::move(sheet), 8, 8, 9, 1, 0, 255);
}

struct Mark {
    int x, y, code;
};

// Stroke pixels found on a blank 120x40 destination.
std::vector<Mark> marks(const Bitmap& dest) {
    std::vector<Mark> found;
    for (int y = 0; y < dest.height; ++y)
        for (int x = 0; x < dest.width; ++x) {
            const Color c = pixel(dest, x, y);
            if (c.blue != 255) found.push_back({x, y, c.red});
        }
    return found;
}

std::vector<Mark> drawn(const std::string& text, int x, int y, Color colour = rgb(28, 120, 192)) {
    static const Font font = makeFont();
    Bitmap dest = solid(120, 40, rgb(0, 0, 255));
    font.drawText(dest, x, y, text, colour);
    return marks(dest);
}

bool same(const std::vector<Mark>& a, const std::vector<Mark>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].code != b[i].code) return false;
    return true;
}

}  // namespace

TEST(Font, SheetKeyIsBottomLeft) {
    const Font font = makeFont();
    EXPECT_EQ(font.sheet.key, (Color{0, 255, 0, 0}));
}

TEST(Font, GlyphPositions) {
    const struct {
        std::string text;
        int x, y;
        std::vector<Mark> expected;
    } cases[] = {
        {"", 0, 5, {}},
        {"12", 0, 5, {{9, 5, '1'}, {19, 5, '2'}}},
        {"123456",
         0,
         5,
         {{9, 5, '1'}, {19, 5, '2'}, {29, 5, '3'}, {39, 5, '4'}, {49, 5, '5'}, {59, 5, '6'}}},
        {"ab\xff"
         "cd",
         0,
         0,
         {{9, 0, 'a'}, {19, 0, 'b'}}},
        {"a\nb", 3, 10, {{12, 10, 'a'}, {12, 11, 'b'}}},
    };
    for (const auto& c : cases) {
        auto got = drawn(c.text, c.x, c.y);
        // Sort by code-independent scan order is already row-major; compare as sets.
        std::sort(got.begin(), got.end(), [](const Mark& l, const Mark& r) {
            return l.x < r.x || (l.x == r.x && l.y < r.y);
        });
        EXPECT_TRUE(same(got, c.expected))
            << "text '" << c.text << "' gave " << got.size() << " marks";
    }
}

TEST(Font, ColourArgumentChangesNothing) {
    EXPECT_TRUE(same(drawn("407", 0, 5, rgb(0, 0, 0)), drawn("407", 0, 5, rgb(255, 1, 2))));
}

TEST(Font, GlyphsPastTheSheetDrawNothingButAdvance) {
    Bitmap sheet = solid(24, 8, rgb(0, 255, 0));  // three glyphs only
    for (int ch = 0; ch < 3; ++ch) setPixel(sheet, ch * 8, 0, rgb(ch + 1, 0, 0));
    const Font font(std::move(sheet), 8, 8, 9, 1, 0, 255);
    Bitmap dest = solid(120, 40, rgb(0, 0, 255));
    font.drawText(dest, 0, 0, std::string("\x01\x07\x02", 3), rgb(0, 0, 0));
    const auto got = marks(dest);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].x, 9);
    EXPECT_EQ(got[1].x, 29);
}
