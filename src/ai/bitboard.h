#pragma once
// A position as three 64-bit masks, one bit per cell in the Board's own
// index order (column*8 + row). Keeping the Board's numbering means the
// ascending bit order is exactly the order in which generateForSide visits
// squares, so the first move found here is the first move the list holds.

#include <array>
#include <bit>
#include <cstdint>

#include "rules/board.h"

namespace shashki::fast {

struct Pos {
    uint64_t lower = 0;  // every lower piece, men and kings
    uint64_t upper = 0;
    uint64_t kings = 0;  // kings of both sides

    bool operator==(const Pos&) const = default;
    uint64_t side(int s) const { return s == SIDE_LOWER ? lower : upper; }
};

constexpr uint64_t bit(int sq) { return uint64_t{1} << sq; }

// Diagonal directions in the order every generator lists them:
// (+1,+1), (-1,+1), (+1,-1), (-1,-1) as (column step, row step).
constexpr int kDirCol[4] = {+1, -1, +1, -1};
constexpr int kDirRow[4] = {+1, +1, -1, -1};
constexpr int kDelta[4] = {+9, -7, +7, -9};

struct Tables {
    std::array<uint64_t, 4> canStep{};  // squares whose neighbour in the direction is on the board
    std::array<uint64_t, 4> canJump{};  // squares whose second neighbour is on the board
    uint64_t dark = 0;
    uint64_t row0 = 0;
    uint64_t row7 = 0;
};

constexpr Tables makeTables() {
    Tables t;
    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 8; ++row) {
            int sq = cellIndex(col, row);
            if (isDarkSquare(col, row)) t.dark |= bit(sq);
            if (row == 0) t.row0 |= bit(sq);
            if (row == 7) t.row7 |= bit(sq);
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

// Promotion row of a side's men.
constexpr uint64_t promotionRow(int side) { return side == SIDE_UPPER ? kTables.row7 : kTables.row0; }

Pos toPos(const Board& board);

}  // namespace shashki::fast
