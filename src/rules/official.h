#pragma once
// Complete moves under the official rules (see rules.h): long-range kings
// that may land anywhere beyond the piece they take, captured pieces staying
// on the board until the move is over, and a man crowned mid-capture going
// on as a king. Unlike the house generation, which lists single hops and
// extends them afterwards, this walks every capture path to its end at once:
// a later hop depends on the pieces taken before it, which still stand.

#include "rules/board.h"
#include "rules/move.h"
#include "rules/rules.h"

namespace shashki {

// Every path of a capture is a move of its own (for counting, as perft
// does), or paths with the same start, end and captured pieces are listed
// once (the moves a player can tell apart).
enum class Paths { Every, Distinct };

// Forgets the list's old entries and lists every complete move of `side`:
// pieces in square order (column by column, row by row), each piece's
// captures depth first (directions in the generators' order, landing squares
// nearest first). When any capture exists only captures are listed. Hops
// carry their captured piece, promotion flag and score (by the coefficients
// of `rules`) as the house hops do; made hop by hop with doHop they leave the
// position the whole move leaves.
void generateOfficial(const Board& board, CMoves& list, int side, const Rules& rules, Paths paths);

}  // namespace shashki
