#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "ai/bench_positions.h"
#include "rules/generate.h"
#include "rules/make.h"
#include "support/moves_text.h"

namespace shashki {
namespace {

using testing::listText;
using Texts = std::vector<std::string>;
constexpr int M = MAN_LOWER, U = MAN_UPPER, K = KING_LOWER, Q = KING_UPPER;

struct OfficialCase {
    const char* name;
    Board board;
    int side;
    Texts every;     // every path, in list order
    Texts distinct;  // what the player is offered
    Texts house;     // the same position under the house rules
};

class OfficialMoves : public ::testing::TestWithParam<OfficialCase> {};

// Hand-worked positions; the house column shows what the official rules
// change in each.
TEST_P(OfficialMoves, ListsEveryPathAndTheDistinctMoves) {
    const OfficialCase& c = GetParam();
    CMoves list;
    listMoves(c.board, list, c.side, Rules::official(), Paths::Every);
    EXPECT_EQ(listText(list), c.every);
    listMoves(c.board, list, c.side, Rules::official());
    EXPECT_EQ(listText(list), c.distinct);
    listMoves(c.board, list, c.side, Rules::house());
    EXPECT_EQ(listText(list), c.house);
}

INSTANTIATE_TEST_SUITE_P(
    HandChecked, OfficialMoves,
    ::testing::Values(
        // f6 takes e7 and is crowned on d8; as a king it may land on b6 or
        // a5 beyond c7 (a man could only reach b6).
        OfficialCase{"promotion mid-capture goes on as king",
                     boardWith({{"f6", M}, {"e7", U}, {"c7", U}}),
                     SIDE_LOWER,
                     {"(5,2)-(3,0)-(1,2)", "(5,2)-(3,0)-(0,3)"},
                     {"(5,2)-(3,0)-(1,2)", "(5,2)-(3,0)-(0,3)"},
                     {"(5,2)-(3,0)-(1,2)"}},
        // Beyond c3 the king could stop on d4..h8, but only from e5 can it
        // take f4, so it must stop there.
        OfficialCase{"king must land where the capture goes on",
                     boardWith({{"a1", K}, {"c3", U}, {"f4", U}}),
                     SIDE_LOWER,
                     {"(0,7)-(4,3)-(6,5)", "(0,7)-(4,3)-(7,6)"},
                     {"(0,7)-(4,3)-(6,5)", "(0,7)-(4,3)-(7,6)"},
                     {"(0,7)-(3,4)"}},
        OfficialCase{"king lands anywhere beyond when nothing follows",
                     boardWith({{"a1", K}, {"c3", U}}),
                     SIDE_LOWER,
                     {"(0,7)-(3,4)", "(0,7)-(4,3)", "(0,7)-(5,2)", "(0,7)-(6,1)", "(0,7)-(7,0)"},
                     {"(0,7)-(3,4)", "(0,7)-(4,3)", "(0,7)-(5,2)", "(0,7)-(6,1)", "(0,7)-(7,0)"},
                     {"(0,7)-(3,4)"}},
        // Turkish strike: e3, taken first, still stands on the diagonal back
        // to b6, so the king cannot take both.
        OfficialCase{"taken piece blocks the way back",
                     boardWith({{"c5", K}, {"b6", U}, {"e3", U}}),
                     SIDE_LOWER,
                     {"(2,3)-(5,6)", "(2,3)-(6,7)", "(2,3)-(0,1)"},
                     {"(2,3)-(5,6)", "(2,3)-(6,7)", "(2,3)-(0,1)"},
                     {"(2,3)-(5,6)-(0,1)", "(2,3)-(0,1)-(5,6)"}},
        // A ring of four taken clockwise or anticlockwise, back on c3: two
        // paths, one move.
        OfficialCase{"ring of four is one move",
                     boardWith({{"c3", M}, {"d4", U}, {"d6", U}, {"b6", U}, {"b4", U}}),
                     SIDE_LOWER,
                     {"(2,5)-(4,3)-(2,1)-(0,3)-(2,5)", "(2,5)-(0,3)-(2,1)-(4,3)-(2,5)"},
                     {"(2,5)-(4,3)-(2,1)-(0,3)-(2,5)"},
                     {"(2,5)-(4,3)-(2,1)-(0,3)-(2,5)", "(2,5)-(0,3)-(2,1)-(4,3)-(2,5)"}},
        // Any capture may be chosen, the short one as well as the long one.
        OfficialCase{"capture is compulsory but not the longest",
                     boardWith({{"a3", M}, {"b4", U}, {"g3", M}, {"f4", U}, {"f6", U}}),
                     SIDE_LOWER,
                     {"(0,5)-(2,3)", "(6,5)-(4,3)-(6,1)"},
                     {"(0,5)-(2,3)", "(6,5)-(4,3)-(6,1)"},
                     {"(0,5)-(2,3)", "(6,5)-(4,3)-(6,1)"}},
        OfficialCase{"plain moves as under the house rules",
                     boardWith({{"c3", M}, {"g1", K}}),
                     SIDE_LOWER,
                     {"(2,5)-(3,4)", "(2,5)-(1,4)", "(6,7)-(7,6)", "(6,7)-(5,6)", "(6,7)-(4,5)",
                      "(6,7)-(3,4)", "(6,7)-(2,3)", "(6,7)-(1,2)", "(6,7)-(0,1)"},
                     {"(2,5)-(3,4)", "(2,5)-(1,4)", "(6,7)-(7,6)", "(6,7)-(5,6)", "(6,7)-(4,5)",
                      "(6,7)-(3,4)", "(6,7)-(2,3)", "(6,7)-(1,2)", "(6,7)-(0,1)"},
                     {"(2,5)-(3,4)", "(2,5)-(1,4)", "(6,7)-(7,6)", "(6,7)-(5,6)", "(6,7)-(4,5)",
                      "(6,7)-(3,4)", "(6,7)-(2,3)", "(6,7)-(1,2)", "(6,7)-(0,1)"}},
        OfficialCase{"upper king flies down",
                     boardWith({{"h8", Q}, {"e5", M}}),
                     SIDE_UPPER,
                     {"(7,0)-(3,4)", "(7,0)-(2,5)", "(7,0)-(1,6)", "(7,0)-(0,7)"},
                     {"(7,0)-(3,4)", "(7,0)-(2,5)", "(7,0)-(1,6)", "(7,0)-(0,7)"},
                     {"(7,0)-(3,4)"}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// What a whole move leaves: the piece on its last square (crowned if it
// passed the last row), every taken piece gone, nothing else touched; and
// taking it back restores the board.
TEST(OfficialMoves, MakingAMoveRemovesEveryTakenPieceAndUndoes) {
    Board board = boardWith({{"f6", M}, {"e7", U}, {"c7", Q}, {"h2", U}});
    CMoves list;
    listMoves(board, list, SIDE_LOWER, Rules::official());
    ASSERT_EQ(listText(list), (Texts{"(5,2)-(3,0)-(1,2)", "(5,2)-(3,0)-(0,3)"}));
    const CMove& move = *list.at(1);
    EXPECT_TRUE(move.isPromotion);
    EXPECT_EQ(move.capturedCode, MAN_UPPER);
    EXPECT_EQ(move.next->capturedCode, KING_UPPER);
    const Rules rules = Rules::official();
    EXPECT_EQ(move.chainScore(), rules.eatMan + rules.becomeKing + rules.eatKing);
    Board after = board;
    doMove(after, move);
    Board expected = boardWith({{"a5", K}, {"h2", U}});
    EXPECT_EQ(after, expected);
    undoMove(after, move);
    EXPECT_EQ(after, board);
}

TEST(OfficialMoves, SideWithoutPiecesOrMovesListsNothing) {
    CMoves list;
    listMoves(boardWith({{"c3", M}}), list, SIDE_UPPER, Rules::official());
    EXPECT_TRUE(list.empty());
    // A man on h2 wedged behind g3 and f4 neither steps nor captures.
    listMoves(boardWith({{"h2", M}, {"g3", U}, {"f4", U}}), list, SIDE_LOWER, Rules::official());
    EXPECT_TRUE(list.empty());
    listMoves(boardWith({{"c3", M}}), list, SIDE_NONE, Rules::official());
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace shashki
