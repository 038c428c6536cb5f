#include "gfx/font.h"

#include <utility>

#include "gfx/blit.h"

namespace VRG {

Font::Font(const std::string& fileName, int32_t glyphWidth, int32_t glyphHeight, int32_t advance,
           int32_t lineStep, int32_t firstCode, int32_t endCode)
    : Font(Bitmap(fileName, KEY_DEFAULT), glyphWidth, glyphHeight, advance, lineStep, firstCode,
           endCode) {}

Font::Font(Bitmap sheetIn, int32_t glyphWidthIn, int32_t glyphHeightIn, int32_t advanceIn,
           int32_t lineStepIn, int32_t firstCodeIn, int32_t endCodeIn)
    : sheet(std::move(sheetIn)),
      glyphWidth(glyphWidthIn),
      glyphHeight(glyphHeightIn),
      advance(advanceIn),
      lineStep(lineStepIn),
      firstCode(firstCodeIn),
      endCode(endCodeIn) {
    // A JPEG sheet would come in opaque; strokes need a background to drop.
    sheet.setKeyMode(KEY_BOTTOM_LEFT);
}

void Font::drawText(Bitmap& destination, int32_t x, int32_t y, const std::string& text,
                    Color) const {
    int32_t penX = x;
    int32_t penY = y;
    for (unsigned char ch : text) {
        if (ch == '\n') {
            penY += lineStep;
            penX = x;
            continue;
        }
        penX += advance;
        if (ch < firstCode || ch >= endCode) return;
        const int32_t cell = ch - firstCode;
        blitKeyed(sheet, destination, penX, penY,
                  Rect{cell * glyphWidth, 0, (cell + 1) * glyphWidth, glyphHeight});
        penX += 1;
    }
}

}  // namespace VRG
