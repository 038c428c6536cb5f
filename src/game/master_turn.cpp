// The computer's players on their thread: the answer to the computer's turn,
// the hint, and giving a search up.

#include <algorithm>
#include <limits>

#include "game/endgame_verdict.h"
#include "game/game.h"
#include "sound/sound_ids.h"

namespace shashki {

ComputerTurn::ComputerTurn(Game& game, GameHost& host)
    : game_(game),
      host_(host),
      players_([&host](Thinker::Task task) { host.post(std::move(task)); }) {
    players_.tellWith([this](const std::string& text) { game_.showMessage(text); });
}

// The position the side to move thinks about.
TurnPosition ComputerTurn::turnPosition() const {
    TurnPosition pos;
    pos.board = game_.board_;
    pos.side = game_.sideToMove_;
    pos.rules = game_.rules_;
    return pos;
}

// The computer's player has answered its turn.
void ComputerTurn::answered(const Thinker::Answer& answer) {
    game_.phase_ = Phase::HumanToMove;
    // The generator and the ticker go on from where the player left them.
    game_.setRandomState(answer.turn.random);
    game_.search_.tickCount = answer.turn.tickCount;
    // The moves as the player listed and scored them for this position.
    CMoves& list = *answer.moves;
    CMove* move =
        answer.index >= 0 && answer.index < list.count() ? list.at(answer.index) : nullptr;
    if (thinkingMaster_) {
        game_.search_.nodeCount = static_cast<int32_t>(std::min<uint64_t>(
            answer.turn.nodes, static_cast<uint64_t>(std::numeric_limits<int32_t>::max())));
        // The engine and the game list the same moves; should they ever
        // differ, the game's own choice keeps the turn from stalling.
        if (!move) move = list.best(game_.search_.random);
    } else {
        game_.search_.nodeCount = static_cast<int32_t>(static_cast<uint32_t>(answer.turn.nodes));
        if (CMove* opening = openingMove(list, game_.sideToMove_)) move = opening;
    }
    const bool portrait = thinkingPortrait_;
    thinkingPortrait_ = false;
    keepMoving(completeMove(list, move, portrait));
    if (!game_.computerThinking()) game_.human_.takeTurnBack();
    game_.clockTurns().sync();
}

// Ends any thinking and forgets it; a computer's turn given up this way
// hands the move back to the human.
void ComputerTurn::abandon() {
    clearHint();
    if (!game_.computerThinking() && !hintThinking_ && !drawThinking_) return;
    players_.thinker().abandon();
    hintThinking_ = false;
    if (drawThinking_) {
        drawThinking_ = false;
        game_.selection_.inputEnabled = true;
    }
    if (!game_.computerThinking()) return;
    game_.phase_ = Phase::HumanToMove;
    // The computer's turn is given up: the human is to move again.
    thinkingPortrait_ = false;
    game_.sideToMove_ = otherSide(game_.sideToMove_);
    game_.human_.forgetMove();
    game_.selection_.hasSelection = false;
    game_.selection_.canStartMove = true;
    game_.selection_.inputEnabled = true;
}

void ComputerTurn::moveNow() {
    if (game_.computerThinking() || hintThinking_ || drawThinking_) players_.thinker().moveNow();
}

void ComputerTurn::stopThinking() {
    clearHint();
    players_.thinker().abandon();
    hintThinking_ = drawThinking_ = false;
    if (thinkingPortrait_) host_.thinkSlideOut();
    thinkingPortrait_ = false;
    if (game_.computerThinking()) game_.phase_ = Phase::HumanToMove;
}

void ComputerTurn::weighDraw(std::function<void(int computerScore)> done) {
    if (game_.computerThinking() || hintThinking_ || drawThinking_) return;
    clearHint();
    drawThinking_ = true;
    // The board waits for the answer: a move now would start the
    // computer's turn on the same thread and lose it.
    game_.selection_.inputEnabled = false;
    players_.thinker().start(players_.forHint(game_, game_.rules_), turnPosition(), TurnContext{},
                             [this, done](const Thinker::Answer& answer) {
                                 drawThinking_ = false;
                                 game_.selection_.inputEnabled = true;
                                 // The search scored the human's side, to move.
                                 done(-answer.turn.score.value_or(0));
                             });
}

void ComputerTurn::askHint() {
    if (game_.computerThinking() || hintThinking_ || drawThinking_ || game_.isOver() ||
        !game_.selection_.inputEnabled || !game_.selection_.canStartMove)
        return;
    if (game_.sideHasNoMoves(game_.sideToMove_)) return;
    clearHint();
    hintThinking_ = true;
    players_.thinker().start(
        players_.forHint(game_, game_.rules_), turnPosition(), TurnContext{},
        [this](const Thinker::Answer& answer) {
            hintThinking_ = false;
            const CMoves& list = *answer.moves;
            if (answer.index < 0 || answer.index >= list.count()) return;
            const CMove* move = list.at(answer.index);
            hint_.push_back(cellIndex(move->fromCol, move->fromRow));
            for (const CMove* hop = move; hop; hop = hop->next.get())
                hint_.push_back(cellIndex(hop->toCol, hop->toRow));
            const auto tables = endgameTables();
            if (auto verdict = tablesVerdict(tables.get(), game_.board_, game_.sideToMove_))
                hintVerdict_ = verdictWords(*verdict);
        });
}

void ComputerTurn::clearHint() {
    hint_.clear();
    hintVerdict_.clear();
}

std::shared_ptr<const egtb::TableSet> ComputerTurn::endgameTables() {
    return players_.tables(game_, game_.rules_);
}

}  // namespace shashki
