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

// The position the history starts from: `board` with the entries from
// `current` down to the first taken back.
Board historyStart(const Board& board, const CMoveList& list);

// True when the history's start (historyStart) is a position play may start
// from (rules/possible.h: checked before anything is replayed) and every
// hop of every entry, replayed forward in order, is one the rules let the
// side of the moving piece play there (with the same capture and promotion),
// the replay reproduces `board` after the entry `current`, and the entries
// after it replay legally too.
//
// The mover of each step is the side of the piece that moves, not a strict
// alternation, because the game itself records histories that are not: the
// computer moves again while the human is blocked (and such moves may be
// joined into one entry), and a game saved in the middle of a capture holds
// the hops made so far, after which the same side starts a new move. Under
// the house rules every hop is checked on its own, as the game makes them;
// under the official rules whole moves are matched (a capture's later hops
// depend on the taken pieces that still stand), except for the hops of an
// unfinished capture that end an entry.
// The variant is that of `rules`.
bool historyFitsBoard(const Board& board, const CMoveList& list, const Rules& rules);

}  // namespace shashki
