#pragma once
// How a game ends: a complete move under the official rules that leaves the
// other side without a move or meets a draw rule, a win announced (with the
// house rules' take-back of the human's winning move), and a game called
// off without a winner. Part of Game: it changes the game's data directly.

#include <string>

#include "game/host.h"
#include "rules/board.h"

namespace shashki {

class Game;

class GameEnd {
  public:
    GameEnd(Game& game, GameHost& host) : game_(game), host_(host) {}

    // After a complete move of `mover` under the official rules: a side left
    // without a move loses (wins, in giveaway), or a draw rule ends the game.
    // True when the game is over.
    bool officialMoveEnds(int mover, const CMove& move);
    // The house rules take the human's winning move back; the official
    // rules let every move stand.
    void announceComputerWin();
    void announceHumanWin();
    void announce(ResultPicture picture, const std::string& message, bool takeBack);
    void endWithNoWinner(const std::string& message);
    // A game ended off the board (a flag fallen, a resignation): `winner`
    // has won, or nobody (0: a draw agreed), told with `message`. Nothing
    // is taken back.
    void endOffBoard(int winner, const std::string& message);
    // The end-of-game message between two people: "Победили белые." or
    // "Победили красные."
    static std::string winnerMessage(int winner);
    // The result picture is being shown: the board shows no marks.
    bool resultShowing() const { return resultShowing_; }

  private:
    Game& game_;
    GameHost& host_;
    bool resultShowing_ = false;
};

}  // namespace shashki
