#include "ai/search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ai/bench_positions.h"
#include "ai/perft.h"
#include "rules/generate.h"
#include "support/moves_text.h"

namespace shashki {
namespace {

class ReferenceSearch : public ::testing::Test {
  protected:
    SearchState state;
};

TEST_F(ReferenceSearch, LevelOneAvoidsTheStepIntoACapture) {
    Board b = boardWith({{"b6", MAN_UPPER}, {"d4", MAN_LOWER}});
    const Board before = b;
    state.searchDepth = 1;
    CMoves list;
    CMove* best = chooseMove(state, b, list, SIDE_UPPER);
    ASSERT_EQ(testing::listText(list), (std::vector<std::string>{"(1,2)-(2,3)", "(1,2)-(0,3)"}));
    EXPECT_EQ(list.at(0)->score, -1);
    EXPECT_EQ(list.at(1)->score, 0);
    EXPECT_EQ(best, list.at(1));
    EXPECT_EQ(state.nodeCount, 3);  // one reply to the first, two to the second
    EXPECT_EQ(state.tickCount, 1);
    EXPECT_EQ(b, before);
    // Two draws per candidate with replies, one for the final pick.
    TieBreakRandom expected;
    for (int i = 0; i < 5; ++i) expected.next();
    EXPECT_EQ(state.random, expected);
    CMoves again;
    chooseMove(state, b, again, SIDE_UPPER);
    for (int i = 0; i < 5; ++i) expected.next();
    EXPECT_EQ(state.random, expected);
}

TEST_F(ReferenceSearch, TakingTheLastPieceEarnsNoBonus) {
    Board b = boardWith({{"c5", MAN_UPPER}, {"d4", MAN_LOWER}, {"h8", MAN_UPPER}});
    state.searchDepth = 3;
    CMoves list;
    listMoves(b, list, SIDE_UPPER, state.rules);
    scoreMoves(state, SIDE_LOWER, 0, list, b);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0)->score, 1);
}

TEST_F(ReferenceSearch, EmptyListIsLeftAloneButStillCountsACall) {
    CMoves list;
    Board b = boardWith({{"h8", MAN_UPPER}});
    scoreMoves(state, SIDE_LOWER, 0, list, b);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(state.nodeCount, 0);
    EXPECT_EQ(state.tickCount, 1);
    EXPECT_EQ(state.random.state(), RANDOM_START_STATE);
}

// The upper man on d6 must take e5 (landing on f4, h2 blocks a second
// capture), and g3 takes it back: the capture is worth nothing at any level.
TEST_F(ReferenceSearch, TheRecaptureIsDeducted) {
    Board b = boardWith({{"d6", MAN_UPPER},
                         {"e5", MAN_LOWER},
                         {"g3", MAN_LOWER},
                         {"h2", MAN_LOWER},
                         {"a7", MAN_UPPER}});
    for (int level : {1, 2, 3}) {
        state = SearchState{};
        state.searchDepth = level;
        CMoves list;
        listMoves(b, list, SIDE_UPPER, state.rules);
        ASSERT_EQ(testing::listText(list), std::vector<std::string>{"(3,2)-(5,4)"});
        // A single candidate is still scored when asked directly.
        scoreMoves(state, SIDE_LOWER, 0, list, b);
        EXPECT_EQ(list.at(0)->score, 0) << level;  // +1 taken, -1 recaptured
    }
}

// Perft is an independent count of the same tree: at level L the search
// is called once for the candidates and once for every position on plies
// 1 .. L-1, and it lists every move on plies 2 .. L+1.
TEST_F(ReferenceSearch, CountersAndProgressFollowTheTreeSize) {
    Board start;
    setStartPosition(start);
    const int level = 5;
    auto plies = perft(start, SIDE_UPPER, level + 1, Rules::house());
    int64_t calls = 1, replies = 0;
    for (int p = 1; p <= level - 1; ++p) calls += static_cast<int64_t>(plies[p - 1]);
    for (int p = 2; p <= level + 1; ++p) replies += static_cast<int64_t>(plies[p - 1]);

    state.searchDepth = level;
    state.tickCount = 990;
    std::vector<int32_t> seen;
    state.onProgress = [&](int32_t nodes) { seen.push_back(nodes); };
    CMoves list;
    listMoves(start, list, SIDE_UPPER, state.rules);
    scoreMoves(state, SIDE_LOWER, 0, list, start);
    EXPECT_EQ(state.nodeCount, replies);
    EXPECT_EQ(state.tickCount, (990 + calls) % 1000);
    ASSERT_EQ(static_cast<int64_t>(seen.size()), (990 + calls) / 1000);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.front(), 0);  // the tenth call comes after some replies
    EXPECT_LT(seen.back(), state.nodeCount);
}

TEST_F(ReferenceSearch, GiveawayPrefersGivingPiecesAway) {
    state.rules = Rules::house(GAME_GIVEAWAY);
    Board b = boardWith({{"b6", MAN_UPPER}, {"d4", MAN_LOWER}});
    state.searchDepth = 1;
    CMoves list;
    CMove* best = chooseMove(state, b, list, SIDE_UPPER);
    EXPECT_EQ(list.at(0)->score, 1);  // offering the man scores +1 for the giver
    EXPECT_EQ(best, list.at(0));
}

}  // namespace
}  // namespace shashki
