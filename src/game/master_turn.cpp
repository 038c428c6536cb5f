// "Мастер": the computer's turn and the hint with the Master engine, which
// thinks on its own thread while the window goes on as usual.

#include <algorithm>
#include <limits>

#include "game/game.h"
#include "sound/sound_ids.h"

namespace shashki {

void Game::masterLevelClick(int seconds) {
    if (seconds != 1 && seconds != 3 && seconds != 10) return;
    masterSeconds = seconds;
    host_.playSound(SND_6_8);
}

master::Position Game::masterPosition() const {
    master::Position pos;
    pos.board = board_;
    pos.sideToMove = sideToMove_;
    pos.rules = rules_;
    return pos;
}

void Game::thinkingTick() {
    if (masterThinking_ == MasterWork::None || !thinker_.finished()) return;
    const master::Result result = thinker_.collect();
    if (masterThinking_ == MasterWork::Hint) {
        masterThinking_ = MasterWork::None;
        if (result.hasMove) hint_ = result.path;
        return;
    }
    masterThinking_ = MasterWork::None;
    CMoves list;
    listMoves(board_, list, sideToMove_, rules_);
    CMove* move = result.hasMove ? moveForPath(list, result.path) : nullptr;
    // The engine and the game list the same moves; should they ever differ,
    // the game's own choice keeps the turn from stalling.
    if (!move) move = list.best(search_.random);
    search_.nodeCount = static_cast<int32_t>(
        std::min<uint64_t>(result.nodes, static_cast<uint64_t>(std::numeric_limits<int32_t>::max())));
    const bool portrait = thinkingPortrait_;
    thinkingPortrait_ = false;
    keepComputerMoving(completeComputerMove(list, move, portrait));
    if (!masterMovePending()) settleAfterComputerTurn();
}

void Game::settleAfterComputerTurn() {
    selection_.hasSelection = false;
    if (isOver()) {
        // The game is over until a new game or a load.
        selection_.canStartMove = false;
        selection_.inputEnabled = false;
        reselect_.reset();
        return;
    }
    selection_.canStartMove = true;
    selection_.inputEnabled = true;
    if (reselect_ && sideOf(board_[cellIndex(reselect_->col, reselect_->row)]) == sideToMove_) {
        selection_.col = reselect_->col;
        selection_.row = reselect_->row;
        selection_.hasSelection = true;
    }
    reselect_.reset();
}

void Game::abandonThinking() {
    hint_.clear();
    if (masterThinking_ == MasterWork::None) return;
    thinker_.cancel();
    const bool wasMove = masterThinking_ == MasterWork::Move;
    masterThinking_ = MasterWork::None;
    if (!wasMove) return;
    // The computer's turn is given up: the human is to move again.
    thinkingPortrait_ = false;
    sideToMove_ = otherSide(sideToMove_);
    reselect_.reset();
    selection_.hasSelection = false;
    selection_.canStartMove = true;
    selection_.inputEnabled = true;
}

void Game::mnMoveNowClick() {
    if (masterThinking_ != MasterWork::None) thinker_.stop();
}

void Game::mnHintClick() {
    if (masterThinking_ != MasterWork::None || isOver() || !selection_.inputEnabled || !selection_.canStartMove)
        return;
    if (sideHasNoMoves(sideToMove_)) return;
    hint_.clear();
    master::Limits limits;
    if (masterDepth > 0)
        limits.depth = masterDepth;
    else
        limits.seconds = 1;
    thinker_.start(masterPosition(), limits);
    masterThinking_ = MasterWork::Hint;
}

}  // namespace shashki
