// The computer's turn: list, search, pick, record, show and make its move,
// then notice a side that cannot move or the end of the game.

#include "game/computer_turn.h"

#include <map>

#include "ai/fast_search.h"
#include "game/game.h"
#include "rules/generate.h"
#include "rules/make.h"
#include "rules/outcome.h"
#include "sound/sound_ids.h"

namespace shashki {

namespace {
int turnSound(int side) { return side == SIDE_UPPER ? SND_RED : SND_BLUE; }

const char* const kNobodyCanMove =
    "Ходов нет ни у кого: партия окончена вничью. Начните новую игру или загрузите сохранённую.";
}  // namespace

void ComputerTurn::play(int side) {
    blockedBoards_.clear();
    keepMoving(moveOnce(side));
}

// While the human cannot move, the computer moves again (bounded).
void ComputerTurn::keepMoving(bool humanBlocked) {
    // While the human cannot move, the computer moves again, for as long as
    // that lasts: a blocked human is often freed or beaten many moves later.
    // This is a loop, not a recursion. Only a true endless loop is cut short:
    // when the same board with the human blocked comes back for the
    // MAX_BLOCKED_REPEATS-th time, the computer is going round in circles.
    // The boards are kept in the game, since the computer's moves come back
    // through answered() and carry the loop on from there.
    while (humanBlocked) {
        if (++blockedBoards_[game_.board_] >= MAX_BLOCKED_REPEATS) {
            game_.end_.endWithNoWinner(
                "Вы так и не можете сделать ход: партия окончена вничью. "
                "Начните новую игру или загрузите сохранённую.");
            return;
        }
        game_.sideToMove_ = otherSide(game_.sideToMove_);
        humanBlocked = moveOnce(game_.sideToMove_);
    }
}

// The computer always opens a Russian game with F6:E5, or playing ivory
// with C3:D4 (null otherwise).
CMove* ComputerTurn::openingMove(const CMoves& list, int side) const {
    // Should that step not exist (a loaded position without history), the
    // searched move stands rather than the computer claiming it cannot move.
    if (game_.rules_.variant != GAME_STANDARD || game_.moveList_.count() != 0) return nullptr;
    return side == SIDE_UPPER ? list.find(5, 2, 4, 3) : list.find(2, 5, 3, 4);
}

// One move of the computer and what follows it; true when the human
// cannot move (and has been told so) and the computer moves again.
bool ComputerTurn::moveOnce(int side) {
    game_.search_.nodeCount = 0;
    game_.search_.searchDepth = game_.searchDepth;
    game_.search_.rules = game_.rules_;
    host_.playSound(turnSound(game_.sideToMove_));
    CMoves list;
    listMoves(game_.board_, list, side, game_.rules_);
    // The Master needs no search for the opening move or a forced one; the
    // levels search the opening move (drawing from the generator as they
    // always have) and then play it, and even "search" when they cannot
    // move, which moves the progress ticker on.
    const bool master = game_.masterSeconds > 0;
    CMove* opening = master ? openingMove(list, side) : nullptr;
    if (master ? !opening && list.count() > 1 : list.count() != 1) {
        // The player thinks on its own thread; answered() takes the
        // turn up again when it has its move.
        thinkingMaster_ = master;
        // The portrait rises over the lower ranks, the player's men; the
        // Master thinks for seconds at a time, so it shows only its count
        // of positions in the corner square, which holds no piece.
        thinkingPortrait_ = game_.showBrain != 0 && game_.showFinal != 0 && !thinkingMaster_ &&
                            game_.searchDepth > 6;
        if (thinkingPortrait_) host_.thinkSlideIn();
        TurnContext turn;
        turn.random = game_.search_.random.state();
        turn.tickCount = game_.search_.tickCount;
        // With a clock on, the Master's time comes from it.
        if (game_.clockTurns().clock().on())
            turn.seconds = game_.clockTurns().clock().thinkingSeconds(side);
        Thinker::Progress progress;
        if (!thinkingMaster_)
            progress = [this](uint64_t nodes) {
                host_.showProgress(static_cast<int32_t>(static_cast<uint32_t>(nodes)));
            };
        game_.phase_ = Phase::ComputerThinking;
        players_.thinker().start(
            players_.forMove(game_, game_.rules_), turnPosition(), turn,
            [this](const Thinker::Answer& answer) { answered(answer); }, progress);
        return false;
    }
    CMove* move = opening ? opening : list.best(game_.search_.random);
    // The computer always opens a Russian game with F6:E5, or with ivory
    // its mirror image C3:D4.
    if (CMove* first = openingMove(list, side)) move = first;
    return completeMove(list, move, false);
}

// The rest of computerMoveOnce once the move is chosen (null: none).
bool ComputerTurn::completeMove(CMoves& list, CMove* move, bool portrait) {
    clearHint();
    if (move) {
        if (portrait) host_.thinkSlideOut();
        blockedStreak_ = 0;
        playMove(list.take(move));
    } else if (game_.rules_.blockedSideLoses) {
        // The computer cannot move at all (a loaded or edited position).
        game_.phase_ = Phase::Over;
        game_.selection_.inputEnabled = false;
        if (game_.rules_.variant == GAME_STANDARD)
            game_.end_.announceHumanWin();
        else
            game_.end_.announceComputerWin();
    } else if (survivingSide(game_.board_) == game_.sideToMove_) {
        if (game_.rules_.variant == GAME_STANDARD)
            game_.end_.announceComputerWin();
        else
            game_.end_.announceHumanWin();
    } else {
        reportBlocked();
    }
    game_.sideToMove_ = otherSide(game_.sideToMove_);
    host_.playSound(turnSound(game_.sideToMove_));
    // Nobody passes under the official rules: a blocked side has lost.
    if (game_.rules_.blockedSideLoses) return false;
    if (blockedStreak_ >= 2) {
        game_.end_.endWithNoWinner(kNobodyCanMove);
        return false;
    }
    if (!game_.sideHasNoMoves(game_.sideToMove_)) return false;
    if (survivingSide(game_.board_) == otherSide(game_.sideToMove_)) return false;
    host_.playSound(SND_PAT);
    game_.showMessage("Вам некуда ходить");
    if (++blockedStreak_ >= 2) {
        game_.end_.endWithNoWinner(kNobodyCanMove);
        return false;
    }
    return true;
}

void ComputerTurn::playMove(MovePtr owned) {
    const CMove& move = *owned;
    host_.computerMoved(move, game_.search_.nodeCount);
    game_.result_ = Game::kOpenResult;
    // A full history does not take the move; it is still played.
    MovePtr unrecorded = game_.moveList_.addMove(std::move(owned));
    if (game_.rules_.capturedLeaveAfterMove) {
        playOfficialMove(move);
        game_.refreshProtocol();
        game_.end_.officialMoveEnds(game_.sideToMove_, move);
        return;
    }
    if (game_.animStep != 0) {
        for (const CMove* hop = &move; hop; hop = hop->next.get()) {
            host_.animateHop(*hop, game_.board_, game_.animStep);
            doHop(game_.board_, *hop);
        }
    } else {
        doMove(game_.board_, move);
    }
    game_.refreshProtocol();
    if (survivingSide(game_.board_) == game_.sideToMove_) {
        if (game_.rules_.variant == GAME_STANDARD)
            game_.end_.announceComputerWin();
        else
            game_.end_.announceHumanWin();
    }
}

void ComputerTurn::playOfficialMove(const CMove& move) {
    for (const CMove* hop = &move; hop; hop = hop->next.get()) {
        if (game_.animStep != 0) {
            // Taken pieces stay until the move is over; the last hop's fades
            // out with it and the others go at the same moment.
            CMove shown;
            shown.copyFrom(*hop, nullptr);
            if (hop->next) {
                shown.capturedCol = shown.capturedRow = 0;
                shown.isCapture = false;
            }
            host_.animateHop(shown, game_.board_, game_.animStep);
        }
        doHopKeepingCaptured(game_.board_, *hop);
    }
    removeCaptured(game_.board_, move);
}

void ComputerTurn::reportBlocked() {
    host_.playSound(SND_PAT);
    game_.showMessage("Мне некуда ходить");
    ++blockedStreak_;
}

}  // namespace shashki
