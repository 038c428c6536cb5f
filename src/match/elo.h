#pragma once
// What a match result says about the strength of player A against B: the
// score fraction and the Elo difference that the logistic rating model gives
// it, with a 95 % interval from the spread of the single game scores.

#include <cstdint>

namespace shashki::match {

struct Tally {
    int64_t wins = 0;  // of player A
    int64_t draws = 0;
    int64_t losses = 0;
    int64_t games() const { return wins + draws + losses; }
    // A win counts 1, a draw 1/2; 0 for an empty tally.
    double score() const;
};

// Elo difference at which the logistic model expects `score` (0..1):
// -400 log10(1/score - 1); -infinity at 0, +infinity at 1.
double eloFromScore(double score);

struct EloEstimate {
    double elo = 0;
    double low = 0;   // 95 % interval; infinite where the score interval
    double high = 0;  // reaches 0 or 1
};

// The estimate for a tally with at least one game. The interval is the
// normal approximation of the mean game score (mean +- 1.96 standard
// errors, the spread taken from the games themselves) mapped through
// eloFromScore. A tally of only wins (only losses, only draws) has no
// spread, so its interval is the point itself.
EloEstimate estimateElo(const Tally& tally);

}  // namespace shashki::match
