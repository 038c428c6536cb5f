#pragma once
// Hop animations: the piece slides from square to square, a captured piece
// fades, a promotion cross-fades man and king. Each frame is a whole scene
// (board, moving parts, pointer) presented at once; `step` is pixels per
// frame, and the number of frames, not a clock, sets the length.

#include <functional>
#include <vector>

#include "rules/board.h"
#include "rules/move.h"
#include "view/scene.h"

namespace shashki::view {

// An animation as its frames, each drawn and presented by one call when its
// turn comes (at the scene's size then), so that a window can show one per
// display interval from its event loop instead of waiting in a loop.
using Frames = std::vector<std::function<void()>>;
// Draws every frame, one after the other.
void play(const Frames& frames);

// `hop` being made; `board` still holds the position before it. No frames
// when step is outside 1..64.
Frames hopFrames(Scene& scene, const CMove& hop, const Board& board, int step);
// `hop` being taken back; `board` holds the position after it.
Frames hopBackFrames(Scene& scene, const CMove& hop, const Board& board, int step);
// The same, drawn at once.
void animateHop(Scene& scene, const CMove& hop, const Board& board, int step);
void animateHopBack(Scene& scene, const CMove& hop, const Board& board, int step);

}  // namespace shashki::view
