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
// is asked for.
void listMoves(const Board& board, CMoves& list, int side);
void listMoves(const Board& board, CMoves& list, int side, RuleSet rules,
               Paths paths = Paths::Distinct);

// Forgets the list's old entries, then lists every hop of `side`, squares
// column by column and row by row; only captures if any capture exists.
void generateForSide(const Board& board, CMoves& list, int side);
// Appends the hops of the piece on (col, row), then applies the capture rule
// to the whole list.
void generateForPiece(const Board& board, CMoves& list, int col, int row);

void generateUpperMan(const Board& board, CMoves& list, int col, int row);
void generateLowerMan(const Board& board, CMoves& list, int col, int row);
void generateUpperKing(const Board& board, CMoves& list, int col, int row);
void generateLowerKing(const Board& board, CMoves& list, int col, int row);

// Builds one hop of the piece `code` and works out from the board what it
// captures, whether it promotes and what it scores.
MovePtr createMove(const Board& board, int fromCol, int fromRow, int toCol, int toRow, int code);

}  // namespace shashki
