#pragma once
// What a table says of a position: won, drawn or lost for the side to move,
// and in how many plies the game ends with perfect play (the winner's
// shortest way, the loser's longest). A game ends when the side to move has
// no piece, or, under the official rules, no move; under the house rules a
// blocked side passes, and the pass counts as a ply.
//
// On disk a verdict is one byte. The distance of a win always has the same
// parity in a variant (odd in Russian draughts, where the side left without
// a move has lost at 0 plies; even in giveaway, where it has won), and so
// has that of a loss, so the byte keeps half the distance: 0 a draw,
// 1..127 a win, 128..255 a loss.

#include <cstdint>
#include <optional>
#include <string>

#include "rules/rules.h"

namespace shashki::egtb {

enum class Result { Loss = -1, Draw = 0, Win = 1 };

struct Verdict {
    Result result = Result::Draw;
    int plies = 0;  // 0 for a draw

    bool operator==(const Verdict&) const = default;
    // What it is for the other side, one ply earlier: a loss in N is a win
    // in N + 1 for the side that moved into it.
    Verdict before() const {
        if (result == Result::Draw) return {};
        return {result == Result::Win ? Result::Loss : Result::Win, plies + 1};
    }
};

// "win N", "draw" or "loss N".
std::string verdictText(const Verdict& verdict);

// Whether the variant's distances of wins are odd.
constexpr bool winsAreOdd(GameType variant) { return variant == GAME_STANDARD; }

// The byte of a verdict; nothing when the distance cannot be kept (a
// distance of the wrong parity, or beyond 253 plies).
std::optional<uint8_t> encode(const Verdict& verdict, GameType variant);
Verdict decode(uint8_t byte, GameType variant);

}  // namespace shashki::egtb
