#pragma once
// Move-path enumeration for checking the move generator: the number of
// complete moves (every capture chain counted once) at each ply.

#include <cstdint>
#include <vector>

#include "rules/board.h"
#include "rules/official.h"
#include "rules/rules.h"

namespace shashki {

// counts[d - 1] = number of move sequences of length d from the position,
// for d = 1 .. depth, with `side` to move first. Under the official rules
// every capture path is a move of its own unless `paths` is Distinct, when
// paths with the same start, end and captured pieces count (and are
// followed) once.
std::vector<uint64_t> perft(const Board& board, int side, int depth, const Rules& rules,
                            Paths paths = Paths::Every);

}  // namespace shashki
