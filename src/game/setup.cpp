// Opening the position editor and starting the game from its position once
// it is possible (the editing itself is PositionEditor's).

#include "game/game.h"
#include "sound/sound_ids.h"

namespace shashki {

void Game::toggleSetup() {
    analysis_.leave();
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

bool Game::finishSetup() {
    if (!setupMode()) return false;
    if (auto problem = PositionEditor::problem(board_)) {
        showMessage(*problem);
        return false;
    }
    phase_ = Phase::HumanToMove;
    selection_.hasSelection = false;
    sideToMove_ = setupSide_;
    startWatching();
    playOn();
    refreshProtocol();
    return true;
}

}  // namespace shashki
