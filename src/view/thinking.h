#pragma once
// What the board shows while the computer works and when a game ends: the
// thinking portrait sliding in and out, the progress frame with the count
// of replies searched, and the fade into the result picture.

#include <cstdint>

#include "gfx/bitmap.h"
#include "rules/board.h"
#include "view/animation.h"
#include "view/scene.h"

namespace shashki::view {

// Left edge of the portrait; it rests with its bottom on the board's bottom.
inline constexpr int kThinkX = 50;
// Colour handed to drawText for the counter (the font keeps its own colours).
inline constexpr VRG::Color kCounterColour{28, 120, 192, 0};

// The portrait rises `animStep` rows per frame; with animStep 0 or less one
// frame shows it at rest, without the pointer.
Frames slideInFrames(Scene& scene, const Board& board, int animStep);
void thinkSlideIn(Scene& scene, const Board& board, int animStep);
// The portrait sinks from rest; with animStep 0 or less one bare frame.
Frames slideOutFrames(Scene& scene, const Board& board, int animStep);
void thinkSlideOut(Scene& scene, const Board& board, int animStep);
// One progress frame: the board, the portrait at rest when showBrain is on
// above level 6, the pointer, and nodeCount in the top-left corner. Skipped
// when the presenter could not show it before the next one anyway, so the
// search never waits for the display.
void showProgress(Scene& scene, const Board& board, bool showBrain, int searchDepth,
                  int32_t nodeCount);
// Fades `picture` in over the frame now in backBuffer, weight 0 up by
// animStep per frame (by 5 when animStep is 0) while below 256. Nothing when
// showFinal is off or animStep is negative. The copy of the frame it works
// from lives only as long as the frames. `picture` must outlive them.
Frames fadeFrames(Scene& scene, const VRG::Bitmap& picture, bool showFinal, int animStep);
void fadeResult(Scene& scene, const VRG::Bitmap& picture, bool showFinal, int animStep);

}  // namespace shashki::view
