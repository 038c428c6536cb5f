#pragma once
// Reading the games of a PDN text. Only the syntax is checked here: tags,
// move numbers, moves written as squares, comments, variations, NAGs and
// results. A game with a syntax error is reported with the move number and
// the text where reading stopped, and reading goes on with the next game.
//
// Variations are read into the game's tree (pdn.h) as the main line is,
// nested at most 32 deep: a deeper one is an error, "variations nested too
// deeply". A variation comes after a move and holds at least one move; its
// comments before its first move are that move's leading comments. A result
// written just before a variation's ')' is passed over, since a line holds
// none. A variation left open is an error named at its '(': at the end of
// the text, at a result, or at the next game's tags, which then start the
// next game.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pdn/pdn.h"

namespace shashki::pdn {

// Why a game could not be read or replayed: the number of the move in the
// file's numbering (0 before the first move), the text concerned and the
// reason.
struct GameError {
    int moveNumber = 0;
    std::string text;
    std::string reason;
};

struct ReadGame {
    PdnGame game;                    // what was read up to the error
    std::optional<GameError> error;  // set when the game's syntax is broken
};

std::vector<ReadGame> readPdn(std::string_view text);

// True when `text` has the form of a move: two or more squares, each a
// letter a..h with a digit 1..8 or a number 1..32, joined by '-', ':', 'x'
// or 'X', or by '+' as in the game's own notation ("C3+E5"); a result such as
// "1-1" is not a move, whatever its form.
bool looksLikeMove(std::string_view text);

}  // namespace shashki::pdn
