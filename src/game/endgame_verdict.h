#pragma once
// What the endgame tables say of a position, in the words the hint and the
// analysis show: «выигрыш за 5 ходов», «ничья», «проигрыш за 3 хода» for
// the side to move.

#include <optional>
#include <string>

#include "egtb/tables.h"
#include "rules/board.h"

namespace shashki {

// The tables' verdict on `board` with `sideToMove` to move, when they know
// it (no tables, too many pieces, a side without a piece: nothing).
std::optional<egtb::Verdict> tablesVerdict(const egtb::TableSet* tables, const Board& board,
                                           int sideToMove);

// «выигрыш за N ходов» / «ничья» / «проигрыш за N ходов», N counting the
// winner's moves to the end of the game with perfect play, as the review
// counts a forced result.
std::string verdictWords(const egtb::Verdict& verdict);

// «ход», «хода» or «ходов», as Russian counts `count` moves.
std::string movesWord(int count);

}  // namespace shashki
