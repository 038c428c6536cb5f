// Stepping the board back and forward through the history, animated hop by
// hop. "Ход назад" and "Ход вперед" step two entries, one move of each side;
// the half-move steps one entry, after which the turn is whoever's it is in
// the position shown.

#include <algorithm>
#include <vector>

#include "game/game.h"
#include "rules/make.h"
#include "sound/sound_ids.h"

namespace shashki {

void Game::navigate(bool backward, bool toEnd) {
    if (analysis_.active()) {
        // The moves of the variation shown, not the game's.
        if (toEnd)
            analysis_.select(analysis_.currentVariation(), backward ? 0 : 1000);
        else if (backward)
            analysis_.stepBack();
        else
            analysis_.stepForward();
        return;
    }
    int current = moveList_.current();
    const Steps steps = toEnd ? Steps::Jump : Steps::Slide;
    if (backward)
        navigateTo(toEnd ? -1 : std::max(current - 2, -1), true, steps);
    else
        navigateTo(toEnd ? moveList_.count() - 1 : std::min(current + 2, moveList_.count() - 1),
                   false, steps);
}

void Game::stepHalf(bool backward) {
    if (analysis_.active()) return backward ? analysis_.stepBack() : analysis_.stepForward();
    const int current = moveList_.current();
    if (backward)
        navigateTo(std::max(current - 1, -1), true, Steps::Half);
    else
        navigateTo(std::min(current + 1, moveList_.count() - 1), false, Steps::Half);
}

bool Game::letComputerMove() {
    if (!computerWaits_) return false;
    computerWaits_ = false;
    playOn();
    refreshProtocol();
    return true;
}

void Game::goToLine(int line) {
    ProtocolView view = protocolLines();
    if (line < 0 || line >= static_cast<int>(view.lineEntries.size())) return;
    goToEntry(view.lineEntries[line]);
}

void Game::goToEntry(int entry) {
    if (entry < -1 || entry >= moveList_.count()) return;
    // Analysis moves to that position; the game stays where it is.
    if (analysis_.active()) return analysis_.enterAt(entry);
    // Any entry may be picked, so the turn follows the position as after a
    // half-move.
    navigateTo(entry, entry < moveList_.current(), Steps::JumpAnywhere);
}

// Makes `target` (-1 .. count - 1) the current entry, hop by hop; a step
// backwards is refused during a multiple capture.
void Game::navigateTo(int target, bool backward, Steps steps) {
    computer_.abandon();
    int current = moveList_.current();
    // The whole-move commands and the jumps to an end go back only when a
    // move may start; reading by half-moves or from the record also goes
    // back through a finished game, and only a capture under way holds it.
    const bool reading = steps == Steps::Half || steps == Steps::JumpAnywhere;
    if (backward && (reading ? captureInProgress() : !selection_.canStartMove)) {
        host_.playSound(SND_ERROR);
        return;
    }
    selection_.hasSelection = false;
    human_.hideMustCapture();
    const bool jump = steps == Steps::Jump || steps == Steps::JumpAnywhere;
    const int animate = jump && instantJumps ? 0 : animStep;
    int first = backward ? current : current + 1;
    int last = backward ? target + 1 : target;
    if (backward) {
        for (int i = first; i >= last && i >= 0; --i) {
            moveList_.setCurrent(moveList_.current() - 1);
            host_.loopMelody();
            const CMove& entry = *moveList_.entry(i);
            if (animate == 0) {
                undoMove(board_, entry);
                continue;
            }
            std::vector<const CMove*> hops;
            for (const CMove* hop = &entry; hop; hop = hop->next.get()) hops.push_back(hop);
            for (auto it = hops.rbegin(); it != hops.rend(); ++it) {
                host_.animateHopBack(**it, board_, animStep);
                undoHop(board_, **it);
            }
        }
    } else {
        for (int i = first; i <= last && i < moveList_.count(); ++i) {
            moveList_.setCurrent(moveList_.current() + 1);
            host_.loopMelody();
            const CMove& entry = *moveList_.entry(i);
            if (animate == 0) {
                doMove(board_, entry);
                continue;
            }
            for (const CMove* hop = &entry; hop; hop = hop->next.get()) {
                host_.animateHop(*hop, board_, animStep);
                doHop(board_, *hop);
            }
        }
    }
    // Between two people the side to move is whoever's turn it is in the
    // position shown.
    if (twoPlayers_)
        sideToMove_ = sideToMoveInHistory();
    else if (steps == Steps::Half || steps == Steps::JumpAnywhere || computerWaits_)
        followTurnOfPosition();
    // Positions stepped over are not known to have stood in this game, so
    // the draw counts start again from here.
    draws_.reset(board_, sideToMove_);
    refreshProtocol();
}

// Against the computer, after a half-move the side to move in the position
// shown moves next. When that is the computer, it does not start thinking
// on its own (the player is reading the game): it waits for "Ходи!" or
// another step, and the board takes no clicks meanwhile. A finished game
// is only read.
void Game::followTurnOfPosition() {
    if (phase_ != Phase::HumanToMove) return;
    sideToMove_ = sideToMoveInHistory();
    computerWaits_ = sideToMove_ != humanSide_;
    selection_.inputEnabled = !computerWaits_;
    selection_.canStartMove = true;
}

void Game::stepBack() { navigate(true, false); }
void Game::stepForward() { navigate(false, false); }
void Game::goToStart() { navigate(true, true); }
void Game::goToEnd() { navigate(false, true); }

}  // namespace shashki
