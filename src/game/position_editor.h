#pragma once
// The position editor ("Игра → Расстановка") works on the game's own board
// while the game is in set-up. A click on a dark square cycles its piece:
// empty, white man, white king, black man, black king, empty. White (ivory)
// is the lower side. Opening the editor and playing from its position are
// the game's (Game::toggleSetup, Game::finishSetup).

#include <optional>
#include <string>

#include "game/board_input.h"
#include "game/game_model.h"
#include "game/host.h"

namespace shashki {

class PositionEditor {
  public:
    // `board` and `side` are the game's board and the side to move in set-up.
    PositionEditor(const GameModel& game, Board& board, int& side, GameHost& host)
        : game_(game), board_(board), side_(side), host_(host) {}

    ClickResult click(std::optional<Square> square);
    // Each does nothing outside set-up.
    void clear();
    void startPosition();
    void setSideToMove(int side);

    // Why the position cannot be played, in the player's words; nothing
    // when it can.
    static std::optional<std::string> problem(const Board& board);

  private:
    const GameModel& game_;
    Board& board_;
    int& side_;
    GameHost& host_;
};

}  // namespace shashki
