#pragma once
// Hop animations: the piece slides from square to square, a captured piece
// fades, a promotion cross-fades man and king. Each frame is a whole scene
// (board, moving parts, pointer) presented at once; `step` is pixels per
// frame, and the number of frames, not a clock, sets the length.

#include "rules/board.h"
#include "rules/move.h"
#include "view/scene.h"

namespace shashki::view {

// Shows `hop` being made; `board` still holds the position before it.
// Draws nothing when step is outside 1..64.
void animateHop(Scene& scene, const CMove& hop, const Board& board, int step);
// Shows `hop` being taken back; `board` holds the position after it.
void animateHopBack(Scene& scene, const CMove& hop, const Board& board, int step);

}  // namespace shashki::view
