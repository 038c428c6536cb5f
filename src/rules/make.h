#pragma once
// Making and taking back hops and whole moves. The step order inside a hop and
// the reverse hop order of undoMove make them exact inverses, even for chains
// whose later hops cross squares emptied earlier in the same move.

#include "rules/board.h"
#include "rules/move.h"

namespace shashki {

void doHop(Board& board, const CMove& hop);
void doMove(Board& board, const CMove& move);
void undoHop(Board& board, const CMove& hop);
void undoMove(Board& board, const CMove& move);

// The hop with the piece it captures left standing: under the official
// rules taken pieces leave the board only when the whole move is over.
void doHopKeepingCaptured(Board& board, const CMove& hop);
// Takes off every piece the chain captured.
void removeCaptured(Board& board, const CMove& move);

}  // namespace shashki
