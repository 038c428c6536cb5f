/*
 * Checks single moves, the chains they form through next, and the list that owns them, along with
 * the random generator that settles ties. Choosing the best move reads the scores and then draws a
 * number to pick among the equal top entries, so the result depends on both list order and
 * generator state. Tests that expect a particular entry from a tie therefore set the generator to
 * its start state first.
 */
#include "rules/move.h"

#include <gtest/gtest.h>

#include "rules/tie_break.h"
#include "support/moves_text.h"

namespace shashki {
namespace {

// Places the captured piece halfway between the ends, which fits only two-square captures: from
// (2,5) to (4,3) it is (3,4). The victim is given as an upper man, and ownership of next moves
// into the new hop.
MovePtr hop(int fc, int fr, int tc, int tr, int score = 0, bool capture = false,
            MovePtr next = nullptr) {
    return std::make_unique<CMove>(fc, fr, tc, tr, capture ? (fc + tc) / 2 : 0,
                                   capture ? (fr + tr) / 2 : 0, score, capture, std::move(next),
                                   capture ? MAN_UPPER : CELL_EMPTY, false);
}

// GoogleTest builds a new fixture for each test, so draws made in one test do not shift the values
// seen in another.
class MovesTest : public ::testing::Test {
  protected:
    TieBreakRandom random;  // starts where the game's generator starts
};

TEST_F(MovesTest, GeneratorStartsWithKnownValues) {
    EXPECT_EQ(random.state(), RANDOM_START_STATE);
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i) drawn.push_back(random.next());
    EXPECT_EQ(drawn, (std::vector<int>{130, 10982, 1090, 11656, 7117}));
}

TEST_F(MovesTest, BestDrawsOnceAndBreaksTiesByTheDrawnValue) {
    CMoves list;
    EXPECT_EQ(list.best(random), nullptr);
    EXPECT_EQ(random.state(), RANDOM_START_STATE);  // empty list: no draw

    list.add(hop(0, 5, 1, 4));
    EXPECT_EQ(list.best(random), list.at(0));
    // The draw happens even when there is nothing to choose between, so the number of draws does
    // not depend on how many entries tie.
    EXPECT_NE(random.state(), RANDOM_START_STATE);  // one entry still draws

    random.set(RANDOM_START_STATE);
    list.add(hop(2, 5, 3, 4));
    list.add(hop(4, 5, 5, 4));
    EXPECT_EQ(list.best(random), list.at(1));  // 130 % 3 == 1

    // Only entries with the top score take part in the draw.
    random.set(RANDOM_START_STATE);
    list.add(hop(6, 5, 7, 4, 1));
    EXPECT_EQ(list.best(random), list.at(3));
}

// However low the scores are, a list with entries gives a move and not null, and the generator
// still advances.
TEST_F(MovesTest, BestWithEveryScoreBelowTheFloorGivesTheFirstEntry) {
    CMoves list;
    list.add(hop(0, 5, 1, 4, -200000));
    list.add(hop(2, 5, 3, 4, -300000));
    EXPECT_EQ(list.best(random), list.at(0));
    EXPECT_NE(random.state(), RANDOM_START_STATE);
}

TEST_F(MovesTest, FindGivesTheLowestSlotAndComparesOnlyTheFirstHop) {
    CMoves list;
    // Slots 2 and 5 hold the same capture, and the lower slot must win. The second search names
    // the twins' follow-up hop, which must not match because it does not start a move.
    for (int i = 0; i < 6; ++i) {
        bool twin = i == 2 || i == 5;
        list.add(twin ? hop(3, 4, 5, 2, 0, true, hop(5, 2, 7, 0)) : hop(i, 0, i + 1, 1));
    }
    EXPECT_EQ(list.find(3, 4, 5, 2), list.at(2));
    EXPECT_EQ(list.find(5, 2, 7, 0), nullptr);
}

TEST_F(MovesTest, ChainScoreAndCopyFrom) {
    // The scores add up along the chain: 1 + 2 - 4 = -1. The copy is given no continuation, so it
    // keeps only the first hop and its score of 1.
    auto chain = hop(0, 0, 1, 1, 1, false, hop(1, 1, 2, 2, 2, false, hop(2, 2, 3, 3, -4)));
    EXPECT_EQ(chain->chainScore(), -1);
    EXPECT_EQ(chain->hopCount(), 3);
    CMove copy;
    copy.copyFrom(*chain, nullptr);
    EXPECT_EQ(copy.next, nullptr);
    EXPECT_EQ(copy.chainScore(), 1);
    EXPECT_EQ(chain->hopCount(), 3);  // the source keeps its chain
}

TEST_F(MovesTest, KeepCapturesOnlyKeepsOrder) {
    // Captures in slots 1 and 3 must close up into slots 0 and 1 without changing places.
    CMoves list;
    list.add(hop(0, 5, 1, 4));
    list.add(hop(2, 5, 4, 3, 1, true));
    list.add(hop(4, 5, 5, 4));
    list.add(hop(6, 5, 4, 3, 1, true));
    EXPECT_TRUE(list.hasCapture());
    list.keepCapturesOnly();
    EXPECT_EQ(testing::listText(list), (std::vector<std::string>{"(2,5)-(4,3)", "(6,5)-(4,3)"}));
}

// Branched capture chains can outnumber the fixed slots: the list must keep
// every entry and every list operation must see all of them.
TEST_F(MovesTest, ListGrowsPastTheFixedSlots) {
    CMoves list;
    // Captures sit at odd indexes, and the entry scoring 5 is the last one. It survives
    // keepCapturesOnly only if n is even, so MAX_MOVES has to be even for the checks below to
    // hold.
    const int n = CMoves::MAX_MOVES + 44;
    for (int i = 0; i < n; ++i)
        list.add(hop(i % 8, i / 8 % 8, 0, 0, i == n - 1 ? 5 : 0, i % 2 == 1));
    ASSERT_EQ(list.count(), n);
    EXPECT_EQ(list.at(n - 1)->score, 5);
    // Only the last entry scores above 0, so the drawn number has no influence and the search must
    // reach beyond the fixed slots.
    EXPECT_EQ(list.best(random), list.at(n - 1));
    list.keepCapturesOnly();
    ASSERT_EQ(list.count(), n / 2);
    for (int i = 0; i < list.count(); ++i) EXPECT_TRUE(list.at(i)->isCapture) << i;
    EXPECT_EQ(list.at(list.count() - 1)->score, 5);
    // take hands ownership to the caller, so the removed move is no longer the list's to destroy.
    MovePtr taken = list.take(list.at(list.count() - 1));
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->score, 5);
    list.destroyAll();
    EXPECT_EQ(list.count(), 0);
}

}  // namespace
}  // namespace shashki
