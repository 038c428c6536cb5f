// The position editor: pieces placed and removed with clicks, the side to
// move chosen, and the game started from the position once it is possible.

#include <array>

#include "game/game.h"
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

void Game::toggleSetup() {
    if (setupMode()) {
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
    phase_ = Phase::Setup;
    setupSide_ = SIDE_LOWER;
    moveList_.truncate(0);
    result_ = kOpenResult;
    mustCaptureShown_ = false;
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
    if (!setupMode()) return;
    clearBoard(board_);
    host_.redraw();
}

void Game::setupStartPosition() {
    if (!setupMode()) return;
    setStartPosition(board_);
    setupSide_ = SIDE_LOWER;
    host_.redraw();
}

void Game::setupSideToMove(int side) {
    if (setupMode() && (side == SIDE_LOWER || side == SIDE_UPPER)) setupSide_ = side;
}

std::optional<std::string> Game::setupProblem(const Board& board) {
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

bool Game::finishSetup() {
    if (!setupMode()) return false;
    if (auto problem = setupProblem(board_)) {
        showMessage(*problem);
        return false;
    }
    phase_ = Phase::HumanToMove;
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
