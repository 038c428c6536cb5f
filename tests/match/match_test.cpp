#include "match/match.h"

#include <gtest/gtest.h>

#include <set>

namespace shashki::match {
namespace {

MatchConfig tinyMatch(int jobs) {
    MatchConfig config;
    config.a = *parsePlayer("level2");
    config.b = *parsePlayer("level1");
    config.games = 4;
    config.jobs = jobs;
    config.openings = builtinOpenings(config.setup);
    return config;
}

TEST(Match, GamesPairUpOnOpeningsWithColoursSwapped) {
    for (int count : {1, 2, 7, 24, 154}) {
        std::set<int> firstRound;
        for (int index = 0; index < 2 * count; index += 2) {
            const int opening = openingOfGame(index, count);
            EXPECT_EQ(openingOfGame(index + 1, count), opening);
            ASSERT_GE(opening, 0);
            ASSERT_LT(opening, count);
            firstRound.insert(opening);
        }
        // Every opening is used once before any is used again.
        EXPECT_EQ(static_cast<int>(firstRound.size()), count);
    }
}

TEST(Match, EveryGameHasItsOwnGenerator) {
    std::set<uint32_t> states;
    for (int index = 0; index < 1000; ++index) states.insert(generatorOfGame(1, index));
    EXPECT_EQ(states.size(), 1000u);
    EXPECT_NE(generatorOfGame(1, 0), generatorOfGame(2, 0));
    EXPECT_EQ(generatorOfGame(7, 3), generatorOfGame(7, 3));
}

TEST(Match, TinyMatchIsReproducibleOnAnyNumberOfThreads) {
    const MatchResult one = runMatch(tinyMatch(1));
    const MatchResult two = runMatch(tinyMatch(2));
    ASSERT_EQ(one.games.size(), 4u);
    ASSERT_EQ(two.games.size(), 4u);
    int heard = 0;
    for (size_t i = 0; i < one.games.size(); ++i) {
        const GameOutcome& g = one.games[i];
        EXPECT_EQ(g.index, static_cast<int>(i));
        EXPECT_EQ(g.aIsLower, i % 2 == 0);
        EXPECT_GT(g.record.plies, 0);
        EXPECT_EQ(g.record.moves, two.games[i].record.moves) << i;
        EXPECT_EQ(g.record.winner, two.games[i].record.winner) << i;
        heard += g.scoreOfA() == 1.0 ? 1 : 0;
    }
    EXPECT_EQ(one.tally.games(), 4);
    EXPECT_EQ(one.tally.wins, heard);
    EXPECT_EQ(one.tally.wins, two.tally.wins);
    EXPECT_EQ(one.tally.draws, two.tally.draws);
}

TEST(Match, MastersAtAFixedDepthPlayReproducibleGamesUnderEitherRuleSet) {
    for (RuleSet rules : {RuleSet::House, RuleSet::Official}) {
        MatchConfig config;
        config.a = *parsePlayer("master:d2");
        config.b = *parsePlayer("level1");
        config.games = 2;
        config.setup.rules = Rules::of(rules);
        config.openings = {{"C3:D4", "F6:E5"}};
        const MatchResult first = runMatch(config);
        config.jobs = 2;
        const MatchResult second = runMatch(config);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_GT(first.games[i].record.plies, 2) << ruleSetName(rules);
            EXPECT_EQ(first.games[i].record.moves, second.games[i].record.moves)
                << ruleSetName(rules);
        }
    }
}

TEST(Match, ProgressHearsEveryGameWithTheTallySoFar) {
    int calls = 0;
    const MatchResult result = runMatch(tinyMatch(2), [&](const GameOutcome&, const Tally& tally) {
        ++calls;
        EXPECT_EQ(tally.games(), calls);
    });
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(result.tally.games(), 4);
}

TEST(Match, ScoreOfAFollowsTheColours) {
    struct Case {
        bool aIsLower;
        Winner winner;
        double score;
    };
    const Case cases[] = {{true, Winner::Lower, 1.0},  {true, Winner::Upper, 0.0},
                          {false, Winner::Lower, 0.0}, {false, Winner::Upper, 1.0},
                          {true, Winner::Nobody, 0.5}, {false, Winner::Nobody, 0.5}};
    for (const Case& c : cases) {
        GameOutcome g;
        g.aIsLower = c.aIsLower;
        g.record.winner = c.winner;
        EXPECT_DOUBLE_EQ(g.scoreOfA(), c.score);
    }
}

}  // namespace
}  // namespace shashki::match
