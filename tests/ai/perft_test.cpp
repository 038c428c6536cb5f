#include <gtest/gtest.h>

#include "ai/perft.h"

namespace shashki {
namespace {

// Published move-path counts of Russian draughts from the start position.
TEST(Perft, StartPositionMatchesPublishedCounts) {
    const std::vector<uint64_t> expected = {7, 49, 302, 1469, 7482, 37986, 190146};
    Board start;
    setStartPosition(start);
    EXPECT_EQ(perft(start, SIDE_LOWER, 7), expected);
}

TEST(Perft, UpperSideOpensWithSevenMoves) {
    Board start;
    setStartPosition(start);
    EXPECT_EQ(perft(start, SIDE_UPPER, 2), (std::vector<uint64_t>{7, 49}));
}

TEST(PerftSlow, DepthEightAndNineFromStart) {
    Board start;
    setStartPosition(start);
    auto counts = perft(start, SIDE_LOWER, 9);
    EXPECT_EQ(counts[7], 929902u);
    EXPECT_EQ(counts[8], 4570411u);
}

}  // namespace
}  // namespace shashki
