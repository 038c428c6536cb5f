#pragma once
// Perft on bit masks with bulk counting: positions on the last ply are not
// expanded, their moves are only counted. Gives the same counts as perft().

#include <cstdint>
#include <vector>

#include "rules/board.h"
#include "rules/official.h"
#include "rules/rules.h"

namespace shashki {

// Counts as perft() does, for the same rules and path counting.
std::vector<uint64_t> fastPerft(const Board& board, int side, int depth, const Rules& rules,
                                Paths paths = Paths::Every);

}  // namespace shashki
