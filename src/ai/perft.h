#pragma once
// Move-path enumeration for checking the move generator: the number of
// complete moves (every capture chain counted once) at each ply.

#include <cstdint>
#include <vector>

#include "rules/board.h"

namespace shashki {

// counts[d - 1] = number of move sequences of length d from the position,
// for d = 1 .. depth, with `side` to move first.
std::vector<uint64_t> perft(const Board& board, int side, int depth);

}  // namespace shashki
