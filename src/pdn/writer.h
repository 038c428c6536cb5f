#pragma once
// Writing games as PDN, and building the PDN form of a game's history.

#include <string>
#include <vector>

#include "pdn/fen.h"
#include "pdn/pdn.h"
#include "rules/move.h"
#include "rules/rules.h"

namespace shashki::pdn {

// The text of one game: its tags, a blank line, the movetext wrapped at 79
// columns, the result, and a blank line. Variations are written in brackets
// after their move, nested as in the tree; comments in braces, or after ';'
// to the end of the line when they hold a '}'.
// Reading it back gives the same game, and writing that again the same
// text. Variations without moves are left out, and a move's leading
// comments read back as the game's comments on the main line and as the
// previous move's comments anywhere but a line's start.
std::string writeGame(const PdnGame& game);
std::string writeGames(const std::vector<PdnGame>& games);

// A move in the notation of Russian draughts literature: lower case, '-'
// for a quiet move and ':' between the squares of a capture ("c3:e5:g3").
std::string standardNotation(const CMove& move);
// The same with the squares as numbers 1..32 ("10-14", "10:19:28").
std::string numericNotation(const CMove& move);

// What a game needs besides its moves to be written.
struct GameInfo {
    std::vector<Tag> tags;  // Event, Site, White, Black, ... in order
    // The rule set and variant it was played under, and the coefficients
    // its moves' scores are checked against.
    Rules rules;
    std::string result = "*";
    bool numericSquares = false;  // moves and FEN in numbers 1..32
};

// The PDN form of a history starting at `start`: the tags of `info`, then
// GameType, Rules, Variant (giveaway only), SetUp and FEN when the game does
// not begin at the start position with White to move, and Result. A move
// whose first hop does not carry the score the rules give it gets a
// "[%score S]" comment.
PdnGame gameFromHistory(const Position& start, const std::vector<const CMove*>& moves,
                        const GameInfo& info);

}  // namespace shashki::pdn
