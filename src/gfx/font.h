#pragma once
// Fixed-cell bitmap font: glyphs side by side in one row of a sheet, laid on
// with the keyed copy so only their strokes show, in the sheet's own colours.

#include <cstdint>
#include <string>

#include "gfx/bitmap.h"

namespace VRG {

class Font {
  public:
    Bitmap sheet;
    int32_t glyphWidth = 0;
    int32_t glyphHeight = 0;
    int32_t advance = 0;   // pen moves right by this before each glyph...
    int32_t lineStep = 0;  // ...and down by this at a line feed
    int32_t firstCode = 0;
    int32_t endCode = 0;  // first code not in the font; drawing stops there

    Font() = default;
    // Loads the sheet; its key is the bottom-left pixel whatever the file kind.
    Font(const std::string& fileName, int32_t glyphWidth, int32_t glyphHeight, int32_t advance,
         int32_t lineStep, int32_t firstCode, int32_t endCode);
    // The same from a sheet already in memory (its key is set the same way).
    Font(Bitmap sheet, int32_t glyphWidth, int32_t glyphHeight, int32_t advance, int32_t lineStep,
         int32_t firstCode, int32_t endCode);

    // Bytes of `text` are character codes (single-byte texts). `colour` is
    // accepted for callers that pass one, but glyphs keep the sheet's colours.
    void drawText(Bitmap& destination, int32_t x, int32_t y, const std::string& text,
                  Color colour) const;
};

}  // namespace VRG
