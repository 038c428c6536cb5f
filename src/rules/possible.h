#pragma once
// Whether a position can stand on the board when play starts from it: the
// one rule behind the position editor, FEN and PDN set-ups, the command
// line's --board and the start of a saved game's history, so that no route
// into the game accepts a position another one refuses.
//
// A position is refused when a cell holds an unknown code, a light square
// holds anything but CELL_LIGHT or a dark one holds it, a man stands on its
// own promotion row (it would have become a king there), a side has more
// than twelve pieces, or a side has no piece at all. The last one is a game
// already decided before its first move (both variants end when a side has
// lost its last piece), so there is nothing to play, replay or search from
// it; positions reached by play that end that way are not set-ups and are
// not checked here.

#include <optional>

#include "rules/board.h"

namespace shashki {

struct PositionFault {
    enum class Kind {
        UnknownCode,         // a cell code outside 0..5, at (col, row)
        PieceOnLightSquare,  // at (col, row)
        DarkMarkedLight,     // a dark square holding CELL_LIGHT, at (col, row)
        ManOnPromotionRow,   // a man of `side` on its own last row, at (col, row)
        TooManyPieces,       // `side` has `count` pieces, more than twelve
        NoPieces,            // `side` has no piece
    };
    Kind kind = Kind::UnknownCode;
    int col = -1;
    int row = -1;
    int side = SIDE_NONE;
    int count = 0;
};

constexpr int MAX_PIECES_PER_SIDE = 12;

// The first fault found: the squares from a8 column by column (the order of
// the board's index), then the lower side's count before the upper side's.
std::optional<PositionFault> positionFault(const Board& board);

}  // namespace shashki
