#pragma once
// The position editor ("Игра → Расстановка") works on the game's own board
// while the game is in set-up. A click on a dark square cycles its piece:
// empty, white man, white king, black man, black king, empty. White (ivory)
// is the lower side. A piece picked from the palette (setPiece) is put
// instead, and a click on that very piece empties its square again. Opening
// the editor puts the game in set-up; closing it plays on from the position
// made.

#include <optional>
#include <string>

#include "game/board_input.h"
#include "game/host.h"

namespace shashki {

class Game;

class PositionEditor {
  public:
    PositionEditor(Game& game, GameHost& host) : game_(game), host_(host) {}

    // Opens the editor on the position shown, or closes it as finish().
    void toggle();
    // Closes the editor and starts the game from its position (the
    // computer moves first when its side is to move); false, with the
    // reason shown, when the position is impossible.
    bool finish();
    ClickResult click(std::optional<Square> square);
    // Empties a dark square (a right click); refused like click() elsewhere.
    ClickResult emptySquare(std::optional<Square> square);
    // The piece a click puts (a cell code: MAN_LOWER .. KING_UPPER, or
    // CELL_EMPTY), or none to cycle through the pieces. It stays picked
    // while the editor is closed and opened again; other codes are ignored.
    void setPiece(std::optional<int> code);
    std::optional<int> piece() const { return piece_; }
    // Each does nothing outside set-up.
    void clear();
    void startPosition();
    void setSideToMove(int side);

    // Why the position cannot be played, in the player's words; nothing
    // when it can.
    static std::optional<std::string> problem(const Board& board);

  private:
    Game& game_;
    GameHost& host_;
    std::optional<int> piece_;

    // The square's cell when `square` is a dark square of the board (the
    // error sound otherwise).
    int32_t* darkCell(std::optional<Square> square);
};

}  // namespace shashki
