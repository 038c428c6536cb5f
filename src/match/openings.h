#pragma once
// Match openings: short sequences of moves from the start position, lower
// side first, written in the game's notation ("C3:D4 F6:E5 G3:F4"). Every
// opening is played twice in a match, once with each player on each side.

#include <iosfwd>
#include <string>
#include <vector>

#include "match/game.h"

namespace shashki::match {

using Opening = std::vector<std::string>;

// The position after the opening's moves from the start; throws
// std::invalid_argument naming the first move that is not legal there.
Position playOpening(const Opening& opening, const GameSetup& setup);

// The built-in set: every three-ply start in which no piece is captured
// and after which the side to move has no capture, and which a level-5
// search of the side to move (six plies, the variant's material scoring)
// finds even. Sorted by their text.
std::vector<Opening> builtinOpenings(const GameSetup& setup);

// One opening per line, moves separated by blanks; blank lines and lines
// starting with '#' are skipped. Every opening is checked against the
// rules; throws std::invalid_argument with the line number otherwise, or
// when the file holds no opening.
std::vector<Opening> readOpenings(std::istream& in, const GameSetup& setup);

std::string openingText(const Opening& opening);

}  // namespace shashki::match
