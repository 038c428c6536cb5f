#include "game/clock_turns.h"

#include <algorithm>
#include <chrono>

#include "game/game.h"

namespace shashki {

ClockTurns::ClockTurns(Game& game, GameHost& host)
    : game_(game), host_(host), now_([] {
          return std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
              .count();
      }) {}

void ClockTurns::setTimeControl(const TimeControl& control) {
    clock_.reset(control);
    restart();
}

void ClockTurns::setTimeSource(TimeSource source) {
    now_ = std::move(source);
    lastMs_ = now_();
}

void ClockTurns::restart() {
    clock_.reset(clock_.control());
    lastMs_ = now_();
    runningSide_ = 0;
    syncedCount_ = game_.moveList_.count();
    note_.clear();
    times_.assign(static_cast<size_t>(syncedCount_), -1);
}

void ClockTurns::adopt(const TimeControl& control, const std::vector<int64_t>& times) {
    setTimeControl(control);
    // A record from outside has both sides moving in turn from its start.
    int mover = game_.startSide();
    for (size_t k = 0; k < times_.size(); ++k, mover = otherSide(mover)) {
        if (k >= times.size() || times[k] < 0) continue;
        times_[k] = times[k];
        clock_.setRemaining(mover, times[k]);
    }
}

bool ClockTurns::running() const {
    const Phase phase = game_.phase_;
    return clock_.on() && game_.gameInProgress() &&
           (phase == Phase::HumanToMove || phase == Phase::ComputerThinking) &&
           !game_.analysis_.active() && game_.moveList_.current() == game_.moveList_.count() - 1;
}

void ClockTurns::sync() {
    const int64_t now = now_();
    if (runningSide_ != 0) clock_.spend(runningSide_, now - lastMs_);
    lastMs_ = now;
    // A capture entered hop by hop is one move once its hops are joined.
    if (game_.captureInProgress()) return;
    const CMoveList& moves = game_.moveList_;
    const int count = moves.count();
    // A record emptied (the position editor, which starts a game of its
    // own) gives both sides their full time again.
    if (count == 0 && syncedCount_ > 0) clock_.reset(clock_.control());
    syncedCount_ = std::min(syncedCount_, count);
    times_.resize(static_cast<size_t>(count), -1);
    // Who made the last move is read off the board (its piece stands where
    // it landed), since the game may not have passed the turn on yet; the
    // moves before it alternate back from there. A side that could not
    // move breaks that rarely enough to be ignored.
    int lastMover = otherSide(game_.sideToMove_);
    if (count > 0 && moves.current() == count - 1) {
        const CMove* hop = moves.entry(count - 1);
        while (hop->next) hop = hop->next.get();
        const int side = sideOf(game_.board_[cellIndex(hop->toCol, hop->toRow)]);
        if (side == SIDE_LOWER || side == SIDE_UPPER) lastMover = side;
    }
    if (runningSide_ != 0) {
        int mover = lastMover;
        for (int k = count - 1; k >= syncedCount_; --k, mover = otherSide(mover)) {
            clock_.moved(mover);
            times_[static_cast<size_t>(k)] = clock_.remainingMs(mover);
        }
    }
    syncedCount_ = count;
    runningSide_ = !running() ? 0 : count > 0 ? otherSide(lastMover) : game_.sideToMove_;
}

void ClockTurns::tick() {
    sync();
    // A game already decided on the board keeps its result.
    if (game_.isOver() || game_.setupMode() || game_.phase_ == Phase::Decided) return;
    for (int side : {game_.sideToMove_, otherSide(game_.sideToMove_)})
        if (clock_.flagged(side)) return flagFell(side);
}

const char* ClockTurns::sideName(int side, bool nominative) {
    if (side == SIDE_LOWER) return nominative ? "белые" : "белых";
    return nominative ? "красные" : "красных";
}

void ClockTurns::flagFell(int side) {
    std::string message;
    if (game_.twoPlayers_)
        message = std::string("Время ") + sideName(side, false) + " истекло. " +
                  GameEnd::winnerMessage(otherSide(side));
    else if (side == game_.humanSide_)
        message = "Ваше время истекло. Я победил.";
    else
        message = "Моё время истекло. Вы победили.";
    end(otherSide(side), std::string("время ") + sideName(side, false) + " истекло", message);
}

void ClockTurns::end(int winner, const std::string& why, const std::string& message) {
    sync();
    runningSide_ = 0;
    noteCount_ = game_.moveList_.count();
    note_ = (winner == 0 ? std::string("1/2-1/2") : GameModel::resultFor(winner)) + ": " + why;
    game_.end_.endOffBoard(winner, message);
}

std::string ClockTurns::recordNote() const {
    return game_.moveList_.count() == noteCount_ ? note_ : std::string();
}

bool ClockTurns::mayResign() const {
    return game_.gameInProgress() && !game_.setupMode() && !game_.analysis_.active() &&
           !game_.computer_.drawThinking();
}

void ClockTurns::resign() {
    if (!mayResign()) return;
    const int loser = game_.twoPlayers_ ? game_.sideToMove_ : game_.humanSide_;
    const std::string question = game_.twoPlayers_
                                     ? std::string("Сдаются ") + sideName(loser, true) + "?"
                                     : std::string("Вы действительно сдаётесь?");
    if (!host_.askYesNo(question, game_.caption())) return;
    const std::string message =
        game_.twoPlayers_
            ? std::string(loser == SIDE_LOWER ? "Белые сдались. " : "Красные сдались. ") +
                  GameEnd::winnerMessage(otherSide(loser))
            : std::string("Вы сдались. Я победил.");
    end(otherSide(loser), std::string(loser == SIDE_LOWER ? "белые" : "красные") + " сдались",
        message);
}

bool ClockTurns::mayOfferDraw() const {
    return mayResign() && game_.phase_ == Phase::HumanToMove && !game_.captureInProgress() &&
           game_.selection_.inputEnabled && !game_.computer_.hintThinking();
}

void ClockTurns::offerDraw() {
    if (!mayOfferDraw()) return;
    if (!game_.twoPlayers_) {
        game_.computer_.weighDraw([this](int score) { drawWeighed(score); });
        return;
    }
    // Between two people the other side answers at the same board.
    const bool white = game_.sideToMove_ == SIDE_LOWER;
    const std::string question = white ? "Белые предлагают ничью. Красные согласны?"
                                       : "Красные предлагают ничью. Белые согласны?";
    if (host_.askYesNo(question, game_.caption())) {
        end(0, "ничья по соглашению", "Ничья по соглашению.");
    } else {
        game_.showMessage(white ? "Красные отказались от ничьей. Игра продолжается."
                                : "Белые отказались от ничьей. Игра продолжается.");
    }
}

void ClockTurns::drawWeighed(int computerScore) {
    if (game_.isOver()) return;
    if (computerScore <= kDrawAcceptMargin) {
        end(0, "ничья по соглашению", "Я согласен на ничью. Партия окончена вничью.");
    } else {
        game_.showMessage("Я отказываюсь от ничьей. Игра продолжается.");
    }
}

}  // namespace shashki
