#include "record/notation.h"

#include <gtest/gtest.h>

#include "record/board_text.h"

namespace shashki {
namespace {

MovePtr hop(int fc, int fr, int tc, int tr, int cc = 0, int cr = 0, MovePtr next = nullptr) {
    return std::make_unique<CMove>(fc, fr, tc, tr, cc, cr, 0, cc != 0, std::move(next),
                                   cc != 0 ? MAN_UPPER : CELL_EMPTY, false);
}

TEST(Notation, WorkedExamples) {
    EXPECT_EQ(moveNotation(*hop(2, 5, 3, 4)), "C3:D4");
    EXPECT_EQ(moveNotation(*hop(2, 5, 4, 3, 3, 4)), "C3+E5");
    EXPECT_EQ(moveNotation(*hop(2, 5, 4, 3, 3, 4, hop(4, 3, 6, 5, 5, 4))), "C3+E5+G3");
    EXPECT_EQ(moveNotation(*hop(5, 2, 4, 3)), "F6:E5");
    EXPECT_EQ(moveNotation(*hop(2, 5, 3, 4, 0, 0, hop(3, 4, 4, 3))), "C3:D4:E5");
}

// Joined entries can mix quiet hops and captures (a computer that moves again
// while the human is blocked): every hop is written with its own separator.
TEST(Notation, MixedChainWritesEachHopsOwnSeparator) {
    // C3:D4, then D4 over E5 to F6, then F6:G7.
    EXPECT_EQ(moveNotation(*hop(2, 5, 3, 4, 0, 0, hop(3, 4, 5, 2, 4, 3, hop(5, 2, 6, 1)))),
              "C3:D4+F6:G7");
    // C3 over D4 to E5, then E5:F6.
    EXPECT_EQ(moveNotation(*hop(2, 5, 4, 3, 3, 4, hop(4, 3, 5, 2))), "C3+E5:F6");
}

TEST(Notation, ThreeHopChainHasElevenCharactersAndEdgeSquares) {
    auto chain = hop(2, 7, 4, 5, 3, 6, hop(4, 5, 6, 3, 5, 4, hop(6, 3, 4, 1, 5, 2)));
    EXPECT_EQ(moveNotation(*chain), "C1+E3+G5+E7");
    EXPECT_EQ(moveNotation(*hop(7, 0, 6, 1)), "H8:G7");
    EXPECT_EQ(moveNotation(*hop(0, 7, 1, 6)), "A1:B2");
}

TEST(Notation, ParsesWhatItWrites) {
    auto squares = parseNotation("C3+E5+G3");
    ASSERT_TRUE(squares);
    ASSERT_EQ(squares->size(), 3u);
    EXPECT_EQ((*squares)[0].col, 2);
    EXPECT_EQ((*squares)[0].row, 5);
    EXPECT_EQ((*squares)[2].col, 6);
    EXPECT_EQ((*squares)[2].row, 5);
    for (const char* bad : {"", "C3", "C3:", "I3:D4", "C9:D4", "C3*D4", "C3:D4x", "c3d4"})
        EXPECT_FALSE(parseNotation(bad)) << bad;
}

TEST(BoardText, RoundTripAndRejections) {
    Board start;
    setStartPosition(start);
    std::string digits = boardToDigits(start);
    ASSERT_EQ(digits.size(), 64u);
    EXPECT_EQ(digits.substr(0, 8), "03010202");  // column A from the top
    EXPECT_EQ(boardFromDigits(digits), start);
    EXPECT_FALSE(boardFromDigits(digits.substr(1)));
    std::string bad = digits;
    bad[0] = '2';  // a piece on a light square
    EXPECT_FALSE(boardFromDigits(bad));
    bad = digits;
    bad[1] = '6';
    EXPECT_FALSE(boardFromDigits(bad));
}

}  // namespace
}  // namespace shashki
