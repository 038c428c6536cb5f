#pragma once
// Fitting the evaluation's weights to game results, the way Texel tuning
// does: a position's expected score for the side to move is read from its
// evaluation through a logistic curve, 1 / (1 + exp(-scale * eval)); the
// scale is fitted first with the weights the fit starts from, then the
// weights one at a time, each moved up or down while the mean squared
// difference between expected and actual scores falls. The scale stays as
// fitted, so a man keeps meaning what it meant: the tuned weights are in
// the same unit as the hand-set ones.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "evaltune/samples.h"
#include "master/eval_weights.h"
#include "rules/rules.h"

namespace shashki::evaltune {

// A weight the fit moves, by name.
struct Parameter {
    const char* name;
    int* value;
};

// The weights of `variant` that are fitted. Left as they are: the hunt of a
// lone king (those endings are few in games, and the endgame tables play
// them exactly), the kings' values in Russian draughts (fitted, the
// official king fell to 185: a king ahead there often ends in a draw by the
// official move counts, which the evaluation cannot see, and the Master
// that believed it lost to the hand-set one), and every term of the
// official, flying king (the Master with them fitted played worse under
// the official rules than with them hand-set; docs/engine.md has the
// matches).
std::vector<Parameter> fittedParameters(master::EvalWeights& weights, GameType variant);

// The mean squared difference between the results and the curve.
double meanError(const std::vector<Sample>& samples, GameType variant,
                 const master::EvalWeights& weights, double scale);

// The scale that fits `weights` best.
double fitScale(const std::vector<Sample>& samples, GameType variant,
                const master::EvalWeights& weights);

struct FitReport {
    int round = 0;
    double error = 0;
};

// The weights from `start` that fit the samples best at `scale`, found by
// coordinate descent with steps that halve down to 1; at most `rounds`
// passes over the weights. The weights named in `held` keep their starting
// values. `onRound` (may be empty) hears of every pass.
master::EvalWeights fitWeights(const std::vector<Sample>& samples, GameType variant,
                               const master::EvalWeights& start, double scale, int rounds,
                               const std::function<void(const FitReport&)>& onRound = {},
                               const std::set<std::string>& held = {});

// The fitted weights of `variant` as C++ designated initializers, to copy
// into master/eval_weights.h.
std::string weightsText(const master::EvalWeights& weights, GameType variant);

}  // namespace shashki::evaltune
