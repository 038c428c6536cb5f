#pragma once
// The board picture: every surface the game draws with, the frame being
// composed (backBuffer), and the steps that compose it. A frame is rebuilt
// from scratch (the 64 squares, the selection marker, the pointer) unless
// the scene is told it may patch the idle frames (Scene::patchIdleFrames).
// Finished frames go to the VRG presenter (VRG::setPresenter).

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/overlay.h"
#include "gfx/bitmap.h"
#include "gfx/font.h"
#include "rules/board.h"
#include "view/geometry.h"

namespace shashki::view {

inline constexpr int kSquare = 64;
inline constexpr int kBoardPixels = 512;
// Pixel of the pointer picture that lies under the mouse.
inline constexpr int kCursorHotX = 28;
inline constexpr int kCursorHotY = 4;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Where the mouse is, in the board's client coordinates; nothing while the
// window is not the active one (the front end knows, the scene does not).
class PointerSource {
  public:
    virtual ~PointerSource() = default;
    virtual std::optional<Point> pointerPosition() const = 0;
};

// What the last idle frame (redraw) drew, so that the next one can redraw
// just the squares that differ. Rectangles are in backBuffer pixels, top
// row 0.
struct IdleFrameRecord {
    Board board{};
    BoardGeometry geometry;
    const uint8_t* pixels = nullptr;  // backBuffer's storage then
    const uint8_t* sheet = nullptr;   // figuresImage's storage then
    std::optional<VRG::Rect> marker;  // where the selection marker went
    std::optional<VRG::Rect> cursor;  // where the pointer picture went
    uint64_t presented = 0;           // VRG::framesPresented() after it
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
    // Where the squares are; the pictures above are made for its cell size
    // and backBuffer is its size.
    BoardGeometry geometry;
    // The board aids' marks for the frames composed from now on, in the
    // squares as drawn; empty unless an aid is switched on.
    BoardOverlay overlay;
    // When set, redraw() starts from the frame it presented last, if nobody
    // has presented anything since, and redraws only the squares whose
    // piece changed or that the marker or pointer covered, presenting the
    // area that changed (VRG::Bitmap::presentChanged). The picture is the
    // same as a full composition. Only for a front end that draws nothing
    // else into backBuffer without presenting it.
    bool patchIdleFrames = false;
    std::optional<IdleFrameRecord> lastIdleFrame;
};

// Every picture the scene draws with, made for one cell size.
struct SceneArt {
    VRG::Bitmap figuresImage;
    VRG::Bitmap transFigImage;
    VRG::Bitmap pcWinImage;
    VRG::Bitmap humanWinImage;
    VRG::Bitmap cursorImage;
    VRG::Bitmap thinkImage;
    VRG::Font boardFont;
    VRG::Bitmap marker;
};

// Makes the pictures for cell sizes other than the data files' own 64
// pixels. Everything comes with the key it is drawn with, laid out like the
// files but with every length scaled by cell / 64.
class ArtSource {
  public:
    virtual ~ArtSource() = default;
    // `classic` holds the pictures read from the data folder.
    virtual SceneArt draw(int cell, const SceneArt& classic) = 0;
};

// Switches a scene between cell sizes, keeping the pictures of the sizes
// used lately so that going back is instant. The pictures read at start-up
// are the 64-pixel ones and are always kept.
class SceneSizer {
  public:
    // `source` (not owned) draws the other sizes; without one the scene
    // stays at its size.
    explicit SceneSizer(ArtSource* source) : source_(source) {}
    // Gives `scene` the pictures, back buffer and geometry of `cell`.
    // Returns whether the scene now has that cell size.
    bool fit(Scene& scene, int cell);

  private:
    static constexpr size_t kKeptSizes = 4;
    ArtSource* source_;
    std::map<int, SceneArt> kept_;
    std::map<int, uint64_t> lastUse_;
    uint64_t uses_ = 0;
};

// A picture of the data folder that could not be read or used; the message
// (English, for the console) names the file and the reason, `path` the file
// alone, for a front end's own words.
class SceneLoadError : public std::runtime_error {
  public:
    SceneLoadError(const std::string& path, const std::string& reason)
        : std::runtime_error("cannot load picture " + path + ": " + reason), path_(path) {}
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Reads every picture from `dataDir` with the key each one needs. Needs a
// decoder installed (VRG::setImageDecoder).
std::unique_ptr<Scene> loadScene(const std::string& dataDir);

// The 64 squares of `board`, covering backBuffer completely.
void drawBoard(Scene& scene, const Board& board);
// The pulsing marker over (col, row); nothing, and no pulse step, unless the
// selection is shown and input is enabled.
void drawSelection(Scene& scene, bool hasSelection, bool inputEnabled, int col, int row);
// Where drawCursor puts the pointer's hot spot: the mouse position while it
// is over the board of the active window, else nothing.
std::optional<Point> pointerOnBoard(const Scene& scene);
// The pointer picture at the mouse position, when the pointer is over the
// board of the active window.
void drawCursor(Scene& scene);
// drawBoard + the overlay's marks + drawSelection + drawCursor, without
// presenting.
void composeFrame(Scene& scene, const Board& board, bool hasSelection, bool inputEnabled, int col,
                  int row);
// composeFrame, then backBuffer is presented: the idle redraw. With
// patchIdleFrames the same picture is reached by redrawing only what changed.
void redraw(Scene& scene, const Board& board, bool hasSelection, bool inputEnabled, int col,
            int row);

// Source rectangle of the sprite of cell code `code` in either piece sheet
// of squares `cell` pixels wide.
inline VRG::Rect cellRect(int code, int cell = kSquare) {
    return VRG::Rect{cell * code, 0, cell * code + cell, cell};
}

}  // namespace shashki::view
