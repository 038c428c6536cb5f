// The position editor: pieces placed and removed with clicks, the side to
// move chosen, and the reasons a position cannot be played.

#include "game/position_editor.h"

#include "game/game.h"
#include "pdn/fen.h"
#include "rules/possible.h"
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

int32_t* PositionEditor::darkCell(std::optional<Square> square) {
    if (!square || !onBoard(*square) || !isDarkSquare(square->col, square->row)) {
        host_.playSound(SND_ERROR);
        return nullptr;
    }
    return &game_.board_[cellIndex(square->col, square->row)];
}

ClickResult PositionEditor::click(std::optional<Square> square) {
    int32_t* cell = darkCell(square);
    if (!cell) return ClickResult::Refused;
    if (!piece_)
        *cell = nextPiece(*cell);
    else
        // A second click on the piece just put takes it off again, so a
        // slip is undone without going to the menu.
        *cell = *cell == *piece_ ? CELL_EMPTY : *piece_;
    host_.playSound(SND_SELECT);
    host_.redraw();
    return ClickResult::Selected;
}

ClickResult PositionEditor::emptySquare(std::optional<Square> square) {
    int32_t* cell = darkCell(square);
    if (!cell) return ClickResult::Refused;
    *cell = CELL_EMPTY;
    host_.playSound(SND_SELECT);
    host_.redraw();
    return ClickResult::Selected;
}

void PositionEditor::setPiece(std::optional<int> code) {
    if (!code || *code == CELL_EMPTY || isLowerPiece(*code) || isUpperPiece(*code)) piece_ = code;
}

void PositionEditor::clear() {
    if (!game_.setupMode()) return;
    clearBoard(game_.board_);
    host_.redraw();
}

void PositionEditor::startPosition() {
    if (!game_.setupMode()) return;
    setStartPosition(game_.board_);
    game_.setupSide_ = SIDE_LOWER;
    host_.redraw();
}

void PositionEditor::setSideToMove(int side) {
    if (game_.setupMode() && (side == SIDE_LOWER || side == SIDE_UPPER)) game_.setupSide_ = side;
}

std::optional<std::string> PositionEditor::problem(const Board& board) {
    // The rule is the one every way into a game applies; only the words
    // are the editor's.
    using Kind = PositionFault::Kind;
    auto fault = positionFault(board);
    if (!fault) return std::nullopt;
    const std::string where = fault->col >= 0 ? pdn::algebraicName(fault->col, fault->row) : "";
    const bool white = fault->side == SIDE_LOWER;
    switch (fault->kind) {
        case Kind::UnknownCode:
            return "На поле " + where + " неизвестная фигура.";
        case Kind::PieceOnLightSquare:
            return "На светлом поле " + where + " не может стоять шашка.";
        case Kind::DarkMarkedLight:
            return "Тёмное поле " + where + " помечено как светлое.";
        case Kind::ManOnPromotionRow:
            return std::string(white ? "Белая" : "Красная") + " шашка на " + where +
                   " стоит на поле превращения: это должна быть дамка.";
        case Kind::TooManyPieces:
            return std::string(white ? "У белых" : "У красных") + " больше 12 шашек.";
        case Kind::NoPieces:
            return std::string(white ? "У белых" : "У красных") + " нет ни одной шашки.";
    }
    return std::nullopt;
}

}  // namespace shashki
