#pragma once
// The Master's position: one 64-bit mask per side and one for the kings, on
// the shared board geometry (rules/bitboard.h). Moves are made by copying
// the three masks, so there is nothing to take back.

#include <array>
#include <cstdint>

#include "rules/bitboard.h"
#include "rules/board.h"

namespace shashki::master {

using bits::bit;
using bits::countBits;
using bits::kDelta;
using bits::kTables;
using bits::shiftBy;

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

Pos toPos(const Board& board, int sideToMove);
Board toBoard(const Pos& pos);

}  // namespace shashki::master
