#pragma once
// A scene made of plain synthetic sheets whose colours tell at a glance what
// landed where, and a presenter that counts frames and lets a test look at
// each one as it is shown.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "gfx/surface_util.h"
#include "view/scene.h"

namespace testutil {

// Board cell of code c: grey 20 * c.
inline VRG::Color boardColour(int code) { return rgb(20 * code, 20 * code, 20 * code); }
// Moving-sheet colours: the empty cell, and each piece (its right column is
// the key colour, so keyed copies leave a one-pixel gap there).
inline const VRG::Color kEmptyCell = rgb(30, 60, 90);
inline const VRG::Color kKey = rgb(255, 0, 255);
inline VRG::Color pieceColour(int code) { return rgb(250, 40 * code, 10); }
// Marker corners, in sheet order: top-left, bottom-right, top-right, bottom-left.
inline VRG::Color markerColour(int piece) { return rgb(100 + 40 * piece, 200, 2); }
inline const VRG::Color kCursorHot = rgb(1, 250, 3);
inline const VRG::Color kPortrait = rgb(200, 180, 160);

class FixedPointer : public shashki::view::PointerSource {
  public:
    std::optional<shashki::view::Point> at;
    std::optional<shashki::view::Point> pointerPosition() const override { return at; }
};

class RecordingPresenter : public VRG::Presenter {
  public:
    std::function<void(const VRG::Bitmap&)> onFrame;
    int frames = 0;
    bool ready = true;
    void present(const VRG::Bitmap& surface, int32_t x, int32_t y) override {
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
        ++frames;
        if (onFrame) onFrame(surface);
    }
    bool readyForFrame() const override { return ready; }
};

inline shashki::Board emptyBoard() {
    shashki::Board board;
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row)
            board[shashki::cellIndex(col, row)] =
                shashki::isDarkSquare(col, row) ? shashki::CELL_EMPTY : shashki::CELL_LIGHT;
    return board;
}

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        using VRG::Bitmap;
        scene.figuresImage = Bitmap(384, 64);
        scene.transFigImage = Bitmap(384, 64);
        for (int code = 0; code < 6; ++code) {
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    setPixel(scene.figuresImage, 64 * code + x, y, boardColour(code));
                    VRG::Color moving = code == 1   ? kEmptyCell
                                        : code == 0 ? rgb(1, 1, 1)
                                                    : pieceColour(code);
                    if (code >= 2 && x == 63) moving = kKey;
                    setPixel(scene.transFigImage, 64 * code + x, y, moving);
                }
        }
        scene.transFigImage.setKeyMode(VRG::KEY_BOTTOM_RIGHT);
        scene.marker = solid(64, 16, rgb(0, 0, 0));
        for (int piece = 0; piece < 4; ++piece)
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    setPixel(scene.marker, 16 * piece + 6 + x, 6 + y, markerColour(piece));
        scene.marker.key = VRG::Color{0, 0, 0, 0};
        scene.cursorImage = solid(40, 30, kKey);
        setPixel(scene.cursorImage, 28, 4, kCursorHot);
        scene.cursorImage.setKeyMode(VRG::KEY_BOTTOM_LEFT);
        scene.thinkImage = solid(100, 200, kPortrait);
        setPixel(scene.thinkImage, 0, 0, kKey);
        scene.thinkImage.setKeyMode(VRG::KEY_TOP_LEFT);
        VRG::Bitmap sheet = solid(2040, 8, kKey);
        for (int digit = 0; digit < 10; ++digit)
            setPixel(sheet, 8 * ('0' + digit), 0, rgb(digit, 99, 99));
        scene.boardFont = VRG::Font(std::move(sheet), 8, 8, 9, 1, 0, 255);
        scene.pointer = &pointer;
        VRG::setPresenter(&recorder);
    }
    void TearDown() override { VRG::setPresenter(nullptr); }

    shashki::view::Scene scene;
    FixedPointer pointer;
    RecordingPresenter recorder;
};

// Top-left corner of the first run of `colour` in raster order, if any.
inline std::optional<shashki::view::Point> find(const VRG::Bitmap& surface, VRG::Color colour) {
    for (int y = 0; y < surface.height; ++y) {
        const uint8_t* p = surface.row(surface.height - 1 - y);
        for (int x = 0; x < surface.width; ++x, p += 3)
            if (p[0] == colour.blue && p[1] == colour.green && p[2] == colour.red)
                return shashki::view::Point{x, y};
    }
    return std::nullopt;
}

inline VRG::Color half(VRG::Color under, VRG::Color over) {
    return rgb(under.red / 2 + over.red / 2, under.green / 2 + over.green / 2,
               under.blue / 2 + over.blue / 2);
}

inline VRG::Color blend(VRG::Color under, VRG::Color over, int w) {
    auto mix = [w](int o, int s) { return ((255 - w) * o) / 255 + (s * w) / 255; };
    return rgb(mix(under.red, over.red), mix(under.green, over.green), mix(under.blue, over.blue));
}

}  // namespace testutil
