/*
 * Pins down which moves are generated for a piece and for a whole side, in what order and with
 * what scores. Moves are gathered piece by piece in square order, and then, if there is a capture
 * among them, the plain moves are dropped. Order matters as well as content, because a move list
 * breaks ties between equal scores by position. Most expectations are therefore exact lists,
 * written as (column,row) pairs with rows counted from the top.
 */
#include "rules/generate.h"

#include <gtest/gtest.h>

#include "ai/bench_positions.h"
#include "support/moves_text.h"

namespace shashki {
namespace {

using testing::listText;
using Texts = std::vector<std::string>;

const Rules kHouse = Rules::house();

TEST(Generate, StartPositionOrderForBothSides) {
    Board b;
    setStartPosition(b);
    // One list serves all three calls: each call replaces the earlier contents instead of adding
    // to them. For each man the step towards the higher column comes first, and men on the edge
    // have only one step.
    CMoves list;
    generateForSide(b, list, SIDE_LOWER, kHouse);
    EXPECT_EQ(listText(list), (Texts{"(0,5)-(1,4)", "(2,5)-(3,4)", "(2,5)-(1,4)", "(4,5)-(5,4)",
                                     "(4,5)-(3,4)", "(6,5)-(7,4)", "(6,5)-(5,4)"}));
    generateForSide(b, list, SIDE_UPPER, kHouse);
    EXPECT_EQ(listText(list), (Texts{"(1,2)-(2,3)", "(1,2)-(0,3)", "(3,2)-(4,3)", "(3,2)-(2,3)",
                                     "(5,2)-(6,3)", "(5,2)-(4,3)", "(7,2)-(6,3)"}));
    for (int i = 0; i < list.count(); ++i) EXPECT_EQ(list.at(i)->score, 0);
    // The list still holds seven upper moves at this point, so a count of zero shows that it is
    // emptied even when there is no side to generate for.
    generateForSide(b, list, SIDE_NONE, kHouse);
    EXPECT_EQ(list.count(), 0);
}

// Squares along a ray are listed from the nearest outwards, here b2 up to h8; the king's other
// directions leave the board at once.
TEST(Generate, LoneKingRunsTheLongDiagonal) {
    CMoves list;
    generateForSide(boardWith({{"a1", KING_LOWER}}), list, SIDE_LOWER, kHouse);
    EXPECT_EQ(listText(list), (Texts{"(0,7)-(1,6)", "(0,7)-(2,5)", "(0,7)-(3,4)", "(0,7)-(4,3)",
                                     "(0,7)-(5,2)", "(0,7)-(6,1)", "(0,7)-(7,0)"}));
}

// A king on (1,0) and a lower man on (4,3): the capture rule removes the
// steps listed first, and the king lands only right behind the man.
TEST(Generate, FlyingKingCapturesAndLandsDirectlyBehind) {
    Board b = boardWith({{"b8", KING_UPPER}, {"e5", MAN_LOWER}});
    CMoves list;
    generateForSide(b, list, SIDE_UPPER, kHouse);
    // The man on e5 is (4,3), so the king lands on (5,4). The squares g3 and h2 further along the
    // diagonal are free too, but are not offered.
    ASSERT_EQ(listText(list), Texts{"(1,0)-(5,4)"});
    const CMove& hop = *list.at(0);
    EXPECT_EQ(hop.capturedCol, 4);
    EXPECT_EQ(hop.capturedRow, 3);
    EXPECT_EQ(hop.capturedCode, MAN_LOWER);
    EXPECT_EQ(hop.score, 1);
    EXPECT_TRUE(hop.isCapture);

    // Called for one piece, the king generator leaves its plain steps in the list beside the
    // capture; the call for the whole side above removed them.
    CMoves all;
    generateUpperKing(b, all, 1, 0, kHouse);
    EXPECT_EQ(listText(all), (Texts{"(1,0)-(2,1)", "(1,0)-(3,2)", "(1,0)-(0,1)", "(1,0)-(5,4)"}));
}

TEST(Generate, KingBlockedByTwoPiecesOrOwnPieceKeepsSteps) {
    struct Case {
        const char* name;
        Board board;
    };
    // In the first case f4 fills the landing square behind e5. In the second the king's own man on
    // c7 ends the ray before it reaches e5, leaving a7 as the king's only step.
    for (const Case& c :
         {Case{"two in a row",
               boardWith({{"b8", KING_UPPER}, {"e5", MAN_LOWER}, {"f4", MAN_LOWER}})},
          Case{"own man first",
               boardWith({{"b8", KING_UPPER}, {"e5", MAN_LOWER}, {"c7", MAN_UPPER}})}}) {
        CMoves list;
        generateForSide(c.board, list, SIDE_UPPER, kHouse);
        EXPECT_FALSE(list.hasCapture()) << c.name;
        // Plain moves must survive when no capture exists; an empty list would also pass the check
        // above.
        EXPECT_GT(list.count(), 0) << c.name;
    }
}

TEST(Generate, PiecesOnTheEdgeAreNeverCaptured) {
    // A lower man on the edge square h4: the upper man on g3 and the king
    // on e7 could only jump it off the board.
    Board b = boardWith({{"h4", MAN_LOWER}, {"g3", MAN_UPPER}, {"e7", KING_UPPER}});
    CMoves list;
    generateForSide(b, list, SIDE_UPPER, kHouse);
    EXPECT_FALSE(list.hasCapture());
}

// The man on c3 takes d2 and lands on e1, the last row for the upper side. Taking a man is worth 1
// and the promotion brings the hop to 4; giveaway turns the sign round, because losing pieces is
// the aim there.
TEST(Generate, ManCapturesOntoPromotionRowInBothVariants) {
    Board b = boardWith({{"c3", MAN_UPPER}, {"d2", MAN_LOWER}});
    CMoves list;
    generateForSide(b, list, SIDE_UPPER, kHouse);
    ASSERT_EQ(listText(list), Texts{"(2,5)-(4,7)"});
    EXPECT_TRUE(list.at(0)->isPromotion);
    EXPECT_EQ(list.at(0)->score, 4);
    generateForSide(b, list, SIDE_UPPER, Rules::house(GAME_GIVEAWAY));
    EXPECT_EQ(list.at(0)->score, -4);
}

// Rows grow downwards, so a lower man moves forward to smaller rows. The capture from d4 over e3
// to f2 goes from row 4 to row 6, while the plain steps lead only to row 3.
TEST(Generate, MenCaptureBackwardsButNeverStepBackwards) {
    Board b = boardWith({{"d4", MAN_LOWER}, {"e3", MAN_UPPER}});
    CMoves list;
    generateForSide(b, list, SIDE_LOWER, kHouse);
    EXPECT_EQ(listText(list), Texts{"(3,4)-(5,6)"});
    generateForSide(boardWith({{"d4", MAN_LOWER}}), list, SIDE_LOWER, kHouse);
    EXPECT_EQ(listText(list), (Texts{"(3,4)-(4,3)", "(3,4)-(2,3)"}));
}

TEST(Generate, CaptureRuleSpansTheWholeSide) {
    // Any capture removes every plain move of every piece; captures of
    // different pieces are all kept, in square order.
    Board b = boardWith({{"a1", MAN_LOWER},
                         {"c3", MAN_LOWER},
                         {"g3", MAN_LOWER},
                         {"d4", MAN_UPPER},
                         {"f4", MAN_UPPER}});
    CMoves list;
    generateForSide(b, list, SIDE_LOWER, kHouse);
    EXPECT_EQ(listText(list), (Texts{"(2,5)-(4,3)", "(6,5)-(4,3)"}));
    // The man on a1 could step to b2, but the capture open to c3 takes that step away.
    generateForSide(boardWith({{"a1", MAN_LOWER}, {"c3", MAN_LOWER}, {"d4", MAN_UPPER}}), list,
                    SIDE_LOWER, kHouse);
    EXPECT_EQ(listText(list), Texts{"(2,5)-(4,3)"});
}

TEST(Generate, CreateMoveScoresKingCapturesAndRejectsOddShapes) {
    Board b =
        boardWith({{"c3", MAN_LOWER}, {"d4", KING_UPPER}, {"h8", KING_LOWER}, {"f6", KING_UPPER}});
    auto manTakesKing = createMove(b, 2, 5, 4, 3, MAN_LOWER, kHouse);
    EXPECT_EQ(manTakesKing->capturedCode, KING_UPPER);
    EXPECT_EQ(manTakesKing->score, 2);
    // From h8 to e5 is three squares, so the captured king on f6 is not halfway between the ends
    // as it is in a man's capture.
    auto kingTakesKing = createMove(b, 7, 0, 4, 3, KING_LOWER, kHouse);
    EXPECT_EQ(kingTakesKing->capturedCode, KING_UPPER);
    EXPECT_EQ(kingTakesKing->capturedCol, 5);
    EXPECT_EQ(kingTakesKing->score, 2);
    // An impossible shape still gives a move object, not null: it captures nothing and its target
    // column is 0 instead of the requested 5. Callers cannot detect it by testing the pointer.
    auto odd = createMove(b, 2, 5, 5, 2, MAN_LOWER, kHouse);  // a man's three-square hop
    EXPECT_EQ(odd->toCol, 0);
    EXPECT_EQ(odd->capturedCode, CELL_EMPTY);
    EXPECT_FALSE(odd->isCapture);
    // The value of a captured man comes from the rules passed in, so the same capture that scores
    // 1 under kHouse scores 7 here.
    EXPECT_EQ(createMove(boardWith({{"c3", MAN_LOWER}, {"d4", MAN_UPPER}}), 2, 5, 4, 3, MAN_LOWER,
                         kHouse.withEatMan(7))
                  ->score,
              7);
}

}  // namespace
}  // namespace shashki
