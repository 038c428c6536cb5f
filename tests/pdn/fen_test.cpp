/*
 * Checks that square numbers, algebraic names and board columns and rows agree, and that position
 * text becomes a Board and comes back unchanged. parseFen gives either a position or an error
 * string, so accepted texts are compared by their cells and refused ones by a fragment of the
 * reason. The writer is tested through the parser, where a fault in either shows as a board that
 * differs after the round trip.
 */
#include "pdn/fen.h"

#include <gtest/gtest.h>

namespace shashki::pdn {
namespace {

TEST(PdnSquares, RussianNumberingRunsRowByRowFromWhite) {
    struct Case {
        int number;
        const char* name;
    };
    // A row holds four dark squares, counted from the left. For 14, (14 - 1) / 4 = 3 full rows lie
    // below it, which puts it on the fourth rank, and the remainder 1 picks the second of b4, d4,
    // f4 and h4.
    for (Case c : {Case{1, "a1"}, Case{2, "c1"}, Case{4, "g1"}, Case{5, "b2"}, Case{8, "h2"},
                   Case{9, "a3"}, Case{10, "c3"}, Case{14, "d4"}, Case{29, "b8"}, Case{32, "h8"}}) {
        SquareRef sq = squareOfNumber(c.number);
        EXPECT_EQ(algebraicName(sq.col, sq.row), c.name) << c.number;
        EXPECT_EQ(squareNumber(sq.col, sq.row), c.number);
        auto parsed = parseSquare(std::to_string(c.number));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(algebraicName(parsed->col, parsed->row), c.name);
    }
}

TEST(PdnSquares, AlgebraicNamesTheGamesCoordinates) {
    // a1 is the bottom-left square: column 0, row 7 of the board.
    auto a1 = parseSquare("a1");
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->col, 0);
    EXPECT_EQ(a1->row, 7);
    auto h8 = parseSquare("H8");
    ASSERT_TRUE(h8);
    EXPECT_EQ(h8->col, 7);
    EXPECT_EQ(h8->row, 0);
    // Light squares, squares off the board, numbers just outside 1 to 32, and texts too short or
    // too long to name one square.
    for (const char* bad : {"a2", "b1", "i1", "a9", "0", "33", "", "c", "c33"})
        EXPECT_FALSE(parseSquare(bad)) << bad;
}

TEST(PdnFen, ReadsPiecesKingsAndTheSideToMove) {
    FenResult r = parseFen("B:Wa1,c3,Kd4:Bb8,Kf6");
    ASSERT_TRUE(r.position) << r.error;
    const Board& b = r.position->board;
    EXPECT_EQ(r.position->sideToMove, SIDE_UPPER);
    EXPECT_EQ(b[cellIndex(0, 7)], MAN_LOWER);
    EXPECT_EQ(b[cellIndex(2, 5)], MAN_LOWER);
    EXPECT_EQ(b[cellIndex(3, 4)], KING_LOWER);
    EXPECT_EQ(b[cellIndex(1, 0)], MAN_UPPER);
    EXPECT_EQ(b[cellIndex(5, 2)], KING_UPPER);
    int pieces = 0;
    // The count shows that no cell beyond the five checked above was filled.
    for (int32_t c : b) pieces += sideOf(c) != SIDE_NONE;
    EXPECT_EQ(pieces, 5);
}

TEST(PdnFen, NumericSquaresRangesAndCountersGiveTheSameBoard) {
    Board start;
    setStartPosition(start);
    // Ranges, single numbers, names, lower case, a final full stop, outer spaces and the H and F
    // fields may vary without changing the board.
    for (const char* text :
         {"W:W1-12:B21-32", "W:W1,2,3,4,5,6,7,8,9,10,11,12:B21-32:H0:F1",
          "w:Wa1,c1,e1,g1,b2,d2,f2,h2,a3,c3,e3,g3:B21-32.", " W:W1-4,5-8,9-12:B21-32 "}) {
        FenResult r = parseFen(text);
        ASSERT_TRUE(r.position) << text << ": " << r.error;
        EXPECT_EQ(r.position->board, start) << text;
        EXPECT_EQ(r.position->sideToMove, SIDE_LOWER);
    }
    FenResult numbered = parseFen("B:W1:B32:F17");
    ASSERT_TRUE(numbered.position);
    EXPECT_EQ(numbered.position->moveNumber, 17);
}

TEST(PdnFen, RejectsImpossibleAndMalformedPositions) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Where a text breaks more than one rule, its row also fixes which is reported: 1-40 overfills
    // White and covers Black's 32, yet the reason must be the range.
    for (Case c :
         {Case{"W:Wa2:Bb8", "not a dark square"}, Case{"W:Wa1,a1:Bb8", "given twice"},
          Case{"W:Wa1:Ba1", "given twice"}, Case{"W:Wb8:Bh2", "white man on its promotion row"},
          Case{"W:Wc3:Ba1", "black man on its promotion row"},
          Case{"W:W1-13:B32", "more than 12 white pieces"},
          Case{"W:W1:B20-32", "more than 12 black pieces"}, Case{"X:Wa1:Bb8", "W or B"},
          Case{"W:Wa1", "a piece list for each side"}, Case{"W:Wa1:Bb8:Wc3", "two piece lists"},
          Case{"W:Wa1:Qb8", "must start with W or B"}, Case{"W:W12-3:B32", "bad range"},
          Case{"W:W1-40:B32", "bad range"}, Case{"W:Wa1::Bb8", "empty field"},
          Case{"W:Wa1:Bb8:Fx", "counter"}, Case{"", "W or B"}}) {
        FenResult r = parseFen(c.text);
        EXPECT_FALSE(r.position) << c.text;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.text << ": " << r.error;
    }
}

TEST(PdnFen, WrittenPositionsReadBack) {
    Board mixed;
    clearBoard(mixed);
    mixed[cellIndex(0, 7)] = MAN_LOWER;
    mixed[cellIndex(3, 4)] = KING_LOWER;
    mixed[cellIndex(1, 0)] = KING_UPPER;
    mixed[cellIndex(6, 3)] = MAN_UPPER;
    Board start;
    setStartPosition(start);
    for (const Board& board : {mixed, start})
        for (int side : {SIDE_LOWER, SIDE_UPPER})
            for (bool numeric : {false, true}) {
                std::string text = writeFen(board, side, numeric);
                FenResult r = parseFen(text);
                ASSERT_TRUE(r.position) << text << ": " << r.error;
                EXPECT_EQ(r.position->board, board) << text;
                EXPECT_EQ(r.position->sideToMove, side) << text;
            }
    // The expected order is by square number: g5 is 20 and b8 is 29.
    EXPECT_EQ(writeFen(mixed, SIDE_LOWER), "W:Wa1,Kd4:Bg5,Kb8");
}

TEST(PdnFen, PositionProblemsOfABoard) {
    Board board;
    setStartPosition(board);
    EXPECT_FALSE(positionProblem(board));
    board[cellIndex(0, 0)] = MAN_UPPER;  // a light square
    // The added man is also Black's thirteenth, but the light square must be what the message
    // names.
    EXPECT_NE(positionProblem(board)->find("light square a8"), std::string::npos);
}

}  // namespace
}  // namespace shashki::pdn
