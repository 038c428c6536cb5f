#pragma once
// VRG surfaces: 24-bit pictures kept as one packed block of blue-green-red
// bytes with the bottom row first, the layout every copy in blit.cpp walks.
// Callers count y from the top; only getPixel takes storage rows.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace VRG {

struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;   // exclusive
    int32_t bottom = 0;  // exclusive
};

// In a surface's key the fourth byte is the "no key" flag; getPixel returns 0
// there.
struct Color {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flag = 0;
};

enum KeyMode : int32_t {
    KEY_DEFAULT = -10,  // constructor only: keep what load chose
    KEY_NONE = -9,
    KEY_BOTTOM_LEFT = -8,
    KEY_TOP_LEFT = -7,
    KEY_BOTTOM_RIGHT = -6,
    KEY_TOP_RIGHT = -5,
};

// Everything the library itself detects; what() is the full report.
class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws Error with "\nVRG::Bitmap Library handle error:\nReason: R D\n";
// a null detail reads "(null)", which is what every raise site passes.
[[noreturn]] void raiseError(const char* reason, const char* detail = nullptr);

class Bitmap {
  public:
    int32_t width = 0;
    int32_t height = 0;
    Rect clip;
    std::unique_ptr<uint8_t[]> pixels;
    Color key;  // key.flag is noKey: 1 opaque, 0 key colour in force

    // A blank surface without a key; pixel contents undefined until drawn.
    Bitmap() : Bitmap(0, 0) {}
    Bitmap(int32_t width, int32_t height);
    // Loads the file, then applies `keyMode` unless it is KEY_DEFAULT.
    Bitmap(const std::string& fileName, int32_t keyMode);

    // A surface moved from is left as an empty 0x0 one.
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    bool noKey() const { return key.flag != 0; }

    // New, uncleared buffer; clip becomes the whole surface; key untouched.
    void setSize(int32_t width, int32_t height);
    // JPEG when the name ends in lower-case "jpg", BMP otherwise; the
    // decoder's error passes through unchanged.
    void load(const std::string& fileName);
    void setKeyMode(int32_t mode);
    // Storage coordinates: row 0 is the bottom row.
    Color getPixel(int32_t x, int32_t y) const;
    // Same size and pixels as `other`; the key stays this surface's own.
    void assign(const Bitmap& other);
    // Hands the whole surface to the registered presenter.
    void present(int32_t x, int32_t y) const;
    // The same, telling the presenter that only the pixels inside `changed`
    // (top row 0) differ from the surface it was handed last time.
    void presentChanged(int32_t x, int32_t y, const Rect& changed) const;

    size_t byteCount() const { return static_cast<size_t>(width) * height * 3; }
    uint8_t* row(int32_t storageRow) {
        return pixels.get() + static_cast<size_t>(storageRow) * width * 3;
    }
    const uint8_t* row(int32_t storageRow) const {
        return pixels.get() + static_cast<size_t>(storageRow) * width * 3;
    }
};

// Whatever shows finished frames: the game's window, a recorder in tests.
class Presenter {
  public:
    virtual ~Presenter() = default;
    virtual void present(const Bitmap& surface, int32_t x, int32_t y) = 0;
    // Only `changed` (picture coordinates, top row 0) differs from the last
    // frame; a presenter that cannot use that shows the whole surface.
    virtual void presentChanged(const Bitmap& surface, int32_t x, int32_t y, const Rect& changed) {
        (void)changed;
        present(surface, x, y);
    }
    // False when a frame presented now could not reach the screen before the
    // next one anyway; frames that may be skipped (search progress) ask first.
    virtual bool readyForFrame() const { return true; }
};

// The presenter that Bitmap::present uses; null drops frames. Not owned.
void setPresenter(Presenter* presenter);
Presenter* presenter();
// How many frames any surface has presented so far (counted with or
// without a presenter): a drawer that remembers it can tell whether anyone
// else has shown something since its own last frame.
uint64_t framesPresented();

// Text put in front of every file name that load opens; empty by default.
void setBasePath(const std::string& path);
const std::string& basePath();

}  // namespace VRG
