// The computer's players on their thread: the answer to the computer's turn,
// the hint, and giving a search up.

#include <algorithm>
#include <limits>

#include "game/game.h"
#include "sound/sound_ids.h"

namespace shashki {

void Game::setMasterSeconds(int seconds) {
    if (seconds != 1 && seconds != 3 && seconds != 10) return;
    masterSeconds = seconds;
    host_.playSound(SND_6_8);
}

// The position the side to move thinks about.
TurnPosition Game::turnPosition() const {
    TurnPosition pos;
    pos.board = board_;
    pos.side = sideToMove_;
    pos.rules = rules_;
    return pos;
}

// The computer's player has answered its turn.
void Game::computerAnswered(const Thinker::Answer& answer) {
    phase_ = Phase::HumanToMove;
    // The generator and the ticker go on from where the player left them.
    setRandomState(answer.turn.random);
    search_.tickCount = answer.turn.tickCount;
    // The moves as the player listed and scored them for this position.
    CMoves& list = *answer.moves;
    CMove* move =
        answer.index >= 0 && answer.index < list.count() ? list.at(answer.index) : nullptr;
    if (thinkingMaster_) {
        search_.nodeCount = static_cast<int32_t>(std::min<uint64_t>(
            answer.turn.nodes, static_cast<uint64_t>(std::numeric_limits<int32_t>::max())));
        // The engine and the game list the same moves; should they ever
        // differ, the game's own choice keeps the turn from stalling.
        if (!move) move = list.best(search_.random);
    } else {
        search_.nodeCount = static_cast<int32_t>(static_cast<uint32_t>(answer.turn.nodes));
        if (CMove* opening = openingMove(list, sideToMove_)) move = opening;
    }
    const bool portrait = thinkingPortrait_;
    thinkingPortrait_ = false;
    keepComputerMoving(completeComputerMove(list, move, portrait));
    if (!computerThinking()) settleAfterComputerTurn();
}

// Input state once the computer's turn is over and the human moves.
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

// Ends any thinking and forgets it; a computer's turn given up this way
// hands the move back to the human.
void Game::abandonThinking() {
    hint_.clear();
    if (!computerThinking() && !hintThinking_) return;
    players_.thinker().abandon();
    hintThinking_ = false;
    if (!computerThinking()) return;
    phase_ = Phase::HumanToMove;
    // The computer's turn is given up: the human is to move again.
    thinkingPortrait_ = false;
    sideToMove_ = otherSide(sideToMove_);
    reselect_.reset();
    selection_.hasSelection = false;
    selection_.canStartMove = true;
    selection_.inputEnabled = true;
}

void Game::moveNow() {
    if (computerThinking() || hintThinking_) players_.thinker().moveNow();
}

void Game::askHint() {
    if (computerThinking() || hintThinking_ || isOver() || !selection_.inputEnabled ||
        !selection_.canStartMove)
        return;
    if (sideHasNoMoves(sideToMove_)) return;
    hint_.clear();
    hintThinking_ = true;
    players_.thinker().start(players_.forHint(masterDepth), turnPosition(), TurnContext{},
                             [this](const Thinker::Answer& answer) {
                                 hintThinking_ = false;
                                 const CMoves& list = *answer.moves;
                                 if (answer.index < 0 || answer.index >= list.count()) return;
                                 const CMove* move = list.at(answer.index);
                                 hint_.push_back(cellIndex(move->fromCol, move->fromRow));
                                 for (const CMove* hop = move; hop; hop = hop->next.get())
                                     hint_.push_back(cellIndex(hop->toCol, hop->toRow));
                             });
}

}  // namespace shashki
