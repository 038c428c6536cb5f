/*
 * Fills, tallies and checks a caller's 64-cell board without keeping any state between calls.
 */
#include "rules/board.h"

namespace shashki {

void clearBoard(Board& board) {
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row)
            board[cellIndex(col, row)] = isDarkSquare(col, row) ? CELL_EMPTY : CELL_LIGHT;
}

void setStartPosition(Board& board) {
    // The loop below writes only dark squares in rows 0-2 and 5-7, so light squares and the two
    // middle rows depend on this clearing.
    clearBoard(board);
    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 8; ++row) {
            if (!isDarkSquare(col, row)) continue;
            if (row <= 2) board[cellIndex(col, row)] = MAN_UPPER;
            if (row >= 5) board[cellIndex(col, row)] = MAN_LOWER;
        }
    }
}

int survivingSide(const Board& board) {
    int lower = 0, upper = 0;
    for (int32_t code : board) {
        if (sideOf(code) == SIDE_LOWER) ++lower;
        if (sideOf(code) == SIDE_UPPER) ++upper;
    }
    if (upper == 0 && lower > 0) return SIDE_LOWER;
    if (lower == 0 && upper > 0) return SIDE_UPPER;
    return 0;
}

bool isValidBoard(const Board& board) {
    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 8; ++row) {
            int32_t code = board[cellIndex(col, row)];
            if (code < CELL_LIGHT || code > KING_UPPER) return false;
            // One comparison catches both mismatches: a light square holding a nonzero code (false
            // != true) and a dark square holding code 0 (true != false).
            if (isDarkSquare(col, row) != (code != CELL_LIGHT)) return false;
        }
    }
    return true;
}

}  // namespace shashki
