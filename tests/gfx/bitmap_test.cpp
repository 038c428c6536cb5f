/*
 * Checks how Bitmap stores pixels, chooses its colour key, reports errors, loads through a
 * decoder, presents and moves. Tests that need no picture file build a Bitmap by size and run
 * alone, while the BitmapLoad tests route loading through a fake decoder, so no image is read from
 * disk. The decoder, the base path and the presenter are global hooks, so a test that sets one has
 * to reset it before the next test runs. Row numbers differ by helper: setPixel counts y from the
 * top, getPixel from the bottom.
 */
#include "gfx/bitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gfx/decoder.h"
#include "gfx/surface_util.h"

using namespace VRG;
using testutil::pixel;
using testutil::rgb;
using testutil::setPixel;

namespace {

// Builds the text expected from raiseError when it gets no detail, in which case "(null)" stands
// in the detail's place.
std::string reportFor(const char* reason) {
    return std::string("\nVRG::Bitmap Library handle error:\nReason: ") + reason + " (null)\n";
}

// Only Error is caught, so another exception type escapes and fails the test. Without a throw the
// result is "no error", which matches no report and so shows up in the comparison.
template <typename F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

// A decoder that serves one 3x2 picture, top-down rows padded to 12 bytes,
// and remembers which format it was asked for.
struct FakeDecoder {
    std::string lastPath;
    // Bmp is also the starting value, so expecting Bmp proves something only after a Jpeg load, as
    // in OnlyLowerCaseJpgIsJpeg.
    ImageFormat lastFormat = ImageFormat::Bmp;

    void install() {
        // The lambda keeps a pointer to this object, so it has to be uninstalled before the object
        // dies.
        setImageDecoder([this](const std::string& path, ImageFormat format) {
            lastPath = path;
            lastFormat = format;
            DecodedImage image;
            image.width = 3;
            image.height = 2;
            image.stride = 12;
            // Filling with 0xEE first makes the three padding bytes of each row recognisable if
            // they leak into the packed pixels.
            image.bytes.assign(24, 0xEE);
            // Top row: red, green, blue (bytes are blue, green, red).
            const uint8_t top[9] = {0, 0, 255, 0, 255, 0, 255, 0, 0};
            // Bottom row: 10/20/30, 40/50/60, 70/80/90 as red/green/blue.
            const uint8_t bottom[9] = {30, 20, 10, 60, 50, 40, 90, 80, 70};
            std::memcpy(image.bytes.data(), top, 9);
            std::memcpy(image.bytes.data() + 12, bottom, 9);
            return image;
        });
    }
};

class BitmapLoad : public ::testing::Test {
  protected:
    void SetUp() override { decoder.install(); }
    // Runs after a failed assertion too, so neither the lambda pointing into this fixture nor a
    // base path reaches the next test.
    void TearDown() override {
        setImageDecoder(nullptr);
        setBasePath("");
    }
    FakeDecoder decoder;
};

}  // namespace

// A pixel starts at byte 3 * (row * width + x), with row 0 at the bottom. Here the bottom-right
// pixel starts at 3 * (0 * 3 + 2) = 6 and the top-left at 3 * (1 * 3 + 0) = 9.
TEST(Bitmap, PixelsArePackedBgrBottomRowFirst) {
    Bitmap surface(3, 2);
    EXPECT_EQ(surface.byteCount(), 18u);
    setPixel(surface, 0, 0, rgb(1, 2, 3));  // top-left
    setPixel(surface, 2, 1, rgb(4, 5, 6));  // bottom-right
    const uint8_t* bytes = surface.pixels.get();
    // Bottom row is storage row 0; its last pixel ends byte 8.
    EXPECT_EQ(bytes[6], 6);
    EXPECT_EQ(bytes[7], 5);
    EXPECT_EQ(bytes[8], 4);
    // Top row starts at byte 3 * width.
    EXPECT_EQ(bytes[9], 3);
    EXPECT_EQ(bytes[10], 2);
    EXPECT_EQ(bytes[11], 1);
    // The top row set as y 0 is read back as y 1, because getPixel counts from the bottom.
    EXPECT_EQ(surface.getPixel(0, 1), rgb(1, 2, 3));
    EXPECT_EQ(surface.getPixel(2, 0), rgb(4, 5, 6));
}

TEST(Bitmap, BlankSurfaceIsOpaqueWithWholeClip) {
    Bitmap surface(7, 5);
    EXPECT_EQ(surface.clip.left, 0);
    EXPECT_EQ(surface.clip.top, 0);
    EXPECT_EQ(surface.clip.right, 7);
    EXPECT_EQ(surface.clip.bottom, 5);
    EXPECT_EQ(surface.key, (Color{0, 0, 0, 1}));
    EXPECT_TRUE(surface.noKey());
}

