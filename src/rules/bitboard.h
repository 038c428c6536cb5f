#pragma once
// The board's geometry as 64-bit masks, one bit per cell in the Board's own
// index order (column*8 + row), shared by both bit-mask engines: the fast
// search (ai/) and the Master (master/). Keeping the Board's numbering means
// the ascending bit order is exactly the order in which generateForSide
// visits squares, so a generator that walks bits in ascending order finds
// moves in the move list's order.
//
// Pieces stand only on dark squares, so every mask below holds dark squares
// only; a mask of pieces is always one of them.

#include <array>
#include <bit>
#include <cstdint>

#include "rules/board.h"

namespace shashki::bits {

constexpr uint64_t bit(int sq) { return uint64_t{1} << sq; }

// Population count without the library call that the baseline instruction
// set would otherwise get for std::popcount.
constexpr int countBits(uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// Diagonal directions in the order every generator lists them, as (column
// step, row step): (+1,+1), (-1,+1), (+1,-1), (-1,-1). Men of the upper side
// go forward along 0 and 1, the lower side's along 2 and 3; the opposite of
// d is 3 - d. kDelta is the step in cell index.
constexpr int kDirCol[4] = {+1, -1, +1, -1};
constexpr int kDirRow[4] = {+1, +1, -1, -1};
constexpr int kDelta[4] = {+9, -7, +7, -9};

struct Tables {
    std::array<uint64_t, 4> canStep{};  // squares with a neighbour in that direction
    std::array<uint64_t, 4> canJump{};  // squares with a second neighbour in that direction
    uint64_t dark = 0;
    // Last row of each side's men: [0] the lower side's (row 0), [1] the
    // upper side's (row 7).
    std::array<uint64_t, 2> promotion{};
    // Rows counted from each side's own back row.
    std::array<std::array<uint64_t, 8>, 2> rowOf{};
    uint64_t centre = 0;          // columns and rows 2..5
    uint64_t mainDiagonal = 0;    // a1-h8: (0,7) .. (7,0)
    uint64_t doubleDiagonal = 0;  // g1-a7 and h2-b8
};

constexpr Tables makeTables() {
    Tables t;
    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 8; ++row) {
            int sq = cellIndex(col, row);
            if (!isDarkSquare(col, row)) continue;
            t.dark |= bit(sq);
            if (row == 0) t.promotion[0] |= bit(sq);
            if (row == 7) t.promotion[1] |= bit(sq);
            t.rowOf[0][7 - row] |= bit(sq);
            t.rowOf[1][row] |= bit(sq);
            if (col >= 2 && col <= 5 && row >= 2 && row <= 5) t.centre |= bit(sq);
            if (col + row == 7) t.mainDiagonal |= bit(sq);
            if (col + row == 5 || col + row == 9) t.doubleDiagonal |= bit(sq);
            for (int d = 0; d < 4; ++d) {
                if (onBoard(col + kDirCol[d], row + kDirRow[d])) t.canStep[d] |= bit(sq);
                if (onBoard(col + 2 * kDirCol[d], row + 2 * kDirRow[d])) t.canJump[d] |= bit(sq);
            }
        }
    }
    return t;
}

inline constexpr Tables kTables = makeTables();

constexpr uint64_t shiftBy(uint64_t x, int delta) { return delta > 0 ? x << delta : x >> -delta; }

// Promotion row of a side's men (SIDE_LOWER or SIDE_UPPER).
constexpr uint64_t promotionRow(int side) { return kTables.promotion[side == SIDE_UPPER ? 1 : 0]; }

}  // namespace shashki::bits
