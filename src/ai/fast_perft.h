#pragma once
// Perft on bit masks with bulk counting: positions on the last ply are not
// expanded, their moves are only counted. Gives the same counts as perft().

#include <cstdint>
#include <vector>

#include "rules/board.h"
#include "rules/official.h"
#include "rules/rules.h"

namespace shashki {

// Counts as perft() does, for the same rule set and path counting.
std::vector<uint64_t> fastPerft(const Board& board, int side, int depth,
                                RuleSet rules = RuleSet::House, Paths paths = Paths::Every);

}  // namespace shashki
