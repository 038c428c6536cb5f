// The human plays with the mouse, one hop at a time; a multiple capture is
// entered hop by hop with the same piece staying selected.

#include "game/game.h"
#include "rules/generate.h"
#include "rules/make.h"
#include "sound/sound_ids.h"

namespace shashki {

ClickResult Game::clickSquare(std::optional<Square> square) {
    if (setupMode()) return editor_.click(square);
    if (analysis_.active()) {
        analysis_.click(square);
        return ClickResult::Selected;
    }
    if (!selection_.inputEnabled) return ClickResult::Ignored;
    if (!square || !onBoard(*square) || !isDarkSquare(square->col, square->row)) {
        host_.playSound(SND_ERROR);
        return ClickResult::Refused;
    }
    const int col = square->col;
    const int row = square->row;
    int side = sideOf(board_[cellIndex(col, row)]);
    if (side == otherSide(sideToMove_) || (side == SIDE_NONE && !selection_.hasSelection)) {
        host_.playSound(SND_ERROR);
        return ClickResult::Refused;
    }
    if (side == sideToMove_) {
        // During a capture that must go on the selection stays put.
        if (selection_.canStartMove) {
            selection_.col = col;
            selection_.row = row;
            selection_.hasSelection = true;
            noteMustCapture();
        }
        host_.playSound(SND_SELECT);
        return ClickResult::Selected;
    }
    if (rules_.capturedLeaveAfterMove) return tryOfficialHop(col, row);
    CMoves list;
    generateForSide(board_, list, sideToMove_, rules_);
    CMove* found = list.find(selection_.col, selection_.row, col, row);
    if (!found) {
        host_.playSound(SND_ERROR);
        return ClickResult::Refused;
    }
    recordHumanHop(*found);
    host_.animateHop(*found, board_, animStep);
    list.extendCaptures(board_, rules_);
    doHop(board_, *found);
    selection_.inputEnabled = false;
    host_.redraw();
    selection_.inputEnabled = true;
    refreshProtocol();
    if (found->next) {
        selection_.col = col;
        selection_.row = row;
        selection_.hasSelection = true;
        selection_.canStartMove = false;
        return ClickResult::Hopped;
    }
    finishHumanMove(col, row);
    return ClickResult::Hopped;
}

// Puts the human's hop into the history (a move's first hop starts a new
// entry) and clears what the previous position showed.
void Game::recordHumanHop(const CMove& hop) {
    // A hint is for the position before this hop.
    abandonThinking();
    if (selection_.canStartMove) humanMoveUnrecorded_ = false;
    result_ = kOpenResult;
    mustCaptureShown_ = false;
    // Play going on after a win announced under the house rules.
    if (phase_ == Phase::Decided) phase_ = Phase::HumanToMove;
    auto copy = std::make_unique<CMove>();
    copy->copyFrom(hop, nullptr);
    // A hop after the first of a capture is joined onto its move by the
    // protocol's merge; a first hop always starts an entry of its own.
    if (moveList_.addMove(std::move(copy), !selection_.canStartMove)) humanMoveUnrecorded_ = true;
}

namespace {
bool sameSquares(const CMove& a, const CMove& b) {
    return a.fromCol == b.fromCol && a.fromRow == b.fromRow && a.toCol == b.toCol &&
           a.toRow == b.toRow;
}
}  // namespace

// Under the official rules a hop is looked up among every capture path of
// the position the move started from, after the hops already made; pieces
// it takes stay on the board until the last hop.
ClickResult Game::tryOfficialHop(int col, int row) {
    if (selection_.canStartMove) {
        moveStart_ = board_;
        pendingMove_.reset();
    }
    CMoves list;
    listMoves(moveStart_, list, sideToMove_, rules_, Paths::Every);
    const CMove* found = nullptr;
    bool goesOn = false;
    for (int i = 0; i < list.count(); ++i) {
        const CMove* hop = list.at(i);
        const CMove* done = pendingMove_.get();
        for (; done && hop && sameSquares(*hop, *done); done = done->next.get())
            hop = hop->next.get();
        if (done || !hop) continue;
        if (hop->fromCol != selection_.col || hop->fromRow != selection_.row || hop->toCol != col ||
            hop->toRow != row)
            continue;
        if (!found) found = hop;
        goesOn |= hop->next != nullptr;
    }
    if (!found) {
        host_.playSound(SND_ERROR);
        return ClickResult::Refused;
    }
    recordHumanHop(*found);
    // Until the last hop the taken piece is only jumped over, not removed.
    CMove shown;
    shown.copyFrom(*found, nullptr);
    if (goesOn) {
        shown.capturedCol = shown.capturedRow = 0;
        shown.isCapture = false;
    }
    host_.animateHop(shown, board_, animStep);
    doHopKeepingCaptured(board_, *found);
    auto hop = std::make_unique<CMove>();
    hop->copyFrom(*found, nullptr);
    if (pendingMove_)
        pendingMove_->lastHop()->next = std::move(hop);
    else
        pendingMove_ = std::move(hop);
    if (!goesOn) removeCaptured(board_, *pendingMove_);
    selection_.inputEnabled = false;
    host_.redraw();
    selection_.inputEnabled = true;
    refreshProtocol();
    if (goesOn) {
        selection_.col = col;
        selection_.row = row;
        selection_.hasSelection = true;
        selection_.canStartMove = false;
        return ClickResult::Hopped;
    }
    finishHumanMove(col, row);
    return ClickResult::Hopped;
}

void Game::finishHumanMove(int landCol, int landRow) {
    if (pendingMove_) {
        MovePtr move = std::move(pendingMove_);
        if (officialMoveEnds(sideToMove_, *move)) {
            selection_.hasSelection = false;
            selection_.canStartMove = false;
            return;
        }
    }
    if (twoPlayers_) {
        finishTwoPlayerMove();
        return;
    }
    if (survivingSide(board_) == sideToMove_) {
        selection_.inputEnabled = false;
        selection_.hasSelection = false;
        selection_.canStartMove = true;
        if (rules_.variant == GAME_STANDARD)
            announceHumanWin();
        else
            announceComputerWin();
        return;
    }
    sideToMove_ = otherSide(sideToMove_);
    selection_.inputEnabled = false;
    blockedStreak_ = 0;
    reselect_ = Square{landCol, landRow};
    computerTurn(sideToMove_);
    if (computerThinking()) {
        // The turn goes on in computerAnswered() once the player has its move.
        selection_.hasSelection = false;
        return;
    }
    settleAfterComputerTurn();
}

}  // namespace shashki
