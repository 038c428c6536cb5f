/*
 * Turns a board into one character per cell and back, refusing text whose length, digits or
 * resulting board do not pass.
 */
#include "record/board_text.h"

namespace shashki {

std::string boardToDigits(const Board& board) {
    std::string text;
    text.reserve(64);
    for (int32_t code : board) text += static_cast<char>('0' + code);
    return text;
}

std::optional<Board> boardFromDigits(const std::string& text) {
    if (text.size() != 64) return std::nullopt;
    Board board{};
    for (int i = 0; i < 64; ++i) {
        // Checked before the subtraction, so '5' gives 5 and '6' is refused.
        if (text[i] < '0' || text[i] > '5') return std::nullopt;
        board[i] = text[i] - '0';
    }
    if (!isValidBoard(board)) return std::nullopt;
    return board;
}

}  // namespace shashki
