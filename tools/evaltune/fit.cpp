/*
 * Measures how well a set of evaluation weights predicts game results, and searches for weights
 * that predict them better. Everything rests on meanError: fitScale minimises it over the curve's
 * scale, and fitWeights minimises it over the weights at that fixed scale. The weights are reached
 * through Parameter pointers into an EvalWeights, so a change through a pointer is seen by the
 * next meanError call on the same object. fittedParameters decides which weights take part, and
 * weightsText walks the same list to print them.
 */
#include "evaltune/fit.h"

#include <cmath>
#include <future>
#include <thread>

#include "master/eval.h"

namespace shashki::evaltune {

namespace {

// `rules` is a two-entry array indexed by the sample's `official` flag: house at 0, official at 1.
// The sum is left undivided so that meanError can add two parts before averaging.
double squaredError(const Sample* begin, const Sample* end, const Rules* rules,
                    const master::EvalWeights& weights, double scale) {
    double sum = 0;
    for (const Sample* s = begin; s != end; ++s) {
        const double value = master::evaluate(s->pos, rules[s->official], weights);
        // An evaluation of 0 expects 0.5, so a draw costs nothing there. With scale 0.01 and value
        // 100 the curve gives about 0.731, and a win then adds (1 - 0.731)^2, about 0.072.
        const double expected = 1 / (1 + std::exp(-scale * value));
        const double diff = s->halfPoints * 0.5 - expected;
        sum += diff * diff;
    }
    return sum;
}

}  // namespace

// The pointers lead into `weights`, which must outlive the list. The names double as designators
// in weightsText, and C++ takes designators in declaration order, so keep the entries in the order
// of the struct's fields.
std::vector<Parameter> fittedParameters(master::EvalWeights& weights, GameType variant) {
    if (variant == GAME_GIVEAWAY) {
        master::GiveawayWeights& w = weights.giveaway;
        return {{"man", &w.man},         {"king", &w.king},
                {"midRow", &w.midRow},   {"nearCrowning", &w.nearCrowning},
                {"backRow", &w.backRow}, {"centre", &w.centre}};
    }
    master::RussianWeights& w = weights.russian;
    return {{"advance", &w.advance},
            {"advancePerPhase", &w.advancePerPhase},
            {"centre", &w.centre},
            {"backGuard", &w.backGuard},
            {"runaway", &w.runaway},
            {"runawayPerRow", &w.runawayPerRow},
            {"nearCrowning", &w.nearCrowning},
            {"houseKing.mobility", &w.houseKing.mobility},
            {"houseKing.mainDiagonal", &w.houseKing.mainDiagonal},
            {"houseKing.doubleDiagonal", &w.houseKing.doubleDiagonal},
            {"tradeDown", &w.tradeDown}};
}

double meanError(const std::vector<Sample>& samples, GameType variant,
                 const master::EvalWeights& weights, double scale) {
    // Avoids dividing by zero below.
    if (samples.empty()) return 0;
    const Rules rules[2] = {Rules::of(RuleSet::House, variant),
                            Rules::of(RuleSet::Official, variant)};
    // Two halves at once: the fit asks this thousands of times.
    const Sample* first = samples.data();
    const Sample* middle = first + samples.size() / 2;
    const Sample* last = first + samples.size();
    // std::launch::async forces a second thread; the default policy could put the work off until
    // get(). Capturing by reference works because the future's destructor waits for the task, even
    // if the other half throws.
    auto upper = std::async(std::launch::async,
                            [&] { return squaredError(middle, last, rules, weights, scale); });
    const double lower = squaredError(first, middle, rules, weights, scale);
    // The halves are split and added the same way each time, so equal weights give an equal error
    // and fitWeights can compare errors strictly.
    return (lower + upper.get()) / static_cast<double>(samples.size());
}

double fitScale(const std::vector<Sample>& samples, GameType variant,
                const master::EvalWeights& weights) {
    // The error is smooth and has one minimum in the scale: a golden-section
    // search over its logarithm, wide enough for an evaluation that barely
    // tells the results apart as for one that tells them at a glance.
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    auto error = [&](double logScale) {
        return meanError(samples, variant, weights, std::exp(logScale));
    };
    // The bracket is about 11.5 wide in the logarithm and shrinks to 0.618 of itself a step, so 25
    // steps bring it under 1e-4: 27 error calls with the two before the loop.
    double low = std::log(1e-6), high = std::log(0.1);
    double a = high - ratio * (high - low), b = low + ratio * (high - low);
    double ea = error(a), eb = error(b);
    while (high - low > 1e-4) {
        if (ea < eb) {
            // The old inner point is reused, so a step costs one new error. On a bracket of 0 to 1
            // the points are 0.382 and 0.618; if the left one wins, the bracket ends at 0.618, `b`
            // becomes 0.382 and the new `a` is 0.236. `b` must take `a` before `a` is overwritten.
            high = b, b = a, eb = ea;
            a = high - ratio * (high - low);
            ea = error(a);
        } else {
            low = a, a = b, ea = eb;
            b = low + ratio * (high - low);
            eb = error(b);
        }
    }
    return std::exp((low + high) / 2);
}

master::EvalWeights fitWeights(const std::vector<Sample>& samples, GameType variant,
                               const master::EvalWeights& start, double scale, int rounds,
                               const std::function<void(const FitReport&)>& onRound,
                               const std::set<std::string>& held) {
    // The parameters point into this copy, so `start` stays untouched and `best` is both the
    // working set and the result.
    master::EvalWeights best = start;
    std::vector<Parameter> params;
    for (const Parameter& p : fittedParameters(best, variant))
        if (!held.count(p.name)) params.push_back(p);
    // Each weight has its own step, which goes 8, 4, 2, 1 as it stops helping.
    std::vector<int> steps(params.size(), 8);
    double bestError = meanError(samples, variant, best, scale);
    for (int round = 1; round <= rounds; ++round) {
        bool moved = false;
        for (size_t i = 0; i < params.size(); ++i) {
            int& value = *params[i].value;
            bool improved = false;
            for (int direction : {+1, -1}) {
                // Go on in a direction for as long as it pays.
                for (;;) {
                    value += direction * steps[i];
                    const double error = meanError(samples, variant, best, scale);
                    // Strictly less: a weight that no sample depends on leaves the error equal,
                    // and accepting ties would move it without end.
                    if (error < bestError) {
                        bestError = error;
                        improved = true;
                        continue;
                    }
                    // Takes back the failed step, so `best` again matches `bestError`. From 10
                    // with step 8, if 18 helps and 26 does not, the value ends at 18.
                    value -= direction * steps[i];
                    break;
                }
                // After a gain the opposite direction would only return to a value already found
                // worse.
                if (improved) break;
            }
            if (improved)
                moved = true;
            else if (steps[i] > 1)
                steps[i] /= 2, moved = true;
        }
        if (onRound) onRound({round, bestError});
        if (!moved) break;
    }
    return best;
}

std::string weightsText(const master::EvalWeights& weights, GameType variant) {
    // fittedParameters needs weights it can point into for writing, hence a copy of the const
    // argument.
    master::EvalWeights copy = weights;
    std::string text = variant == GAME_GIVEAWAY ? ".giveaway = {" : ".russian = {";
    bool first = true;
    for (const Parameter& p : fittedParameters(copy, variant)) {
        // The house king's terms print as the one nested initializer they
        // are in the source, at the place of the first of them.
        const std::string name = p.name;
        if (name.rfind("houseKing.", 0) == 0) {
            if (name != "houseKing.mobility") continue;
            // `value` is not among the fitted parameters but is printed too, since a member left
            // out of a designated initializer would fall back to its default.
            const master::KingWeights& k = copy.russian.houseKing;
            text += ", .houseKing = {.value = " + std::to_string(k.value) +
                    ", .mobility = " + std::to_string(k.mobility) +
                    ", .mainDiagonal = " + std::to_string(k.mainDiagonal) +
                    ", .doubleDiagonal = " + std::to_string(k.doubleDiagonal) + "}";
            continue;
        }
        text += std::string(first ? "" : ", ") + "." + name + " = " + std::to_string(*p.value);
        first = false;
    }
    return text + "}";
}

}  // namespace shashki::evaltune
