#pragma once
// Whether a history belongs to the board it was saved with. A saved game is
// outside input: its hop records may each be well formed and still describe
// a game that never happened (a man moved onto a light square by stepping
// back, a piece conjured or lost). Such a file must not reach the game.

#include "record/move_list.h"
#include "rules/board.h"
#include "rules/move.h"
#include "rules/rules.h"

namespace shashki {

// True when taking back the entries from `current` down to the first, from
// `board`, gives a position of at most twelve pieces a side from which every
// hop of every entry, replayed forward in order, is one the rules let the
// side of the moving piece play there (with the same capture and promotion),
// the replay reproduces `board` after the entry `current`, and the entries
// after it replay legally too.
//
// Hops are checked one by one, not move by move, because the game itself
// records histories that are not strictly alternating whole moves: the
// computer moves again while the human is blocked (and such moves may be
// joined into one entry), and a game saved in the middle of a capture holds
// the hops made so far, after which the same side starts a new move.
bool historyFitsBoard(const Board& board, const CMoveList& list, GameType variant,
                      RuleSet rules = RuleSet::House);

}  // namespace shashki
