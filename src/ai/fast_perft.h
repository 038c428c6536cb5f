#pragma once
// Perft on bit masks with bulk counting: positions on the last ply are not
// expanded, their moves are only counted. Gives the same counts as perft().

#include <cstdint>
#include <vector>

#include "rules/board.h"

namespace shashki {

std::vector<uint64_t> fastPerft(const Board& board, int side, int depth);

}  // namespace shashki
