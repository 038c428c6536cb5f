#pragma once
// A game as the review sees it: the positions it passed through, each with
// its side to move and rules, and its moves named by their squares, as the
// Master names them.

#include <string>
#include <vector>

#include "master/engine.h"
#include "pdn/fen.h"
#include "rules/move.h"

namespace shashki::review {

using Path = std::vector<int>;  // cell indices: the start square, then each landing square

struct GameLine {
    // Before each move, and after the last: one more than `moves`.
    std::vector<master::Position> positions;
    std::vector<Path> moves;

    bool whiteMoves(size_t move) const { return positions[move].sideToMove == SIDE_LOWER; }
};

// The line of a game that starts at `start` and plays `moves` (complete
// moves, as a history or a replayed file holds them) under `rules`;
// `sideAfter` is the side to move after the last move (the other side,
// unless it has to pass).
GameLine lineOf(const pdn::Position& start, const std::vector<const CMove*>& moves,
                const Rules& rules, int sideAfter);

Path pathOf(const CMove& move);

// Who moves after `mover` has moved to `board`: the other side, unless,
// under the house rules, it still has pieces but no move and passes its
// turn back.
int sideAfterMove(const Board& board, int mover, const Rules& rules);

// The line of a history: its start position and every entry.
GameLine lineOfHistory(const Board& start, int startSide, const std::vector<const CMove*>& moves,
                       const Rules& rules);

// The moves of `line`, played from `position`, in the Master's notation
// ("c3-d4 f6:d4"); it stops at the first move that is not legal there.
std::string lineText(const master::Position& position, const std::vector<Path>& line);

}  // namespace shashki::review
