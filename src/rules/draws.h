#pragma once
// The draws of the official rules, watched move by move. The rules of
// Russian draughts declare a game drawn when
//  - the same position has stood three times with the same side to move;
//  - for 15 moves in a row the players have moved only kings, neither
//    moving a man nor capturing (watched while both sides have kings);
//  - a side with three kings against a lone king has not taken it by its
//    15th move, counted from when that balance of forces arose;
//  - in a position where both sides have kings the balance of forces has
//    not changed (no capture, no man crowned) for 30 moves with four or five
//    pieces on the board, or for 60 moves with six or seven.
// A "move" in these counts is one move of each side, so 15 moves are 30
// single moves (plies); the three-kings count is of the stronger side's own
// moves.

#include <vector>

#include "rules/board.h"
#include "rules/move.h"

namespace shashki {

enum class DrawReason { None, Repetition, KingMovesOnly, ThreeKingsAgainstOne, KingEnding };

class DrawWatch {
  public:
    static constexpr int KING_MOVES_PLIES = 30;
    static constexpr int THREE_KINGS_MOVES = 15;
    static constexpr int SMALL_ENDING_PLIES = 60;   // four or five pieces
    static constexpr int LARGE_ENDING_PLIES = 120;  // six or seven pieces

    // Starts watching from `board` with `sideToMove` to move; nothing before
    // it counts.
    void reset(const Board& board, int sideToMove);
    // After `mover` has made `move`, leaving `after`: the draw that the move
    // completes, if any.
    DrawReason afterMove(const CMove& move, int mover, const Board& after);

  private:
    struct Seen {
        Board board;
        int side;
    };
    // Positions since the last capture or man move: none before can recur.
    std::vector<Seen> seen_;
    int kingOnlyPlies_ = 0;
    int balancePlies_ = 0;
    int strongerMoves_ = 0;
};

// The text the game announces for a draw.
const char* drawMessage(DrawReason reason);

}  // namespace shashki
