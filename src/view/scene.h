#pragma once
// The board picture: every surface the game draws with, the frame being
// composed (backBuffer), and the steps that compose it. A frame is always
// rebuilt from scratch: the 64 squares, the selection marker, the pointer.
// Finished frames go to the VRG presenter (VRG::setPresenter).

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "gfx/bitmap.h"
#include "game/overlay.h"
#include "gfx/font.h"
#include "rules/board.h"

namespace shashki::view {

inline constexpr int kSquare = 64;
inline constexpr int kBoardPixels = 512;
// Pixel of the pointer picture that lies under the mouse.
inline constexpr int kCursorHotX = 28;
inline constexpr int kCursorHotY = 4;

struct Point {
    int x = 0;
    int y = 0;
};

// Where the mouse is, in the board's client coordinates; nothing while the
// window is not the active one (the front end knows, the scene does not).
class PointerSource {
public:
    virtual ~PointerSource() = default;
    virtual std::optional<Point> pointerPosition() const = 0;
};

struct Scene {
    VRG::Bitmap figuresImage;
    VRG::Bitmap transFigImage;
    VRG::Bitmap backBuffer{kBoardPixels, kBoardPixels};
    VRG::Bitmap pcWinImage;
    VRG::Bitmap humanWinImage;
    VRG::Bitmap cursorImage;
    VRG::Bitmap thinkImage;
    VRG::Font boardFont;
    VRG::Bitmap marker;  // the selection's four corner pieces
    // How far each marker corner stands inside its square (0..16), and the
    // way it is moving; kept from frame to frame.
    int selectPulse = 0;
    int selectPulseDir = 1;
    const PointerSource* pointer = nullptr;  // not owned; null draws no pointer
    // The board aids' marks for the frames composed from now on, in the
    // squares as drawn; empty unless an aid is switched on.
    BoardOverlay overlay;
};

// A picture of the data folder that could not be read or used; the message
// names the file.
class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads every picture from `dataDir` with the key each one needs. Needs a
// decoder installed (VRG::setImageDecoder).
std::unique_ptr<Scene> loadScene(const std::string& dataDir);

// The 64 squares of `board`, covering backBuffer completely.
void drawBoard(Scene& scene, const Board& board);
// The pulsing marker over (col, row); nothing, and no pulse step, unless the
// selection is shown and input is enabled.
void drawSelection(Scene& scene, bool hasSelection, bool inputEnabled, int col, int row);
// The pointer picture at the mouse position, when the pointer is over the
// board of the active window.
void drawCursor(Scene& scene);
// drawBoard + the overlay's marks + drawSelection + drawCursor, without
// presenting.
void composeFrame(Scene& scene, const Board& board, bool hasSelection, bool inputEnabled, int col, int row);
// composeFrame, then backBuffer is presented: the idle redraw.
void redraw(Scene& scene, const Board& board, bool hasSelection, bool inputEnabled, int col, int row);

// Source rectangle of the sprite of cell code `code` in either piece sheet.
inline VRG::Rect cellRect(int code) { return VRG::Rect{kSquare * code, 0, kSquare * code + kSquare, kSquare}; }

}  // namespace shashki::view
