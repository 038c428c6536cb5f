#pragma once
// The fast search's position: three 64-bit masks on the shared board
// geometry (rules/bitboard.h), whose bit order is the order in which
// generateForSide visits squares, so the first move found here is the first
// move the list holds.

#include <cstdint>

#include "rules/bitboard.h"
#include "rules/board.h"

namespace shashki::fast {

using bits::bit;
using bits::kDelta;
using bits::kTables;
using bits::promotionRow;
using bits::shiftBy;

struct Pos {
    uint64_t lower = 0;  // every lower piece, men and kings
    uint64_t upper = 0;
    uint64_t kings = 0;  // kings of both sides

    bool operator==(const Pos&) const = default;
    uint64_t side(int s) const { return s == SIDE_LOWER ? lower : upper; }
};

Pos toPos(const Board& board);

}  // namespace shashki::fast
