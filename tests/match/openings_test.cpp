#include "match/openings.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>

#include "rules/make.h"

namespace shashki::match {
namespace {

TEST(MatchOpenings, BuiltInSetIsQuietLegalAndDistinct) {
    for (GameType gameType : {GAME_STANDARD, GAME_GIVEAWAY}) {
        const GameSetup setup{Rules::house(gameType)};
        const std::vector<Opening> openings = builtinOpenings(setup);
        ASSERT_GE(openings.size(), 10u) << gameType;
        EXPECT_TRUE(std::is_sorted(openings.begin(), openings.end()));
        std::set<Opening> unique(openings.begin(), openings.end());
        EXPECT_EQ(unique.size(), openings.size());
        for (const Opening& opening : openings) {
            ASSERT_EQ(opening.size(), 3u);
            for (const std::string& move : opening)
                EXPECT_EQ(move.find('+'), std::string::npos) << move;
            const Position pos = playOpening(opening, setup);
            EXPECT_EQ(pos.sideToMove, SIDE_UPPER);
            CMoves list;
            legalMoves(pos.board, pos.sideToMove, setup, list);
            EXPECT_FALSE(list.hasCapture()) << openingText(opening);
        }
    }
}

TEST(MatchOpenings, BuiltInSetLeavesOutStartsThatOfferACapture) {
    // D4:E5 steps next to f6 and d6, which may take it at once: not a
    // quiet start. B2:C3 in its place keeps everything covered.
    const GameSetup setup{Rules::house()};
    const std::vector<Opening> openings = builtinOpenings(setup);
    const Opening hanging{"C3:D4", "B6:A5", "D4:E5"};  // e5 walks into f6's capture
    EXPECT_EQ(std::find(openings.begin(), openings.end(), hanging), openings.end());
    const Opening quiet{"C3:D4", "B6:A5", "B2:C3"};
    EXPECT_NE(std::find(openings.begin(), openings.end(), quiet), openings.end());
}

TEST(MatchOpenings, ReadOpeningsSkipsCommentsAndChecksMoves) {
    const GameSetup setup{Rules::house()};
    std::istringstream good("# two openings\n\nC3:D4 F6:E5\n  E3:F4  B6:A5 \n");
    const std::vector<Opening> read = readOpenings(good, setup);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(openingText(read[0]), "C3:D4 F6:E5");
    EXPECT_EQ(openingText(read[1]), "E3:F4 B6:A5");
    EXPECT_EQ(playOpening(read[0], setup).sideToMove, SIDE_LOWER);

    struct Bad {
        const char* text;
        const char* message;
    };
    const Bad bad[] = {
        {"C3:D4\nC3:D4 C3:D4\n", "line 2: move C3:D4 is not legal there"},
        {"F6:E5\n", "line 1: move F6:E5 is not legal there"},
        {"C3:Z9\n", "line 1: move C3:Z9 is not legal there"},
        {"# nothing\n\n", "no opening in the file"},
    };
    for (const Bad& b : bad) {
        std::istringstream in(b.text);
        try {
            readOpenings(in, setup);
            ADD_FAILURE() << b.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), b.message);
        }
    }
}

}  // namespace
}  // namespace shashki::match
