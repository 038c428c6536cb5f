#pragma once
// The players a match can pit against each other: the game's own levels
// 1..8, exactly as the computer's turn chooses (search, then the random
// tie-break from the game's generator), and the Master engine with a time
// or a depth per move.

#include <memory>
#include <optional>
#include <string>

#include "match/game.h"

namespace shashki::match {

struct PlayerChoice {
    enum class Kind { Level, MasterTime, MasterDepth };
    Kind kind = Kind::Level;
    int level = 4;         // Kind::Level: 1..8
    double seconds = 1;    // Kind::MasterTime: per move, > 0
    int depth = 1;         // Kind::MasterDepth: 1..64
    std::string text;      // as written
};

// "level1".."level8", "master:SECONDS" (e.g. "master:1", "master:0.25") or
// "master:dDEPTH" (e.g. "master:d12"); nothing for anything else.
std::optional<PlayerChoice> parsePlayer(const std::string& text);

// A fresh player for one worker; it may be reused game after game.
std::unique_ptr<Player> makePlayer(const PlayerChoice& choice, const GameSetup& setup);

}  // namespace shashki::match
