/*
 * Checks fastPerft against the slower perft on fixed positions, the bench positions and seeded
 * random boards, under the house and the official rules. Both return one count per ply, with ply n
 * at index n-1, so comparing the vectors checks every depth up to the last and not just the final
 * total. The deep runs from the start position compare with literal counts instead, which spares
 * them the slow reference.
 */
#include "ai/fast_perft.h"

#include <gtest/gtest.h>

#include "ai/bench_positions.h"
#include "ai/differential.h"
#include "ai/perft.h"

namespace shashki {
namespace {

const Rules kHouse = Rules::house();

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
    // In the mid-capture row the man on f6 takes e7 and lands on d8, its last row. From there b6
    // is two squares off, within reach of a king but not of a man, so the counts show how the
    // capture goes on. The bare board checks that both agree when there is nothing to move.
    const PerftCase cases[] = {
        {"start", start(), SIDE_LOWER, 7},
        {"start, upper first", start(), SIDE_UPPER, 6},
        {"lone king", boardWith({{"a1", K}}), SIDE_LOWER, 4},
        {"king turns back", boardWith({{"c5", K}, {"b6", U}, {"e3", U}}), SIDE_LOWER, 3},
        {"man promotes mid-capture", boardWith({{"f6", M}, {"e7", U}, {"b6", U}}), SIDE_LOWER, 4},
        {"branching man capture", boardWith({{"b2", M}, {"c3", U}, {"e5", U}, {"c5", U}}),
         SIDE_LOWER, 4},
        {"kings both sides",
         boardWith({{"a1", K},
                    {"h2", K},
                    {"c3", M},
                    {"e3", M},
                    {"b6", U},
                    {"d6", U},
                    {"b8", Q},
                    {"g7", Q}}),
         SIDE_UPPER, 5},
        {"bare board", boardWith({}), SIDE_LOWER, 3},
    };
    for (const PerftCase& c : cases) {
        EXPECT_EQ(fastPerft(c.board, c.side, c.depth, kHouse),
                  perft(c.board, c.side, c.depth, kHouse))
            << c.name;
    }
    for (const BenchPosition& pos : benchPositions())
        EXPECT_EQ(fastPerft(pos.board, pos.side, 4, kHouse), perft(pos.board, pos.side, 4, kHouse))
            << pos.name;
}

TEST(FastPerft, MatchesReferenceFromRandomPositions) {
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        // A fresh generator for each seed lets a failing seed be replayed alone. Odd seeds play 0
        // to 59 random plies from the start; even ones scatter one to three kings and up to seven
        // men a side.
        std::mt19937 random(seed);
        Board board = seed % 2 ? testing::playout(random, random() % 60)
                               : testing::scatter(random, 1 + random() % 3, 7);
        // Drawn apart from the playout, so the side to move need not be the one whose turn it was.
        int side = random() % 2 ? SIDE_LOWER : SIDE_UPPER;
        ASSERT_EQ(fastPerft(board, side, 3, kHouse), perft(board, side, 3, kHouse))
            << "seed " << seed;
    }
}

TEST(FastPerft, OfficialRulesMatchReferenceOnPositionTable) {
    constexpr int M = MAN_LOWER, U = MAN_UPPER, K = KING_LOWER, Q = KING_UPPER;
    // In the ring, the man on c3 can go round either way and ends on c3 with the same four men
    // taken: two paths for Every, one for Distinct. In the forced landing, the king on a1 takes c3
    // and could stop anywhere from d4 to h8, but only e5 lets it go on to take f4.
    const PerftCase cases[] = {
        {"start", start(), SIDE_LOWER, 5},
        {"ring of four", boardWith({{"c3", M}, {"d4", U}, {"d6", U}, {"b6", U}, {"b4", U}}),
         SIDE_LOWER, 3},
        {"forced landing", boardWith({{"a1", K}, {"c3", U}, {"f4", U}, {"h6", U}}), SIDE_LOWER, 4},
        {"promotion mid-capture", boardWith({{"f6", M}, {"e7", U}, {"c7", U}, {"a3", U}}),
         SIDE_LOWER, 4},
        {"kings both sides",
         boardWith({{"a1", K},
                    {"h2", K},
                    {"c3", M},
                    {"e3", M},
                    {"b6", U},
                    {"d6", U},
                    {"b8", Q},
                    {"g7", Q}}),
         SIDE_UPPER, 4},
    };
    for (const PerftCase& c : cases) {
        for (Paths paths : {Paths::Every, Paths::Distinct}) {
            EXPECT_EQ(fastPerft(c.board, c.side, c.depth, Rules::official(), paths),
                      perft(c.board, c.side, c.depth, Rules::official(), paths))
                << c.name << (paths == Paths::Every ? " every" : " distinct");
        }
    }
    for (const BenchPosition& pos : benchPositions())
        EXPECT_EQ(fastPerft(pos.board, pos.side, 3, Rules::official()),
                  perft(pos.board, pos.side, 3, Rules::official()))
            << pos.name;
}

// Random positions reached under the official rules, and scattered kings
// and men, where long-range captures branch most.
TEST(FastPerft, OfficialRulesMatchReferenceFromRandomPositions) {
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        std::mt19937 random(seed);
        Board board = seed % 2 ? testing::playout(random, random() % 60, Rules::official())
                               : testing::scatter(random, 1 + random() % 3, 7);
        int side = random() % 2 ? SIDE_LOWER : SIDE_UPPER;
        // Bit 0 of the seed picks the generator, so this takes the next bit to give both
        // generators both modes: seed 1 is a playout with Every, 2 a scatter with Distinct, 3 a
        // playout with Distinct and 4 a scatter with Every.
        Paths paths = seed % 4 < 2 ? Paths::Every : Paths::Distinct;
        ASSERT_EQ(fastPerft(board, side, 3, Rules::official(), paths),
                  perft(board, side, 3, Rules::official(), paths))
            << "seed " << seed;
    }
}

// The published figures, every path counted (depth 8 also merged).
TEST(FastPerft, OfficialRulesFromStartToDepthEight) {
    const std::vector<uint64_t> expected = {7, 49, 302, 1469, 7482, 37986, 190146, 929905};
    EXPECT_EQ(fastPerft(start(), SIDE_LOWER, 8, Rules::official()), expected);
    // Index 7 is ply 8, where merging drops 929905 - 929899 = 6 paths.
    EXPECT_EQ(fastPerft(start(), SIDE_LOWER, 8, Rules::official(), Paths::Distinct)[7], 929899u);
}

TEST(FastPerftSlow, OfficialDepthNineFromStart) {
    EXPECT_EQ(fastPerft(start(), SIDE_LOWER, 9, Rules::official())[8], 4570667u);
}

TEST(FastPerftSlow, DepthNineFromStart) {
    auto counts = fastPerft(start(), SIDE_LOWER, 9, kHouse);
    // Three fewer than the 929905 of the official rules at the same ply, so a mix-up of the two
    // rule sets would show here.
    EXPECT_EQ(counts[7], 929902u);
    EXPECT_EQ(counts[8], 4570411u);
}

}  // namespace
}  // namespace shashki
