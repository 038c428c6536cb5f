#pragma once
// The Master's position: one 64-bit mask per side and one for the kings, a
// bit per cell in the Board's own index order (column*8 + row). Moves are
// made by copying the three masks, so there is nothing to take back.

#include <array>
#include <bit>
#include <cstdint>

#include "rules/board.h"

namespace shashki::master {

constexpr uint64_t bit(int sq) { return uint64_t{1} << sq; }

// Population count without the library call that the baseline instruction
// set would otherwise get for std::popcount.
constexpr int countBits(uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// Side index: 0 is the lower side (men move towards row 0), 1 the upper.
constexpr int sideIndex(int side) { return side == SIDE_UPPER ? 1 : 0; }
constexpr int sideCode(int index) { return index == 1 ? SIDE_UPPER : SIDE_LOWER; }

struct Pos {
    std::array<uint64_t, 2> pieces{};  // men and kings of each side
    uint64_t kings = 0;                // kings of both sides
    int stm = 0;                       // side index to move

    bool operator==(const Pos&) const = default;
    uint64_t own() const { return pieces[stm]; }
    uint64_t opp() const { return pieces[stm ^ 1]; }
    uint64_t occupied() const { return pieces[0] | pieces[1]; }
};

// Directions as (column step, row step): (+1,+1), (-1,+1), (+1,-1), (-1,-1).
// Men of the upper side go forward along 0 and 1, the lower side's along 2
// and 3; opposite(d) is 3 - d.
constexpr int kDelta[4] = {+9, -7, +7, -9};

struct Tables {
    std::array<uint64_t, 4> canStep{};  // squares with a neighbour in that direction
    std::array<uint64_t, 4> canJump{};  // squares with a second neighbour in that direction
    uint64_t dark = 0;
    std::array<uint64_t, 2> promotion{};  // last row of each side's men
    std::array<std::array<uint64_t, 8>, 2> rowOf{};  // rows counted from each side's own back row
    uint64_t centre = 0;
    uint64_t mainDiagonal = 0;  // a1-h8: (0,7) .. (7,0)
    uint64_t doubleDiagonal = 0;  // g1-a7 and h2-b8
};

constexpr Tables makeTables() {
    Tables t;
    constexpr int dc[4] = {+1, -1, +1, -1};
    constexpr int dr[4] = {+1, +1, -1, -1};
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
                if (onBoard(col + dc[d], row + dr[d])) t.canStep[d] |= bit(sq);
                if (onBoard(col + 2 * dc[d], row + 2 * dr[d])) t.canJump[d] |= bit(sq);
            }
        }
    }
    return t;
}

inline constexpr Tables kTables = makeTables();

constexpr uint64_t shiftBy(uint64_t x, int delta) { return delta > 0 ? x << delta : x >> -delta; }

Pos toPos(const Board& board, int sideToMove);
Board toBoard(const Pos& pos);

}  // namespace shashki::master
