/*
 * Checks the cell codes of the board, which squares may hold a piece, and which side a code
 * belongs to. Cells are addressed by column and by row counted from the top, so a8 is (0,0) and a1
 * is (0,7); a square is dark when column plus row is odd. Each test fills its own local boards, so
 * no state passes between tests.
 */
#include "rules/board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "ai/bench_positions.h"

namespace shashki {
namespace {

TEST(Board, StartPositionHasTwelveMenASideOnDarkSquares) {
    Board b;
    setStartPosition(b);
    EXPECT_EQ(std::count(b.begin(), b.end(), MAN_UPPER), 12);
    EXPECT_EQ(std::count(b.begin(), b.end(), MAN_LOWER), 12);
    EXPECT_EQ(std::count(b.begin(), b.end(), CELL_EMPTY), 8);
    EXPECT_EQ(std::count(b.begin(), b.end(), CELL_LIGHT), 32);
    EXPECT_EQ(b[cellIndex(0, 0)], CELL_LIGHT);
    EXPECT_EQ(b[cellIndex(1, 0)], MAN_UPPER);
    EXPECT_EQ(b[cellIndex(0, 7)], MAN_LOWER);
    EXPECT_EQ(b[cellIndex(0, 3)], CELL_EMPTY);
    EXPECT_TRUE(isValidBoard(b));
}

TEST(Board, SideClassification) {
    struct Case {
        int code, side;
        bool upper, lower;
    };
    for (Case c :
         {Case{CELL_LIGHT, SIDE_NONE, false, false}, Case{CELL_EMPTY, SIDE_NONE, false, false},
          Case{MAN_LOWER, SIDE_LOWER, false, true}, Case{MAN_UPPER, SIDE_UPPER, true, false},
          Case{KING_LOWER, SIDE_LOWER, false, true}, Case{KING_UPPER, SIDE_UPPER, true, false},
          Case{7, SIDE_NONE, false, false}}) {
        EXPECT_EQ(sideOf(c.code), c.side) << c.code;
        EXPECT_EQ(isUpperPiece(c.code), c.upper) << c.code;
        EXPECT_EQ(isLowerPiece(c.code), c.lower) << c.code;
    }
    EXPECT_EQ(otherSide(SIDE_UPPER), SIDE_LOWER);
    EXPECT_EQ(otherSide(SIDE_LOWER), SIDE_UPPER);
    // SIDE_NONE does not stay SIDE_NONE here, so otherSide cannot be used to carry "nobody"
    // through a change of turn.
    EXPECT_EQ(otherSide(SIDE_NONE), SIDE_UPPER);
}

TEST(Board, SurvivingSide) {
    Board start;
    setStartPosition(start);
    Board bare;
    clearBoard(bare);
    // Zero stands for two cases, both sides present and no piece at all, so it does not by itself
    // tell a running game from a bare board.
    EXPECT_EQ(survivingSide(start), 0);
    EXPECT_EQ(survivingSide(bare), 0);
    EXPECT_EQ(survivingSide(boardWith({{"d4", KING_LOWER}})), SIDE_LOWER);
    EXPECT_EQ(survivingSide(boardWith({{"d4", MAN_UPPER}, {"h8", KING_UPPER}})), SIDE_UPPER);
}

TEST(Board, BoardWithRejectsSquaresThatCannotHoldAPiece) {
    // b7 and a8 are light squares, i1 and a9 lie off the board, and "c" has no rank.
    for (const char* square : {"b7", "a8", "i1", "a9", "c"})
        EXPECT_THROW(boardWith({{square, MAN_LOWER}}), std::invalid_argument) << square;
    EXPECT_EQ(boardWith({{"a1", MAN_LOWER}})[cellIndex(0, 7)], MAN_LOWER);
}

TEST(Board, ValidityRejectsPiecesOnLightSquaresAndBadCodes) {
    Board b;
    setStartPosition(b);
    // Each bad board differs from the valid start in one cell, so its rejection can only come from
    // that cell.
    Board onLight = b;
    onLight[cellIndex(0, 0)] = MAN_LOWER;
    Board badCode = b;
    badCode[cellIndex(0, 3)] = 6;
    Board lightOnDark = b;
    lightOnDark[cellIndex(0, 3)] = CELL_LIGHT;
    EXPECT_FALSE(isValidBoard(onLight));
    EXPECT_FALSE(isValidBoard(badCode));
    EXPECT_FALSE(isValidBoard(lightOnDark));
}

}  // namespace
}  // namespace shashki
