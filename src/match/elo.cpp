#include "match/elo.h"

#include <cmath>
#include <limits>

namespace shashki::match {

double Tally::score() const {
    const int64_t n = games();
    if (n == 0) return 0;
    return (static_cast<double>(wins) + 0.5 * static_cast<double>(draws)) / static_cast<double>(n);
}

double eloFromScore(double score) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (score <= 0) return -inf;
    if (score >= 1) return inf;
    return -400.0 * std::log10(1.0 / score - 1.0);
}

EloEstimate estimateElo(const Tally& tally) {
    const double n = static_cast<double>(tally.games());
    const double p = tally.score();
    // Variance of one game's score (1, 1/2 or 0) around the mean.
    const double variance = (static_cast<double>(tally.wins) * (1 - p) * (1 - p) +
                             static_cast<double>(tally.draws) * (0.5 - p) * (0.5 - p) +
                             static_cast<double>(tally.losses) * p * p) /
                            n;
    const double margin = 1.959964 * std::sqrt(variance / n);
    return EloEstimate{eloFromScore(p), eloFromScore(p - margin), eloFromScore(p + margin)};
}

}  // namespace shashki::match
