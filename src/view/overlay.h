#pragma once
// The board aids' marks, drawn over the squares as a step of their own
// between the board and the selection marker. Marks tint only the wood of
// a dark square, never a piece: a pixel counts as wood when it equals the
// empty dark square's pixel at the same place in the piece sheet, which is
// the picture every dark square is drawn from.

#include "game/overlay.h"
#include "gfx/bitmap.h"

namespace shashki::view {

struct Scene;

// Colours of the marks, and how much of the colour goes into the wood
// (0..256).
struct MarkPaint {
    VRG::Color colour;
    int weight;
};
inline constexpr MarkPaint kLastMovePaint{{235, 200, 70, 0}, 110};
inline constexpr MarkPaint kPathPaint{{250, 215, 90, 0}, 190};
inline constexpr MarkPaint kCapturedPaint{{215, 70, 50, 0}, 100};
inline constexpr MarkPaint kMustCapturePaint{{240, 130, 40, 0}, 115};
inline constexpr MarkPaint kTargetPaint{{120, 230, 120, 0}, 170};
inline constexpr MarkPaint kHintPaint{{80, 160, 255, 0}, 120};
inline constexpr MarkPaint kArrowPaint{{40, 200, 90, 0}, 200};

// Draws `marks` over the board now in `out`, whose squares are `cell`
// pixels wide with column 0 at the left; `wood` is the empty dark square
// as drawn at that size (cell x cell). An empty overlay leaves every pixel
// as it was.
void drawOverlay(VRG::Bitmap& out, const VRG::Bitmap& wood, const BoardOverlay& marks, int cell);

// The scene's step: the empty dark square taken from its piece sheet.
void drawOverlay(Scene& scene, const BoardOverlay& marks, int cell);

}  // namespace shashki::view
