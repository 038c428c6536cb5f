// The computer's turn: list, search, pick, record, show and make its move,
// then notice a side that cannot move or the end of the game.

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

void Game::computerTurn(int side) {
    blockedBoards_.clear();
    keepComputerMoving(computerMoveOnce(side));
}

// While the human cannot move, the computer moves again (bounded).
void Game::keepComputerMoving(bool humanBlocked) {
    // While the human cannot move, the computer moves again, for as long as
    // that lasts: a blocked human is often freed or beaten many moves later.
    // This is a loop, not a recursion. Only a true endless loop is cut short:
    // when the same board with the human blocked comes back for the
    // MAX_BLOCKED_REPEATS-th time, the computer is going round in circles.
    // The boards are kept in the game, since the computer's moves come back
    // through computerAnswered() and carry the loop on from there.
    while (humanBlocked) {
        if (++blockedBoards_[board_] >= MAX_BLOCKED_REPEATS) {
            endWithNoWinner(
                "Вы так и не можете сделать ход: партия окончена вничью. "
                "Начните новую игру или загрузите сохранённую.");
            return;
        }
        sideToMove_ = otherSide(sideToMove_);
        humanBlocked = computerMoveOnce(sideToMove_);
    }
}

// The computer always opens a Russian game with F6:E5, or playing ivory
// with C3:D4 (null otherwise).
CMove* Game::openingMove(const CMoves& list, int side) const {
    // Should that step not exist (a loaded position without history), the
    // searched move stands rather than the computer claiming it cannot move.
    if (rules_.variant != GAME_STANDARD || moveList_.count() != 0) return nullptr;
    return side == SIDE_UPPER ? list.find(5, 2, 4, 3) : list.find(2, 5, 3, 4);
}

// One move of the computer and what follows it; true when the human
// cannot move (and has been told so) and the computer moves again.
bool Game::computerMoveOnce(int side) {
    search_.nodeCount = 0;
    search_.searchDepth = searchDepth;
    search_.rules = rules_;
    host_.playSound(turnSound(sideToMove_));
    CMoves list;
    listMoves(board_, list, side, rules_);
    // The Master needs no search for the opening move or a forced one; the
    // levels search the opening move (drawing from the generator as they
    // always have) and then play it, and even "search" when they cannot
    // move, which moves the progress ticker on.
    const bool master = masterSeconds > 0;
    CMove* opening = master ? openingMove(list, side) : nullptr;
    if (master ? !opening && list.count() > 1 : list.count() != 1) {
        // The player thinks on its own thread; computerAnswered() takes the
        // turn up again when it has its move.
        thinkingMaster_ = master;
        thinkingPortrait_ =
            showBrain != 0 && showFinal != 0 && (thinkingMaster_ || searchDepth > 6);
        if (thinkingPortrait_) host_.thinkSlideIn();
        TurnContext turn;
        turn.random = search_.random.state();
        turn.tickCount = search_.tickCount;
        Thinker::Progress progress;
        if (!thinkingMaster_)
            progress = [this](uint64_t nodes) {
                host_.showProgress(static_cast<int32_t>(static_cast<uint32_t>(nodes)));
            };
        phase_ = Phase::ComputerThinking;
        players_.thinker().start(
            players_.forMove(*this), turnPosition(), turn,
            [this](const Thinker::Answer& answer) { computerAnswered(answer); }, progress);
        return false;
    }
    CMove* move = opening ? opening : list.best(search_.random);
    // The computer always opens a Russian game with F6:E5, or with ivory
    // its mirror image C3:D4.
    if (CMove* first = openingMove(list, side)) move = first;
    return completeComputerMove(list, move, false);
}

// The rest of computerMoveOnce once the move is chosen (null: none).
bool Game::completeComputerMove(CMoves& list, CMove* move, bool portrait) {
    hint_.clear();
    if (move) {
        if (portrait) host_.thinkSlideOut();
        blockedStreak_ = 0;
        playComputerMove(list.take(move));
    } else if (rules_.blockedSideLoses) {
        // The computer cannot move at all (a loaded or edited position).
        phase_ = Phase::Over;
        selection_.inputEnabled = false;
        if (rules_.variant == GAME_STANDARD)
            announceHumanWin();
        else
            announceComputerWin();
    } else if (survivingSide(board_) == sideToMove_) {
        if (rules_.variant == GAME_STANDARD)
            announceComputerWin();
        else
            announceHumanWin();
    } else {
        reportComputerBlocked();
    }
    sideToMove_ = otherSide(sideToMove_);
    host_.playSound(turnSound(sideToMove_));
    // Nobody passes under the official rules: a blocked side has lost.
    if (rules_.blockedSideLoses) return false;
    if (blockedStreak_ >= 2) {
        endWithNoWinner(kNobodyCanMove);
        return false;
    }
    if (!sideHasNoMoves(sideToMove_)) return false;
    if (survivingSide(board_) == otherSide(sideToMove_)) return false;
    host_.playSound(SND_PAT);
    showMessage("Вам некуда ходить");
    if (++blockedStreak_ >= 2) {
        endWithNoWinner(kNobodyCanMove);
        return false;
    }
    return true;
}

