// The fast search against scoreMoves itself on generated positions: both
// must leave the same scores, choice, counters, generator state and
// progress calls. Every case names its seed and inputs when it fails.

#include "ai/fast_search.h"

#include <gtest/gtest.h>

#include <limits>

#include "ai/differential.h"
#include "rules/move.h"

namespace shashki::testing {
namespace {

// Random settings for one case: side, level, generator state, call counter
// and variant; the counter often starts close to its wrap.
SearchCase randomSettings(std::mt19937& random, const Board& board, int maxLevel) {
    SearchCase c;
    c.board = board;
    c.side = random() % 2 ? SIDE_UPPER : SIDE_LOWER;
    c.level = std::uniform_int_distribution<int>(1, maxLevel)(random);
    c.rng = static_cast<uint32_t>(random());
    c.tick = random() % 3 == 0 ? 990 + static_cast<int32_t>(random() % 10)
                               : static_cast<int32_t>(random() % 1000);
    c.startNodes = random() % 8 == 0 ? std::numeric_limits<int32_t>::max() - 50 : 0;
    c.gameType = random() % 2 ? GAME_STANDARD : GAME_GIVEAWAY;
    c.progress = random() % 4 == 0;
    return c;
}

void expectSame(const SearchCase& c, uint32_t seed) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + c.describe());
    SearchResult fast = runSearch(c, true);
    SearchResult reference = runSearch(c, false);
    EXPECT_EQ(fast.scores, reference.scores);
    EXPECT_EQ(fast.chosen, reference.chosen);
    EXPECT_EQ(fast.nodes, reference.nodes);
    EXPECT_EQ(fast.tick, reference.tick);
    EXPECT_EQ(fast.rng, reference.rng);
    EXPECT_EQ(fast.progress, reference.progress);
}

// Runs `count` cases whose boards come from `makeBoard`, each at the highest
// level up to maxLevel that keeps the reference under maxNodes replies.
// Returns how many cases were compared.
template <class MakeBoard>
int compareMany(uint32_t firstSeed, int count, int maxLevel, int32_t maxNodes, MakeBoard makeBoard,
                RuleSet ruleSet = RuleSet::House) {
    int compared = 0;
    for (int i = 0; i < count; ++i) {
        uint32_t seed = firstSeed + static_cast<uint32_t>(i);
        std::mt19937 random(seed);
        Board board = makeBoard(random);
        SearchCase c = randomSettings(random, board, maxLevel);
        c.ruleSet = ruleSet;
        if (!fitLevel(c, maxNodes)) continue;
        expectSame(c, seed);
        ++compared;
        if (::testing::Test::HasFailure()) break;  // one replayable case is enough
    }
    return compared;
}

TEST(FastSearch, MatchesReferenceAfterRandomPlayouts) {
    int compared = compareMany(1000, 900, 6, 4000, [](std::mt19937& r) {
        return playout(r, std::uniform_int_distribution<int>(0, 70)(r));
    });
    EXPECT_GT(compared, 800);
}

TEST(FastSearch, MatchesReferenceWithSeveralKings) {
    int compared = compareMany(20000, 500, 6, 4000, [](std::mt19937& r) {
        return scatter(r, std::uniform_int_distribution<int>(2, 4)(r), 5);
    });
    EXPECT_GT(compared, 400);
}

// Under the official rules long-range captures and merged paths change
// what is listed; both searches must still agree on everything.
TEST(FastSearch, MatchesReferenceUnderOfficialRules) {
    int compared = compareMany(
        40000, 400, 6, 4000,
        [](std::mt19937& r) {
            return playout(r, std::uniform_int_distribution<int>(0, 70)(r), Rules::official());
        },
        RuleSet::Official);
    compared += compareMany(
        41000, 300, 6, 4000,
        [](std::mt19937& r) { return scatter(r, std::uniform_int_distribution<int>(1, 4)(r), 6); },
        RuleSet::Official);
    EXPECT_GT(compared, 600);
}

TEST(FastSearch, MatchesReferenceWhenCapturesBranch) {
    int found = 0;
    for (uint32_t seed = 30000; found < 300 && seed < 60000; ++seed) {
        std::mt19937 random(seed);
        Board board = scatter(random, random() % 3, 9);
        SearchCase c = randomSettings(random, board, 6);
        if (!hasBranchingCapture(board, c.side) && longestChain(board, c.side) < 3) continue;
        ++found;
        c.progress = true;  // branched chains change the order replies are counted in
        if (!fitLevel(c, 4000)) continue;
        expectSame(c, seed);
        if (HasFailure()) return;
    }
    EXPECT_EQ(found, 300) << "too few branching positions generated";
}

