#pragma once
// A match: N games between players A and B from a set of openings, each
// opening played twice with the colours swapped, on one or more threads.
// Every game has its own generator state derived from the match seed and
// the game's number, so the games and their results do not depend on the
// number of threads or on which thread played them (players that think for
// a time rather than to a depth aside).

#include <cstdint>
#include <functional>
#include <vector>

#include "match/elo.h"
#include "match/game.h"
#include "match/openings.h"
#include "players/player.h"

namespace shashki::match {

struct MatchConfig {
    PlayerChoice a;
    PlayerChoice b;
    int games = 2;
    GameSetup setup;
    std::vector<Opening> openings;  // at least one
    int jobs = 1;                   // games played at the same time
    DrawRules draws;
    uint32_t seed = 1;
};

struct GameOutcome {
    int index = 0;         // 0-based game number
    int opening = 0;       // index into MatchConfig::openings
    bool aIsLower = true;  // A moved first
    GameRecord record;
    // 1, 1/2 or 0 for A.
    double scoreOfA() const;
};

// Game `index` of a match: which opening, which colours, which generator
// state. Games 2k and 2k+1 share an opening with the colours swapped; the
// openings are taken in an order that spreads a short match over the set.
int openingOfGame(int index, int openingCount);
uint32_t generatorOfGame(uint32_t seed, int index);

struct MatchResult {
    Tally tally;                     // from A's side
    std::vector<GameOutcome> games;  // in game order
};

// Plays the match; `onGame` (may be empty) hears of every finished game,
// one call at a time, with the tally so far.
MatchResult runMatch(const MatchConfig& config,
                     const std::function<void(const GameOutcome&, const Tally&)>& onGame = {});

}  // namespace shashki::match