void Game::playComputerMove(MovePtr owned) {
    const CMove& move = *owned;
    host_.computerMoved(move, search_.nodeCount);
    result_ = kOpenResult;
    // A full history does not take the move; it is still played.
    MovePtr unrecorded = moveList_.addMove(std::move(owned));
    if (rules_.capturedLeaveAfterMove) {
        makeOfficialMove(move);
        refreshProtocol();
        officialMoveEnds(sideToMove_, move);
        return;
    }
    if (animStep != 0) {
        for (const CMove* hop = &move; hop; hop = hop->next.get()) {
            host_.animateHop(*hop, board_, animStep);
            doHop(board_, *hop);
        }
    } else {
        doMove(board_, move);
    }
    refreshProtocol();
    if (survivingSide(board_) == sideToMove_) {
        if (rules_.variant == GAME_STANDARD)
            announceComputerWin();
        else
            announceHumanWin();
    }
}

void Game::makeOfficialMove(const CMove& move) {
    for (const CMove* hop = &move; hop; hop = hop->next.get()) {
        if (animStep != 0) {
            // Taken pieces stay until the move is over; the last hop's fades
            // out with it and the others go at the same moment.
            CMove shown;
            shown.copyFrom(*hop, nullptr);
            if (hop->next) {
                shown.capturedCol = shown.capturedRow = 0;
                shown.isCapture = false;
            }
            host_.animateHop(shown, board_, animStep);
        }
        doHopKeepingCaptured(board_, *hop);
    }
    removeCaptured(board_, move);
}

// After a complete move of `mover` under the official rules: a side left
// without a move loses (wins, in giveaway), or a draw rule ends the game.
// True when the game is over.
bool Game::officialMoveEnds(int mover, const CMove& move) {
    // The official rules let nobody pass: a reply side with no pieces, or
    // with every piece blocked, has lost Russian draughts and won giveaway.
    const Outcome outcome = outcomeOf(board_, otherSide(mover), rules_);
    if (outcome.isWin()) {
        phase_ = Phase::Over;
        selection_.inputEnabled = false;
        if (twoPlayers_) {
            result_ = resultFor(outcome.winner());
            announce(ResultPicture::HumanWon, winnerMessage(outcome.winner()), false);
            return true;
        }
        if (outcome.winner() == humanSide_)
            announceHumanWin();
        else
            announceComputerWin();
        return true;
    }
    DrawReason draw = draws_.afterMove(move, mover, board_);
    if (draw == DrawReason::None) return false;
    phase_ = Phase::Over;
    result_ = "1/2-1/2";
    selection_.inputEnabled = false;
    host_.redraw();
    host_.stopMelody();
    host_.playSound(SND_WIN_LOSE);
    showMessage(drawMessage(draw));
    refreshProtocol();
    return true;
}

void Game::reportComputerBlocked() {
    host_.playSound(SND_PAT);
    showMessage("Мне некуда ходить");
    ++blockedStreak_;
}

void Game::endWithNoWinner(const std::string& message) {
    phase_ = Phase::Over;
    result_ = "1/2-1/2";
    selection_.inputEnabled = false;
    selection_.hasSelection = false;
    selection_.canStartMove = false;
    showMessage(message);
}

// The house rules take the human's winning move back; the official rules
// let every move stand.
void Game::announceComputerWin() {
    announce(ResultPicture::ComputerWon, "Я победил.",
             rules_.variant == GAME_GIVEAWAY && !rules_.blockedSideLoses);
}

void Game::announceHumanWin() {
    announce(ResultPicture::HumanWon, "Вы победили.",
             rules_.variant == GAME_STANDARD && !rules_.blockedSideLoses);
}

void Game::announce(ResultPicture picture, const std::string& message, bool takeBack) {
    if (!twoPlayers_)
        result_ =
            resultFor(picture == ResultPicture::HumanWon ? humanSide_ : otherSide(humanSide_));
    // A win under the official rules has already ended the game.
    if (!isOver()) phase_ = Phase::Decided;
    resultShowing_ = true;
    host_.redraw();
    host_.stopMelody();
    host_.playSound(SND_WIN_LOSE);
    if (showFinal != 0 && animStep >= 0) host_.fadeResult(picture, animStep);
    showMessage(message);
    resultShowing_ = false;
    // Only the human's own move can be taken back, and only when the
    // history holds it.
    if (takeBack && !humanMoveUnrecorded_ && moveList_.current() >= 0) {
        undoMove(board_, *moveList_.entry(moveList_.current()));
        moveList_.truncate(moveList_.current());
        selection_.inputEnabled = true;
    }
    refreshProtocol();
}

}  // namespace shashki
