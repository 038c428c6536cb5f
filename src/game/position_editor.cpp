// The position editor: pieces placed and removed with clicks, the side to
// move chosen, and the reasons a position cannot be played.

#include "game/position_editor.h"

#include <array>

#include "pdn/fen.h"
#include "sound/sound_ids.h"

namespace shashki {

namespace {

// What a click puts on a square holding each code.
int nextPiece(int code) {
    switch (code) {
        case CELL_EMPTY:
            return MAN_LOWER;
        case MAN_LOWER:
            return KING_LOWER;
        case KING_LOWER:
            return MAN_UPPER;
        case MAN_UPPER:
            return KING_UPPER;
        default:
            return CELL_EMPTY;
    }
}

}  // namespace

ClickResult PositionEditor::click(std::optional<Square> square) {
    if (!square || !onBoard(*square) || !isDarkSquare(square->col, square->row)) {
        host_.playSound(SND_ERROR);
        return ClickResult::Refused;
    }
    int32_t& cell = board_[cellIndex(square->col, square->row)];
    cell = nextPiece(cell);
    host_.playSound(SND_SELECT);
    host_.redraw();
    return ClickResult::Selected;
}

void PositionEditor::clear() {
    if (!game_.setupMode()) return;
    clearBoard(board_);
    host_.redraw();
}

void PositionEditor::startPosition() {
    if (!game_.setupMode()) return;
    setStartPosition(board_);
    side_ = SIDE_LOWER;
    host_.redraw();
}

void PositionEditor::setSideToMove(int side) {
    if (game_.setupMode() && (side == SIDE_LOWER || side == SIDE_UPPER)) side_ = side;
}

std::optional<std::string> PositionEditor::problem(const Board& board) {
    std::array<int, 4> count{};  // by side: pieces
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row) {
            int code = board[cellIndex(col, row)];
            std::string where = pdn::algebraicName(col, row);
            if (!isDarkSquare(col, row)) {
                if (code != CELL_LIGHT)
                    return "На светлом поле " + where + " не может стоять шашка.";
                continue;
            }
            if (code == MAN_LOWER && row == 0)
                return "Белая шашка на " + where +
                       " стоит на поле превращения: это должна быть дамка.";
            if (code == MAN_UPPER && row == 7)
                return "Чёрная шашка на " + where +
                       " стоит на поле превращения: это должна быть дамка.";
            if (sideOf(code) != SIDE_NONE) ++count[sideOf(code)];
        }
    if (count[SIDE_LOWER] > 12) return "У белых больше 12 шашек.";
    if (count[SIDE_UPPER] > 12) return "У чёрных больше 12 шашек.";
    if (count[SIDE_LOWER] == 0) return "У белых нет ни одной шашки.";
    if (count[SIDE_UPPER] == 0) return "У чёрных нет ни одной шашки.";
    return std::nullopt;
}

}  // namespace shashki
