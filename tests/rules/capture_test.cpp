/*
 * Checks that captures are listed as complete chains of hops, and that making and undoing a chain
 * leaves the board as it was. A table of small positions fixes the exact chains, their order and
 * their scores under the house rules. A larger position is checked by properties instead: after
 * each chain is made, the generator is asked again from the landing square, and the chain is then
 * undone. Undo has to follow its own doMove on the same board, since it puts back what that move
 * changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "ai/bench_positions.h"
#include "ai/search.h"
#include "rules/generate.h"
#include "rules/make.h"
#include "support/moves_text.h"

namespace shashki {
namespace {

using testing::listText;
using Texts = std::vector<std::string>;

// The entries of chains and scores run in parallel, in list order. Squares are written
// (column,row) with rows counted from the top, so c3 is (2,5), and a score is the sum over the
// hops of the chain.
struct ChainCase {
    const char* name;
    Board board;
    int side;
    Texts chains;
    std::vector<int> scores;
};

class CaptureChains : public ::testing::TestWithParam<ChainCase> {};

// Each position's complete moves, in list order, with their chain scores;
// and each move made then taken back restores the board cell for cell.
TEST_P(CaptureChains, ExtendsBranchesAndUndoesExactly) {
    const ChainCase& c = GetParam();
    CMoves list;
    listMoves(c.board, list, c.side, Rules::house());
    EXPECT_EQ(listText(list), c.chains);
    std::vector<int> scores;
    for (int i = 0; i < list.count(); ++i) scores.push_back(list.at(i)->chainScore());
    EXPECT_EQ(scores, c.scores);
    for (int i = 0; i < list.count(); ++i) {
        Board b = c.board;
        doMove(b, *list.at(i));
        // Without this check, a doMove and undoMove that both did nothing would pass the
        // comparison below.
        EXPECT_NE(b, c.board);
        undoMove(b, *list.at(i));
        EXPECT_EQ(b, c.board) << testing::chainText(*list.at(i));
    }
}

// In "promotion mid-capture" the man takes e7, becomes a king on d8 and goes on as a king over b6
// to a5, for 4 + 1 = 5. In "king turns back" the second hop runs back along the same diagonal,
// through the square of the piece just taken and through the king's own starting square, so both
// must already be empty when the next hop is sought.
INSTANTIATE_TEST_SUITE_P(
    Examples, CaptureChains,
    ::testing::Values(
        ChainCase{"single",
                  boardWith({{"c3", MAN_LOWER}, {"d4", MAN_UPPER}}),
                  SIDE_LOWER,
                  {"(2,5)-(4,3)"},
                  {1}},
        ChainCase{
            "branching",
            boardWith({{"b2", MAN_LOWER}, {"c3", MAN_UPPER}, {"e5", MAN_UPPER}, {"c5", MAN_UPPER}}),
            SIDE_LOWER,
            {"(1,6)-(3,4)-(5,2)", "(1,6)-(3,4)-(1,2)"},
            {2, 2}},
        ChainCase{"promotion mid-capture",
                  boardWith({{"f6", MAN_LOWER}, {"e7", MAN_UPPER}, {"b6", MAN_UPPER}}),
                  SIDE_LOWER,
                  {"(5,2)-(3,0)-(0,3)"},
                  {5}},
        ChainCase{"king turns back",
                  boardWith({{"c5", KING_LOWER}, {"b6", MAN_UPPER}, {"e3", MAN_UPPER}}),
                  SIDE_LOWER,
                  {"(2,3)-(5,6)-(0,1)", "(2,3)-(0,1)-(5,6)"},
                  {2, 2}},
        ChainCase{"king captured back",
                  boardWith({{"c3", MAN_LOWER}, {"d4", KING_UPPER}}),
                  SIDE_LOWER,
                  {"(2,5)-(4,3)"},
                  {2}},
        ChainCase{"plain moves untouched",
                  boardWith({{"c3", MAN_LOWER}}),
                  SIDE_LOWER,
                  {"(2,5)-(3,4)", "(2,5)-(1,4)"},
                  {0, 0}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "king
        // turns back" becomes king_turns_back. Names must also stay distinct after this
        // replacement.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(CaptureChains, PromotionHopIsFlaggedAndScored) {
    CMoves list;
    listMoves(boardWith({{"f6", MAN_LOWER}, {"e7", MAN_UPPER}, {"b6", MAN_UPPER}}), list,
              SIDE_LOWER, Rules::house());
    ASSERT_EQ(list.count(), 1);
    const CMove& first = *list.at(0);
    // The flag belongs to the hop that reaches the last row, not to the whole chain: the later
    // hop, made as a king, is unflagged and scores only its captured man.
    EXPECT_TRUE(first.isPromotion);
    EXPECT_EQ(first.score, 4);
    ASSERT_TRUE(first.next);
    EXPECT_FALSE(first.next->isPromotion);
    EXPECT_EQ(first.next->score, 1);
}

// A king inside a lattice of upper men can capture in every direction from
// every landing square: dozens of branching chains of up to nine hops. Every
// listed chain must be complete (the piece cannot capture again where it
// ends), distinct, and exactly undoable.
TEST(CaptureChains, LatticeListsEveryChainCompletely) {
    // Nine men stand on even columns and odd rows, with empty squares diagonally between them. The
    // king on f4 touches four of them and can take any one first; each hop removes a man, which
    // bounds a chain at nine hops.
    Board b;
    clearBoard(b);
    for (int col = 2; col <= 6; col += 2)
        for (int row = 1; row <= 5; row += 2) b[cellIndex(col, row)] = MAN_UPPER;
    b[cellIndex(5, 4)] = KING_LOWER;
    CMoves list;
    listMoves(b, list, SIDE_LOWER, Rules::house());
    ASSERT_GT(list.count(), 12);
    int longest = 0;
    for (int i = 0; i < list.count(); ++i) {
        const CMove& move = *list.at(i);
        longest = std::max(longest, move.hopCount());
        Board made = b;
        doMove(made, move);
        // The search starts from the landing square of the last hop with the captured men already
        // off the board, so a capture found here means the listed chain ended too soon.
        CMoves after;
        generateForPiece(made, after, move.lastHop()->toCol, move.lastHop()->toRow, Rules::house());
        EXPECT_FALSE(after.hasCapture()) << "chain stopped early: " << testing::chainText(move);
        undoMove(made, move);
        EXPECT_EQ(made, b) << testing::chainText(move);
    }
    EXPECT_GE(longest, 5);
    auto texts = listText(list);
    // Sorting brings equal texts together, so comparing neighbours is enough to find a duplicate
    // anywhere in the list.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(std::adjacent_find(texts.begin(), texts.end()), texts.end());
}

}  // namespace
}  // namespace shashki