TEST(Bitmap, KeyModesPickTheirCorner) {
    Bitmap surface(4, 3);
    // A background unlike the four corners exposes a key taken from the wrong pixel.
    testutil::fill(surface, rgb(9, 9, 9));
    setPixel(surface, 0, 2, rgb(1, 0, 0));  // bottom-left (y from the top)
    setPixel(surface, 0, 0, rgb(2, 0, 0));  // top-left
    setPixel(surface, 3, 2, rgb(3, 0, 0));  // bottom-right
    setPixel(surface, 3, 0, rgb(4, 0, 0));  // top-right
    const struct {
        int mode;
        Color key;
    } cases[] = {
        {KEY_BOTTOM_LEFT, {1, 0, 0, 0}},  {KEY_TOP_LEFT, {2, 0, 0, 0}},
        {KEY_BOTTOM_RIGHT, {3, 0, 0, 0}}, {KEY_TOP_RIGHT, {4, 0, 0, 0}},
        {KEY_NONE, {0, 0, 0, 1}},
    };
    // All modes run on one surface, so the final KEY_NONE also shows that it drops a key set
    // earlier. The key's last component is 0 for an active key and 1 for none.
    for (const auto& c : cases) {
        surface.setKeyMode(c.mode);
        EXPECT_EQ(surface.key, c.key) << "mode " << c.mode;
    }
}

// The size is checked before the mode: -4 on the empty bitmap reports the size, on the 2x2 one the
// code. One zero dimension is enough to fail, yet KEY_NONE reads no pixel and works on an empty
// bitmap. KEY_DEFAULT is accepted by the loading constructor but not here.
TEST(Bitmap, KeyModeErrorsLeaveTheKeyAlone) {
    Bitmap empty(0, 0);
    EXPECT_NO_THROW(empty.setKeyMode(KEY_NONE));
    Bitmap wide(5, 0);
    Bitmap surface(2, 2);
    testutil::fill(surface, rgb(7, 8, 9));
    // A key other than the initial one, so a failed call that reset it would be noticed.
    surface.setKeyMode(KEY_TOP_LEFT);
    const struct {
        Bitmap* target;
        int mode;
        const char* reason;
    } cases[] = {
        {&empty, KEY_BOTTOM_LEFT, "Zero bitmap size"},
        {&wide, KEY_TOP_RIGHT, "Zero bitmap size"},
        {&empty, -4, "Zero bitmap size"},
        {&empty, KEY_DEFAULT, "Zero bitmap size"},
        {&surface, -4, "Error 'code' value"},
        {&surface, KEY_DEFAULT, "Error 'code' value"},
        {&surface, 0, "Error 'code' value"},
    };
    for (const auto& c : cases) {
        const Color before = c.target->key;
        EXPECT_EQ(errorOf([&] { c.target->setKeyMode(c.mode); }), reportFor(c.reason))
            << "mode " << c.mode;
        EXPECT_EQ(c.target->key, before);
    }
}

TEST(Bitmap, GetPixelOutsideRaises) {
    Bitmap surface(4, 3);
    const int outside[][2] = {{4, 0}, {0, -1}, {-1, 0}, {0, 3}};
    for (const auto& p : outside) {
        EXPECT_EQ(errorOf([&] { surface.getPixel(p[0], p[1]); }), reportFor("Point out bitmap"))
            << p[0] << ',' << p[1];
    }
}

TEST(Bitmap, ErrorReportHasThreeLinesAndDetail) {
    EXPECT_EQ(errorOf([] { raiseError("Zero bitmap size"); }),
              "\nVRG::Bitmap Library handle error:\nReason: Zero bitmap size (null)\n");
    EXPECT_EQ(errorOf([] { raiseError("Why", "what"); }),
              "\nVRG::Bitmap Library handle error:\nReason: Why what\n");
}

TEST(Bitmap, AssignCopiesPixelsAndKeepsOwnKey) {
    Bitmap source(512, 512);
    // A row is 1536 bytes, and 1536 * 7 is a multiple of 256, so i * 7 alone would make all rows
    // identical. Adding the row number makes neighbouring rows differ and reveals misplaced ones.
    for (int i = 0; i < 512 * 512 * 3; ++i)
        source.pixels[i] = static_cast<uint8_t>(i * 7 + i / 1536);
    source.setKeyMode(KEY_BOTTOM_LEFT);
    Bitmap copy(0, 0);
    copy.assign(source);
    EXPECT_EQ(copy.width, 512);
    EXPECT_EQ(copy.height, 512);
    EXPECT_EQ(copy.clip.right, 512);
    EXPECT_EQ(copy.clip.bottom, 512);
    EXPECT_EQ(std::memcmp(copy.pixels.get(), source.pixels.get(), source.byteCount()), 0);
    EXPECT_TRUE(copy.noKey());
}

