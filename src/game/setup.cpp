// The position editor: pieces placed and removed with clicks, the side to
// move chosen, and the game started from the position once it is possible.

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

void Game::toggleSetup() {
    if (setupMode_) {
        finishSetup();
        return;
    }
    if (captureInProgress()) {
        host_.playSound(SND_ERROR);
        return;
    }
    // The editor starts from the position shown; the history would no
    // longer lead to it, so it goes.
    if (!mayAbandonGame()) return;
    abandonThinking();
    setupMode_ = true;
    setupSide_ = SIDE_LOWER;
    moveList_.truncate(0);
    result_ = kOpenResult;
    finished_ = false;
    mustCaptureShown_ = false;
    noWinner_ = false;
    blockedStreak_ = 0;
    selection_.hasSelection = false;
    selection_.canStartMove = false;
    selection_.inputEnabled = true;
    startWatching();
    refreshProtocol();
    host_.redraw();
}

ClickResult Game::setupClick(std::optional<Square> square) {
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

void Game::setupClear() {
    if (!setupMode_) return;
    clearBoard(board_);
    host_.redraw();
}

void Game::setupStartPosition() {
    if (!setupMode_) return;
    setStartPosition(board_);
    setupSide_ = SIDE_LOWER;
    host_.redraw();
}

void Game::setupSideToMove(int side) {
    if (setupMode_ && (side == SIDE_LOWER || side == SIDE_UPPER)) setupSide_ = side;
}

std::optional<std::string> Game::setupProblem(const Board& board) {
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
            return std::string(white ? "Белая" : "Чёрная") + " шашка на " + where +
                   " стоит на поле превращения: это должна быть дамка.";
        case Kind::TooManyPieces:
            return std::string(white ? "У белых" : "У чёрных") + " больше 12 шашек.";
        case Kind::NoPieces:
            return std::string(white ? "У белых" : "У чёрных") + " нет ни одной шашки.";
    }
    return std::nullopt;
}

bool Game::finishSetup() {
    if (!setupMode_) return false;
    if (auto problem = setupProblem(board_)) {
        showMessage(*problem);
        return false;
    }
    setupMode_ = false;
    selection_.hasSelection = false;
    sideToMove_ = setupSide_;
    startWatching();
    if (!twoPlayers_ && setupSide_ != humanSide_) {
        // The computer's side moves first, as after "Вторым".
        computerTurn(setupSide_);
        selection_.hasSelection = false;
        if (computerThinking()) {
            // The Master thinks on; its move settles the turn.
            selection_.inputEnabled = false;
            refreshProtocol();
            return true;
        }
        selection_.inputEnabled = !isOver();
        selection_.canStartMove = !isOver();
        sideToMove_ = humanSide_;
    } else {
        // The human's turn, or the turn of whichever player is to move.
        selection_.inputEnabled = true;
        selection_.canStartMove = true;
    }
    refreshProtocol();
    return true;
}

}  // namespace shashki
