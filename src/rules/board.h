#pragma once
// The position: 64 cell codes, index column*8 + row, column 0 at the left and
// row 0 at the top. A cell code doubles as the sprite index of the piece
// pictures, so the numbering below is fixed.

#include <array>
#include <cstdint>

namespace shashki {

enum CellCode : int32_t {
    CELL_LIGHT = 0,
    CELL_EMPTY = 1,
    MAN_LOWER = 2,
    MAN_UPPER = 3,
    KING_LOWER = 4,
    KING_UPPER = 5,
};

// A side is named by the code of its man; a king is its man's code plus 2.
enum Side : int32_t {
    SIDE_NONE = 1,
    SIDE_LOWER = 2,  // the human, starts at the bottom, men move towards row 0
    SIDE_UPPER = 3,  // the computer, starts at the top, men move towards row 7
};

using Board = std::array<int32_t, 64>;

constexpr int cellIndex(int col, int row) { return col * 8 + row; }
constexpr bool onBoard(int col, int row) { return col >= 0 && col < 8 && row >= 0 && row < 8; }
constexpr bool isDarkSquare(int col, int row) { return (col + row) % 2 == 1; }

constexpr int sideOf(int code) {
    if (code == MAN_UPPER || code == KING_UPPER) return SIDE_UPPER;
    if (code == MAN_LOWER || code == KING_LOWER) return SIDE_LOWER;
    return SIDE_NONE;
}
constexpr bool isUpperPiece(int code) { return code == MAN_UPPER || code == KING_UPPER; }
constexpr bool isLowerPiece(int code) { return code == MAN_LOWER || code == KING_LOWER; }
constexpr int otherSide(int side) { return side == SIDE_UPPER ? SIDE_LOWER : SIDE_UPPER; }

void clearBoard(Board& board);
void setStartPosition(Board& board);
inline void copyBoard(Board& destination, const Board& source) { destination = source; }

// SIDE_LOWER or SIDE_UPPER when exactly that side still has pieces, else 0
// (both sides have pieces, or the board is bare).
int survivingSide(const Board& board);

// True when every cell holds a code 0..5, light squares hold CELL_LIGHT and
// dark squares hold no CELL_LIGHT: the only boards the rules are given.
bool isValidBoard(const Board& board);

}  // namespace shashki