TEST(FastSearch, MatchesReferenceOnForcedSingleMoves) {
    int found = 0;
    for (uint32_t seed = 60000; found < 200 && seed < 100000; ++seed) {
        std::mt19937 random(seed);
        Board board =
            random() % 4 == 0 ? playout(random, 10 + random() % 50) : scatter(random, 1, 3);
        SearchCase c = randomSettings(random, board, 6);
        if (moveCount(board, c.side) != 1) continue;
        ++found;
        if (!fitLevel(c, 4000)) continue;
        expectSame(c, seed);  // the turn does not search a single move
        c.depth = 0;
        SearchCase searched = c;
        searched.depth = 1;  // but the search itself must agree on it too
        searched.level = c.level + 1;
        expectSame(searched, seed);
        if (HasFailure()) return;
    }
    EXPECT_EQ(found, 200) << "too few forced positions generated";
}

TEST(FastSearch, MatchesReferenceBelowTheTop) {
    compareMany(90000, 200, 6, 4000, [](std::mt19937& r) {
        return playout(r, std::uniform_int_distribution<int>(4, 40)(r));
    });
    for (uint32_t seed = 91000; seed < 91100 && !HasFailure(); ++seed) {
        std::mt19937 random(seed);
        SearchCase c = randomSettings(random, playout(random, 20), 6);
        c.level = 6;
        c.depth = 1 + static_cast<int>(random() % 7);  // also past the level
        expectSame(c, seed);
    }
}

// The debugging command may set the man's coefficient to anything: scores wrap, and
// below best()'s floor of -100000 the first entry is taken, not the highest.
TEST(FastSearch, MatchesReferenceWithExtremeCoefficients) {
    const int32_t values[] = {std::numeric_limits<int32_t>::min(),
                              std::numeric_limits<int32_t>::max(),
                              -100001,
                              -100000,
                              -99999,
                              100000,
                              50001,
                              1 << 30,
                              0,
                              7};
    uint32_t seed = 100000;
    for (int32_t value : values) {
        for (int i = 0; i < 40 && !HasFailure(); ++i, ++seed) {
            std::mt19937 random(seed);
            Board board = i % 2 ? playout(random, 10 + random() % 40) : scatter(random, 2, 6);
            SearchCase c = randomSettings(random, board, 5);
            c.eatMan = value;
            if (!fitLevel(c, 3000)) continue;
            expectSame(c, seed);
        }
    }
}

TEST(FastSearch, ProgressFiresOnTheSameCallsWithTheSameCounts) {
    for (uint32_t seed = 110000; seed < 110030 && !HasFailure(); ++seed) {
        std::mt19937 random(seed);
        SearchCase c = randomSettings(random, playout(random, 6 + random() % 20), 6);
        c.progress = true;
        c.level = 6;
        if (!fitLevel(c, 60000)) continue;
        expectSame(c, seed);
    }
}

TEST(FastSearchSlow, MatchesReferenceAtLevelsSevenAndEight) {
    int compared = 0;
    for (uint32_t seed = 120000; seed < 120060 && !HasFailure(); ++seed) {
        std::mt19937 random(seed);
        Board board = seed % 3 == 0 ? scatter(random, 2, 4) : playout(random, 10 + random() % 50);
        SearchCase c = randomSettings(random, board, 8);
        c.level = 7 + static_cast<int>(seed % 2);
        if (!fitLevel(c, 150000) || c.level < 7) continue;
        expectSame(c, seed);
        ++compared;
    }
    EXPECT_GT(compared, 20) << "too few positions small enough for levels 7 and 8";
}

TEST(FastSearchSlow, MatchesReferenceWithLargerTrees) {
    int compared = compareMany(130000, 300, 6, 40000, [](std::mt19937& r) {
        return r() % 2 ? playout(r, std::uniform_int_distribution<int>(0, 60)(r))
                       : scatter(r, std::uniform_int_distribution<int>(1, 3)(r), 6);
    });
    EXPECT_GT(compared, 250);
}

}  // namespace
}  // namespace shashki::testing
