#include "ai/perft.h"

#include <gtest/gtest.h>

namespace shashki {
namespace {

// Published move-path counts of Russian draughts from the start position.
TEST(Perft, StartPositionMatchesPublishedCounts) {
    const std::vector<uint64_t> expected = {7, 49, 302, 1469, 7482, 37986, 190146};
    Board start;
    setStartPosition(start);
    EXPECT_EQ(perft(start, SIDE_LOWER, 7, Rules::house()), expected);
}

TEST(Perft, UpperSideOpensWithSevenMoves) {
    Board start;
    setStartPosition(start);
    EXPECT_EQ(perft(start, SIDE_UPPER, 2, Rules::house()), (std::vector<uint64_t>{7, 49}));
}

// Published counts under the official rules: every capture path counted,
// and at depth 8 the count with paths of equal start, end and captured
// pieces merged, which is what the move list offers.
TEST(Perft, OfficialRulesFromStartMatchPublishedCounts) {
    const std::vector<uint64_t> expected = {7, 49, 302, 1469, 7482, 37986};
    Board start;
    setStartPosition(start);
    EXPECT_EQ(perft(start, SIDE_LOWER, 6, Rules::official()), expected);
    EXPECT_EQ(perft(start, SIDE_LOWER, 6, Rules::official(), Paths::Distinct), expected);
}

TEST(PerftSlow, OfficialDepthEightReference) {
    Board start;
    setStartPosition(start);
    EXPECT_EQ(perft(start, SIDE_LOWER, 8, Rules::official())[7], 929905u);
    EXPECT_EQ(perft(start, SIDE_LOWER, 8, Rules::official(), Paths::Distinct)[7], 929899u);
}

TEST(PerftSlow, DepthEightAndNineFromStart) {
    Board start;
    setStartPosition(start);
    auto counts = perft(start, SIDE_LOWER, 9, Rules::house());
    EXPECT_EQ(counts[7], 929902u);
    EXPECT_EQ(counts[8], 4570411u);
}

}  // namespace
}  // namespace shashki
