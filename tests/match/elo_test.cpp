#include "match/elo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace shashki::match {
namespace {

TEST(Tally, ScoreCountsDrawsAsHalf) {
    struct Case {
        Tally tally;
        double score;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0.0}, {{3, 0, 0}, 1.0}, {{0, 0, 3}, 0.0},
        {{0, 4, 0}, 0.5}, {{1, 2, 1}, 0.5}, {{6, 2, 2}, 0.7},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.tally.score(), c.score) << c.tally.wins;
}

TEST(Elo, FromScoreFollowsTheLogisticModel) {
    // 0.75 means odds of 3:1, which the model gives to 400*log10(3) points.
    struct Case {
        double score;
        double elo;
    };
    const Case cases[] = {{0.5, 0.0},
                          {0.75, 190.848501},
                          {0.25, -190.848501},
                          {10.0 / 11.0, 400.0},
                          {1.0 / 11.0, -400.0}};
    for (const Case& c : cases) EXPECT_NEAR(eloFromScore(c.score), c.elo, 1e-5) << c.score;
    EXPECT_EQ(eloFromScore(1.0), INFINITY);
    EXPECT_EQ(eloFromScore(0.0), -INFINITY);
}

TEST(Elo, IntervalOfAMixedResult) {
    // 6 wins, 2 draws, 2 losses: mean 0.7; the games' variance is
    // (6*0.3^2 + 2*0.2^2 + 2*0.7^2)/10 = 0.16, the standard error
    // sqrt(0.16/10) = 0.126491, so the score lies in 0.7 +- 0.247918:
    // 0.452082 .. 0.947918, which the model reads as -33.40 .. +504.03.
    const EloEstimate e = estimateElo({6, 2, 2});
    EXPECT_NEAR(e.elo, 147.19, 0.01);
    EXPECT_NEAR(e.low, -33.40, 0.01);
    EXPECT_NEAR(e.high, 504.03, 0.01);
}

TEST(Elo, SwappingWinsAndLossesMirrorsTheEstimate) {
    const Tally tallies[] = {{6, 2, 2}, {150, 30, 20}, {1, 0, 5}, {0, 9, 1}};
    for (const Tally& t : tallies) {
        const EloEstimate e = estimateElo(t);
        const EloEstimate m = estimateElo({t.losses, t.draws, t.wins});
        // Infinite ends compare exactly; finite ones within rounding.
        auto same = [](double x, double y) { return x == y || std::fabs(x - y) < 1e-9; };
        EXPECT_TRUE(same(e.elo, -m.elo)) << e.elo;
        EXPECT_TRUE(same(e.low, -m.high)) << e.low;
        EXPECT_TRUE(same(e.high, -m.low)) << e.high;
        EXPECT_LE(e.low, e.elo);
        EXPECT_LE(e.elo, e.high);
    }
}

TEST(Elo, IntervalNarrowsWithMoreGames) {
    const EloEstimate few = estimateElo({6, 2, 2});
    const EloEstimate many = estimateElo({60, 20, 20});
    EXPECT_NEAR(few.elo, many.elo, 1e-9);
    EXPECT_GT(many.low, few.low);
    EXPECT_LT(many.high, few.high);
}

TEST(Elo, OneSidedResultsHaveNoSpread) {
    const EloEstimate won = estimateElo({5, 0, 0});
    EXPECT_EQ(won.elo, INFINITY);
    EXPECT_EQ(won.low, INFINITY);
    const EloEstimate drawn = estimateElo({0, 7, 0});
    EXPECT_EQ(drawn.elo, 0.0);
    EXPECT_EQ(drawn.low, 0.0);
    EXPECT_EQ(drawn.high, 0.0);
    // One loss among wins opens the interval towards the lower side.
    const EloEstimate almost = estimateElo({19, 0, 1});
    EXPECT_NEAR(almost.elo, eloFromScore(0.95), 1e-9);
    EXPECT_LT(almost.low, almost.elo);
    EXPECT_EQ(almost.high, INFINITY);
}

}  // namespace
}  // namespace shashki::match
