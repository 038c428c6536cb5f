#include <gtest/gtest.h>

#include "ai/bench_positions.h"
#include "ai/differential.h"
#include "ai/fast_perft.h"
#include "ai/perft.h"

namespace shashki {
namespace {

struct PerftCase {
    const char* name;
    Board board;
    int side;
    int depth;
};

Board start() {
    Board board;
    setStartPosition(board);
    return board;
}

TEST(FastPerft, MatchesReferenceOnPositionTable) {
    constexpr int M = MAN_LOWER, U = MAN_UPPER, K = KING_LOWER, Q = KING_UPPER;
    const PerftCase cases[] = {
        {"start", start(), SIDE_LOWER, 7},
        {"start, upper first", start(), SIDE_UPPER, 6},
        {"lone king", boardWith({{"a1", K}}), SIDE_LOWER, 4},
        {"king turns back", boardWith({{"c5", K}, {"b6", U}, {"e3", U}}), SIDE_LOWER, 3},
        {"man promotes mid-capture", boardWith({{"f6", M}, {"e7", U}, {"b6", U}}), SIDE_LOWER, 4},
        {"branching man capture", boardWith({{"b2", M}, {"c3", U}, {"e5", U}, {"c5", U}}),
         SIDE_LOWER, 4},
        {"kings both sides",
         boardWith({{"a1", K}, {"h2", K}, {"c3", M}, {"e3", M}, {"b6", U}, {"d6", U}, {"b8", Q},
                    {"g7", Q}}),
         SIDE_UPPER, 5},
        {"bare board", boardWith({}), SIDE_LOWER, 3},
    };
    for (const PerftCase& c : cases) {
        EXPECT_EQ(fastPerft(c.board, c.side, c.depth), perft(c.board, c.side, c.depth)) << c.name;
    }
    for (const BenchPosition& pos : benchPositions())
        EXPECT_EQ(fastPerft(pos.board, pos.side, 4), perft(pos.board, pos.side, 4)) << pos.name;
}

TEST(FastPerft, MatchesReferenceFromRandomPositions) {
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        std::mt19937 random(seed);
        Board board = seed % 2 ? testing::playout(random, random() % 60)
                               : testing::scatter(random, 1 + random() % 3, 7);
        int side = random() % 2 ? SIDE_LOWER : SIDE_UPPER;
        ASSERT_EQ(fastPerft(board, side, 3), perft(board, side, 3)) << "seed " << seed;
    }
}

TEST(FastPerftSlow, DepthNineFromStart) {
    auto counts = fastPerft(start(), SIDE_LOWER, 9);
    EXPECT_EQ(counts[7], 929902u);
    EXPECT_EQ(counts[8], 4570411u);
}

}  // namespace
}  // namespace shashki
