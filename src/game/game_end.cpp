/*
 * Ends a game by changing its phase, result and input state and then telling the player through
 * the host. Wins pass through announce, which shows the picture and message and may take the last
 * move back; draws are handled where they are found. Callers that end the game for good set
 * Phase::Over before calling announce, because it marks any other game as merely Decided. The
 * protocol is refreshed last, once the result and history are settled.
 */
#include "game/game_end.h"

#include "game/game.h"
#include "rules/make.h"
#include "rules/outcome.h"
#include "sound/sound_ids.h"

namespace shashki {

// The move must already be on the board, since the outcome is judged for the side that moves next.
// A win is tested first, so a winning move never reaches the draw rules.
bool GameEnd::officialMoveEnds(int mover, const CMove& move) {
    // The official rules let nobody pass: a reply side with no pieces, or
    // with every piece blocked, has lost Russian draughts and won giveaway.
    const Outcome outcome = outcomeOf(game_.board_, otherSide(mover), game_.rules_);
    if (outcome.isWin()) {
        game_.phase_ = Phase::Over;
        game_.selection_.inputEnabled = false;
        if (game_.twoPlayers_) {
            // Between two people announce leaves the result alone, so it has to be set here.
            // Either winner gets the HumanWon picture, and the message names the side.
            game_.result_ = GameModel::resultFor(outcome.winner());
            announce(ResultPicture::HumanWon, winnerMessage(outcome.winner()), false);
            return true;
        }
        if (outcome.winner() == game_.humanSide_)
            announceHumanWin();
        else
            announceComputerWin();
        return true;
    }
    // This hands the move to the draw rules even when no draw results, so it should run once for
    // each completed move.
    DrawReason draw = game_.draws_.afterMove(move, mover, game_.board_);
    if (draw == DrawReason::None) return false;
    game_.phase_ = Phase::Over;
    game_.result_ = "1/2-1/2";
    game_.selection_.inputEnabled = false;
    host_.redraw();
    host_.stopMelody();
    host_.playSound(SND_WIN_LOSE);
    game_.showMessage(drawMessage(draw));
    game_.refreshProtocol();
    return true;
}

// Changes state and shows the message only. Unlike a draw in endOffBoard, it neither redraws,
// plays a sound nor refreshes the protocol.
void GameEnd::endWithNoWinner(const std::string& message) {
    game_.phase_ = Phase::Over;
    game_.result_ = "1/2-1/2";
    game_.selection_.inputEnabled = false;
    game_.selection_.hasSelection = false;
    game_.selection_.canStartMove = false;
    game_.showMessage(message);
}

void GameEnd::endOffBoard(int winner, const std::string& message) {
    // This can come in the middle of a turn, so the search and any move being entered are dropped
    // before the game is closed.
    game_.computer_.stopThinking();
    game_.human_.forgetMove();
    game_.phase_ = Phase::Over;
    game_.selection_.inputEnabled = false;
    game_.selection_.hasSelection = false;
    game_.selection_.canStartMove = false;
    if (winner == 0) {
        game_.result_ = "1/2-1/2";
        host_.redraw();
        host_.stopMelody();
        host_.playSound(SND_WIN_LOSE);
        game_.showMessage(message);
        game_.refreshProtocol();
        return;
    }
    game_.result_ = GameModel::resultFor(winner);
    const bool humanWon = game_.twoPlayers_ || winner == game_.humanSide_;
    announce(humanWon ? ResultPicture::HumanWon : ResultPicture::ComputerWon, message, false);
}

void GameEnd::announceComputerWin() {
    // The last argument allows a take-back. Here it needs giveaway, in announceHumanWin the
    // standard game, and in both cases rules where a blocked side does not lose.
    announce(ResultPicture::ComputerWon, "Я победил.",
             game_.rules_.variant == GAME_GIVEAWAY && !game_.rules_.blockedSideLoses);
}

void GameEnd::announceHumanWin() {
    announce(ResultPicture::HumanWon, "Вы победили.",
             game_.rules_.variant == GAME_STANDARD && !game_.rules_.blockedSideLoses);
}

void GameEnd::announce(ResultPicture picture, const std::string& message, bool takeBack) {
    if (!game_.twoPlayers_)
        game_.result_ = GameModel::resultFor(
            picture == ResultPicture::HumanWon ? game_.humanSide_ : otherSide(game_.humanSide_));
    // A win under the official rules has already ended the game.
    if (!game_.isOver()) game_.phase_ = Phase::Decided;
    // Stays set through the redraw, the fade and the message, so that drawing during any of them
    // can see that the result is up.
    resultShowing_ = true;
    host_.redraw();
    host_.stopMelody();
    host_.playSound(SND_WIN_LOSE);
    if (game_.showFinal != 0 && game_.animStep >= 0) host_.fadeResult(picture, game_.animStep);
    game_.showMessage(message);
    resultShowing_ = false;
    // Only the human's own move can be taken back, and only when the
    // history holds it.
    if (takeBack && !game_.human_.moveUnrecorded() && game_.moveList_.current() >= 0) {
        // The undo needs the entry, so it comes before the truncation that removes it. Input is
        // then enabled again, because the human is back at the point before that move.
        undoMove(game_.board_, *game_.moveList_.entry(game_.moveList_.current()));
        game_.moveList_.truncate(game_.moveList_.current());
        game_.selection_.inputEnabled = true;
    }
    game_.refreshProtocol();
}

std::string GameEnd::winnerMessage(int winner) {
    return std::string("Победили ") + (winner == SIDE_LOWER ? "белые" : "красные") + ".";
}

}  // namespace shashki
