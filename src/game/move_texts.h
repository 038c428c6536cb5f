#pragma once
// Moves named by their squares (as the Master and the review name them)
// written the way the protocol writes moves.

#include <string>
#include <vector>

#include "review/game_line.h"
#include "rules/move.h"
#include "rules/rules.h"

namespace shashki {

// The protocol's text of one move: "c3-d4" / "c3:e5:g3" in the standard
// notation, the game's own otherwise.
std::string protocolText(const CMove& move, bool standard);

// The moves of `line` played from `board` with `side` to move, separated by
// spaces, at most `plies` of them; it stops at a move that is not legal.
std::string lineText(const Board& board, int side, const Rules& rules,
                     const std::vector<review::Path>& line, bool standard, size_t plies = 12);

}  // namespace shashki
