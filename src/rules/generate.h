#pragma once
// Single-hop move generation. The listing order is behaviour: the tie-break of
// CMoves::best and the first match of CMoves::find depend on it.

#include "rules/board.h"
#include "rules/move.h"
#include "rules/official.h"
#include "rules/rules.h"

namespace shashki {

// The complete legal moves of `side`: under the house rules the single hops
// of generateForSide extended into capture chains; under the official rules
// generateOfficial, with paths merged into distinct moves unless every path
// is asked for. Every hop scores by the rules' coefficients.
void listMoves(const Board& board, CMoves& list, int side, const Rules& rules,
               Paths paths = Paths::Distinct);

// The single hops of the house generation, whatever rule set `rules` names
// (the official moves are whole chains: see generateOfficial); `rules` gives
// the scores. Forgets the list's old entries, then lists every hop of
// `side`, squares column by column and row by row; only captures if any
// capture exists.
void generateForSide(const Board& board, CMoves& list, int side, const Rules& rules);
// Appends the hops of the piece on (col, row), then applies the capture rule
// to the whole list.
void generateForPiece(const Board& board, CMoves& list, int col, int row, const Rules& rules);

void generateUpperMan(const Board& board, CMoves& list, int col, int row, const Rules& rules);
void generateLowerMan(const Board& board, CMoves& list, int col, int row, const Rules& rules);
void generateUpperKing(const Board& board, CMoves& list, int col, int row, const Rules& rules);
void generateLowerKing(const Board& board, CMoves& list, int col, int row, const Rules& rules);

// Builds one hop of the piece `code` and works out from the board what it
// captures, whether it promotes and what it scores under `rules`.
MovePtr createMove(const Board& board, int fromCol, int fromRow, int toCol, int toRow, int code,
                   const Rules& rules);

}  // namespace shashki
