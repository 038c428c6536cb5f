#include "gfx/blit.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gfx/surface_util.h"

using namespace VRG;
using testutil::pixel;
using testutil::rgb;
using testutil::setPixel;
using testutil::solid;

namespace {

// Every source pixel gets a colour that encodes its own position, so a
// destination pixel tells which source pixel landed on it.
Bitmap numbered(int width, int height) {
    Bitmap surface(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) setPixel(surface, x, y, rgb(x, y, 200));
    return surface;
}

bool rectEq(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Columns of row `y` that differ from the background colour.
std::pair<int, int> touchedColumns(const Bitmap& surface, int y, Color background) {
    int first = -1, last = -1;
    for (int x = 0; x < surface.width; ++x) {
        if (!(pixel(surface, x, y) == background)) {
            if (first < 0) first = x;
            last = x;
        }
    }
    return {first, last};
}

}  // namespace

TEST(IntersectRect, ClipsOrLeavesAlone) {
    const Rect clip{0, 0, 512, 512};
    const struct {
        Rect a;
        bool meets;
        Rect after;
    } cases[] = {
        {{-10, 0, 54, 64}, true, {0, 0, 54, 64}},
        {{480, 100, 544, 164}, true, {480, 100, 512, 164}},
        {{512, 0, 576, 64}, true, {512, 0, 512, 64}},  // touching: met, but empty
        {{-64, 0, 0, 64}, false, {-64, 0, 0, 64}},     // ends where the clip starts: not met
        {{513, 0, 577, 64}, false, {513, 0, 577, 64}},
        {{-65, 0, -1, 64}, false, {-65, 0, -1, 64}},
        {{0, 512, 64, 576}, true, {0, 512, 64, 512}},
        {{0, 600, 64, 664}, false, {0, 600, 64, 664}},
        {{10, 20, 30, 40}, true, {10, 20, 30, 40}},
    };
    for (const auto& c : cases) {
        Rect a = c.a;
        EXPECT_EQ(intersectRect(a, clip), c.meets) << c.a.left << ',' << c.a.top;
        EXPECT_TRUE(rectEq(a, c.after)) << c.a.left << ',' << c.a.top << " -> " << a.left << ','
                                        << a.top << ',' << a.right << ',' << a.bottom;
    }
}

TEST(Blit, CopiesTheRectangleUnmirrored) {
    Bitmap source = numbered(100, 80);
    Bitmap dest = solid(64, 64, rgb(1, 1, 1));
    blit(source, dest, 5, 7, Rect{20, 30, 40, 45});
    EXPECT_EQ(pixel(dest, 5, 7), rgb(20, 30, 200));
    EXPECT_EQ(pixel(dest, 24, 21), rgb(39, 44, 200));
    EXPECT_EQ(pixel(dest, 25, 7), rgb(1, 1, 1));
    EXPECT_EQ(pixel(dest, 5, 22), rgb(1, 1, 1));
    EXPECT_EQ(pixel(dest, 4, 7), rgb(1, 1, 1));
}

// A 64x64 sprite at the back buffer's edges, for all four copies.
TEST(Blit, ClipsAtEveryEdgeOfTheBackBuffer) {
    Bitmap sprite = numbered(64, 64);
    sprite.setKeyMode(
        KEY_TOP_RIGHT);  // the key sits in the sprite's top row only, away from the rows checked
    const Color back = rgb(250, 250, 250);
    using Copy = void (*)(const Bitmap&, Bitmap&, int32_t, int32_t, Rect);
    const Copy copies[] = {
        &blit,
        &blitKeyed,
        &blitHalf,
        [](const Bitmap& s, Bitmap& d, int32_t x, int32_t y, Rect r) {
            blitBlend(s, d, x, y, 255, r);
        },
    };
    for (Copy copy : copies) {
        Bitmap buffer = solid(512, 512, back);
        copy(sprite, buffer, -10, 100, sprite.clip);
        EXPECT_EQ(touchedColumns(buffer, 101, back), std::make_pair(0, 53));
        if (copy != &blitHalf) {
            EXPECT_EQ(pixel(buffer, 0, 101).red, 10);  // its right 54 columns
        }

        buffer = solid(512, 512, back);
        copy(sprite, buffer, 480, 0, sprite.clip);
        EXPECT_EQ(touchedColumns(buffer, 0, back), std::make_pair(480, 511));
        if (copy != &blitHalf) {
            EXPECT_EQ(pixel(buffer, 511, 0).red, 31);  // its left 32 columns
        }

        buffer = solid(512, 512, back);
        Bitmap untouched = solid(512, 512, back);
        copy(sprite, buffer, 512, 0, sprite.clip);
        copy(sprite, buffer, 0, 512, sprite.clip);
        copy(sprite, buffer, -64, 0, sprite.clip);
        copy(sprite, buffer, 0, -64, sprite.clip);
        EXPECT_EQ(std::memcmp(buffer.pixels.get(), untouched.pixels.get(), buffer.byteCount()), 0);

        buffer = solid(512, 512, back);
        copy(sprite, buffer, 100, -60, sprite.clip);  // only the source's bottom 4 rows show
        EXPECT_EQ(touchedColumns(buffer, 3, back), std::make_pair(100, 163));
        EXPECT_EQ(touchedColumns(buffer, 4, back), std::make_pair(-1, -1));
        if (copy != &blitHalf) {
            EXPECT_EQ(pixel(buffer, 100, 0).green, 60);
        }

        buffer = solid(512, 512, back);
        copy(sprite, buffer, 448, 448, sprite.clip);  // exactly the last square
        EXPECT_EQ(touchedColumns(buffer, 511, back), std::make_pair(448, 511));
    }
}

TEST(Blit, BadSourceRectanglesDrawNothing) {
    Bitmap source = numbered(64, 64);
    const Rect bad[] = {
        {0, 0, 65, 64},    // one past the right edge
        {0, 0, 64, 65},    // one past the bottom
        {-1, 0, 10, 10},   // left of the source
        {0, -1, 10, 10},   // above it
        {10, 10, 10, 20},  // no width
        {10, 20, 20, 20},  // no height
        {20, 10, 10, 20},  // turned inside out
    };
    for (const Rect& r : bad) {
        Bitmap dest = solid(128, 128, rgb(3, 3, 3));
        blit(source, dest, 0, 0, r);
        blitKeyed(source, dest, 0, 0, r);
        blitHalf(source, dest, 0, 0, r);
        blitBlend(source, dest, 0, 0, 200, r);
        EXPECT_EQ(touchedColumns(dest, 0, rgb(3, 3, 3)), std::make_pair(-1, -1))
            << r.left << ',' << r.right;
        EXPECT_EQ(touchedColumns(dest, 9, rgb(3, 3, 3)), std::make_pair(-1, -1))
            << r.left << ',' << r.right;
    }
}

TEST(Blit, KeyedSkipsOnlyExactKeyPixels) {
    Bitmap sprite = solid(4, 1, rgb(0, 0, 255));
    setPixel(sprite, 1, 0, rgb(1, 0, 255));
    setPixel(sprite, 2, 0, rgb(0, 0, 254));
    setPixel(sprite, 3, 0, rgb(0, 1, 255));
    sprite.setKeyMode(KEY_BOTTOM_LEFT);  // pure blue
    Bitmap dest = solid(4, 1, rgb(9, 9, 9));
    blitKeyed(sprite, dest, 0, 0, sprite.clip);
    EXPECT_EQ(pixel(dest, 0, 0), rgb(9, 9, 9));
    EXPECT_EQ(pixel(dest, 1, 0), rgb(1, 0, 255));
    EXPECT_EQ(pixel(dest, 2, 0), rgb(0, 0, 254));
    EXPECT_EQ(pixel(dest, 3, 0), rgb(0, 1, 255));
}

TEST(Blit, BlendArithmeticTruncatesEachQuotient) {
    const struct {
        int old, source, weight, expected;
    } cases[] = {
        {200, 100, 128, 149}, {100, 100, 128, 99},  {0, 255, 254, 254}, {77, 200, 0, 77},
        {77, 200, 255, 200},  {255, 255, 255, 255}, {0, 0, 128, 0},     {255, 0, 1, 254},
    };
    for (const auto& c : cases) {
        Bitmap source = solid(1, 1, rgb(c.source, c.source, c.source));  // opaque
        Bitmap dest = solid(1, 1, rgb(c.old, c.old / 2, 255 - c.old));
        blitBlend(source, dest, 0, 0, c.weight, source.clip);
        EXPECT_EQ(pixel(dest, 0, 0).red, c.expected) << c.old << ' ' << c.source << ' ' << c.weight;
        const int green = ((255 - c.weight) * (c.old / 2)) / 255 + (c.source * c.weight) / 255;
        EXPECT_EQ(pixel(dest, 0, 0).green, green);
    }
}

TEST(Blit, BlendRespectsTheSourceKey) {
    Bitmap source = solid(2, 1, rgb(0, 0, 0));
    setPixel(source, 1, 0, rgb(100, 100, 100));
    // Opaque: black pixels blend too.
    Bitmap dest = solid(2, 1, rgb(200, 200, 200));
    blitBlend(source, dest, 0, 0, 128, source.clip);
    EXPECT_EQ(pixel(dest, 0, 0), rgb(99, 99, 99));
    EXPECT_EQ(pixel(dest, 1, 0), rgb(149, 149, 149));
    // Keyed by black: the black pixel leaves the destination alone.
    source.setKeyMode(KEY_BOTTOM_LEFT);
    dest = solid(2, 1, rgb(200, 200, 200));
    blitBlend(source, dest, 0, 0, 128, source.clip);
    EXPECT_EQ(pixel(dest, 0, 0), rgb(200, 200, 200));
    EXPECT_EQ(pixel(dest, 1, 0), rgb(149, 149, 149));
    // Full weight is the keyed copy.
    dest = solid(2, 1, rgb(200, 200, 200));
    blitBlend(source, dest, 0, 0, 255, source.clip);
    EXPECT_EQ(pixel(dest, 0, 0), rgb(200, 200, 200));
    EXPECT_EQ(pixel(dest, 1, 0), rgb(100, 100, 100));
}

TEST(Blit, HalfBlendHalvesBothSides) {
    const struct {
        Color source, old, expected;
    } cases[] = {
        {rgb(255, 255, 255), rgb(255, 255, 255), rgb(254, 254, 254)},
        {rgb(1, 1, 1), rgb(1, 1, 1), rgb(0, 0, 0)},
        {rgb(0, 0, 0), rgb(255, 255, 255), rgb(127, 127, 127)},
        {rgb(10, 21, 200), rgb(31, 4, 100), rgb(20, 12, 150)},
    };
    for (const auto& c : cases) {
        Bitmap source = solid(2, 1, rgb(0, 0, 255));
        setPixel(source, 1, 0, c.source);
        source.setKeyMode(KEY_BOTTOM_LEFT);
        Bitmap dest = solid(2, 1, c.old);
        blitHalf(source, dest, 0, 0, source.clip);
        EXPECT_EQ(pixel(dest, 0, 0), c.old);  // the key pixel
        EXPECT_EQ(pixel(dest, 1, 0), c.expected);
    }
}
