#pragma once
// The Master against itself, to a fixed depth, from openings of random
// moves: the games whose quiet positions the evaluation's weights are
// fitted to. Game i depends only on the seed and i, so a data set is made
// again exactly, whatever the number of threads.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "evaltune/samples.h"
#include "rules/board.h"
#include "rules/rules.h"

namespace shashki::evaltune {

struct SelfPlayConfig {
    Rules rules;          // with the variant
    int games = 1000;     //
    int depth = 6;        // the Master's depth on both sides
    int randomPlies = 8;  // moves picked at random, any legal one, before the Master plays
    int jobs = 1;         // games played at the same time
    uint32_t seed = 1;
};

// The start, then `plies` moves picked at random among the legal ones, in
// the game's notation; a line that ends the game early is drawn again.
struct RandomOpening {
    std::vector<std::string> moves;
    Board board{};
    int sideToMove = SIDE_LOWER;
};
RandomOpening randomOpening(const Rules& rules, int plies, std::mt19937& rng);

// `count` distinct random openings of `plies` moves after which the side to
// move has no capture and which the Master, with the hand-set weights at
// depth 8, finds within a third of a man of even: openings for matches
// between versions of the evaluation, fairer than the built-in set where
// that set is small (24 in giveaway).
std::vector<std::vector<std::string>> evenOpenings(const Rules& rules, int count, int plies,
                                                   uint32_t seed);

// Plays the games; `onGame` hears of each game's quiet positions after the
// opening, labelled with the game's result, one call at a time.
void playSelfPlay(const SelfPlayConfig& config,
                  const std::function<void(int game, const std::vector<Sample>&)>& onGame);

}  // namespace shashki::evaltune
