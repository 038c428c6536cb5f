// Opening the position editor and starting the game from its position once
// it is possible.

#include "game/game.h"
#include "game/position_editor.h"
#include "sound/sound_ids.h"

namespace shashki {

void PositionEditor::toggle() {
    game_.analysis_.leave();
    if (game_.setupMode()) {
        finish();
        return;
    }
    if (game_.captureInProgress()) {
        host_.playSound(SND_ERROR);
        return;
    }
    // The editor starts from the position shown; the history would no
    // longer lead to it, so it goes.
    if (!game_.mayAbandonGame()) return;
    game_.computer_.abandon();
    game_.phase_ = Phase::Setup;
    game_.setupSide_ = SIDE_LOWER;
    game_.moveList_.truncate(0);
    game_.result_ = Game::kOpenResult;
    game_.human_.hideMustCapture();
    game_.computer_.resetBlockedStreak();
    game_.selection_.hasSelection = false;
    game_.selection_.canStartMove = false;
    game_.selection_.inputEnabled = true;
    game_.startWatching();
    game_.refreshProtocol();
    host_.redraw();
}

bool PositionEditor::finish() {
    if (!game_.setupMode()) return false;
    if (auto reason = problem(game_.board_)) {
        game_.showMessage(*reason);
        return false;
    }
    game_.phase_ = Phase::HumanToMove;
    game_.selection_.hasSelection = false;
    game_.sideToMove_ = game_.setupSide_;
    game_.emptyHistorySide_ = game_.setupSide_;
    game_.startWatching();
    game_.playOn();
    game_.refreshProtocol();
    return true;
}

}  // namespace shashki