TEST(Bitmap, SetSizeReplacesTheBuffer) {
    Bitmap surface(2, 2);
    surface.setKeyMode(KEY_NONE);
    surface.setSize(3, 1);
    EXPECT_EQ(surface.width, 3);
    EXPECT_EQ(surface.height, 1);
    EXPECT_EQ(surface.clip.right, 3);
    EXPECT_EQ(surface.clip.bottom, 1);
    EXPECT_TRUE(surface.noKey());
}

TEST_F(BitmapLoad, TopDownPaddedRowsBecomeBottomUpPacked) {
    Bitmap surface("pic.bmp", KEY_DEFAULT);
    ASSERT_EQ(surface.width, 3);
    ASSERT_EQ(surface.height, 2);
    EXPECT_EQ(surface.getPixel(0, 1), rgb(255, 0, 0));
    EXPECT_EQ(surface.getPixel(2, 1), rgb(0, 0, 255));
    EXPECT_EQ(surface.getPixel(1, 0), rgb(40, 50, 60));
    // BMP pictures take their bottom-left pixel as key.
    EXPECT_EQ(surface.key, (Color{10, 20, 30, 0}));
}

// The suffix comparison is case-sensitive, and the default key follows the format chosen: none for
// Jpeg, a corner pixel for Bmp.
TEST_F(BitmapLoad, OnlyLowerCaseJpgIsJpeg) {
    Bitmap jpeg("pic.jpg", KEY_DEFAULT);
    EXPECT_EQ(decoder.lastFormat, ImageFormat::Jpeg);
    EXPECT_TRUE(jpeg.noKey());
    Bitmap upper("pic.JPG", KEY_DEFAULT);
    EXPECT_EQ(decoder.lastFormat, ImageFormat::Bmp);
    EXPECT_FALSE(upper.noKey());
}

TEST_F(BitmapLoad, ConstructorModeOverridesDefaultKey) {
    Bitmap surface("pic.jpg", KEY_TOP_LEFT);
    EXPECT_EQ(surface.key, (Color{255, 0, 0, 0}));
    EXPECT_EQ(errorOf([] { Bitmap bad("pic.bmp", -3); }), reportFor("Error 'code' value"));
}

TEST_F(BitmapLoad, BasePathIsPrefixed) {
    setBasePath("dir/");
    Bitmap surface("data/x.bmp", KEY_DEFAULT);
    EXPECT_EQ(decoder.lastPath, "dir/data/x.bmp");
}

// The decoder's own exception has to arrive unchanged, not rewrapped in the library's three-line
// report.
TEST_F(BitmapLoad, DecoderFailurePassesThrough) {
    setImageDecoder([](const std::string& path, ImageFormat) -> DecodedImage {
        throw std::runtime_error("cannot read " + path);
    });
    try {
        Bitmap surface("missing.bmp", KEY_DEFAULT);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cannot read missing.bmp");
    }
}

TEST(Bitmap, PresentReachesThePresenter) {
    struct Recorder : Presenter {
        int frames = 0;
        int lastX = -1, lastY = -1;
        const Bitmap* surface = nullptr;
        void present(const Bitmap& s, int32_t x, int32_t y) override {
            ++frames;
            surface = &s;
            lastX = x;
            lastY = y;
        }
    } recorder;
    Bitmap surface(2, 2);
    surface.present(0, 0);  // no presenter: dropped
    setPresenter(&recorder);
    surface.present(3, 4);
    // The recorder is a local object, so the global pointer to it is cleared before it goes out of
    // scope.
    setPresenter(nullptr);
    EXPECT_EQ(recorder.frames, 1);
    EXPECT_EQ(recorder.surface, &surface);
    EXPECT_EQ(recorder.lastX, 3);
    EXPECT_EQ(recorder.lastY, 4);
}

// The key travels with a move, unlike with assign. The source drops to zero size, clip included,
// so its dimensions no longer describe pixels it gave away.
TEST(Bitmap, MovingLeavesAnEmptySurfaceBehind) {
    Bitmap source(4, 2);
    testutil::fill(source, rgb(5, 6, 7));
    source.setKeyMode(KEY_TOP_RIGHT);
    Bitmap moved(std::move(source));
    EXPECT_EQ(moved.width, 4);
    EXPECT_EQ(moved.getPixel(3, 1), rgb(5, 6, 7));
    EXPECT_EQ(moved.key, (Color{5, 6, 7, 0}));
    EXPECT_EQ(source.width, 0);  // NOLINT(bugprone-use-after-move): checking the moved-from state
    EXPECT_EQ(source.height, 0);
    EXPECT_EQ(source.clip.right, 0);
}
