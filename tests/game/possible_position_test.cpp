// One rule for a position play may start from: the position editor, a FEN,
// a PDN set-up and the start of a saved game's history accept and refuse the
// same positions.

#include "game/fixture.h"
#include "pdn/fen.h"
#include "pdn/reader.h"
#include "pdn/replay.h"
#include "record/save_file.h"
#include "rules/possible.h"

namespace shashki::testing {
namespace {

TEST(PossiblePosition, EveryWayIntoAGameAgrees) {
    using Kind = PositionFault::Kind;
    Board thirteen;
    setStartPosition(thirteen);
    thirteen[cellIndex(3, 4)] = MAN_LOWER;  // d4
    struct Case {
        const char* name;
        Board board;
        std::optional<Kind> fault;
    };
    const Case cases[] = {
        {"a man of each side", boardWith({{"c3", MAN_LOWER}, {"f6", MAN_UPPER}}), std::nullopt},
        {"kings on both last rows",
         boardWith({{"b8", KING_LOWER}, {"a1", KING_UPPER}, {"e1", KING_UPPER}}), std::nullopt},
        {"a black man on e1", boardWith({{"c3", MAN_LOWER}, {"e1", MAN_UPPER}}),
         Kind::ManOnPromotionRow},
        {"a white man on h8", boardWith({{"h8", MAN_LOWER}, {"f6", MAN_UPPER}}),
         Kind::ManOnPromotionRow},
        {"thirteen white pieces", thirteen, Kind::TooManyPieces},
        {"no black piece", boardWith({{"c3", MAN_LOWER}}), Kind::NoPieces},
        {"no white piece", boardWith({{"d4", KING_UPPER}}), Kind::NoPieces},
        {"a bare board", boardWith({}), Kind::NoPieces},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fault = positionFault(c.board);
        ASSERT_EQ(fault.has_value(), c.fault.has_value());
        if (fault) {
            EXPECT_EQ(fault->kind, *c.fault);
        }
        const bool possible = !c.fault;
        for (int side : {SIDE_LOWER, SIDE_UPPER}) {
            const std::string fen = pdn::writeFen(c.board, side);
            EXPECT_EQ(pdn::parseFen(fen).position.has_value(), possible) << fen;
            auto games = pdn::readPdn("[FEN \"" + fen + "\"]\n*\n");
            ASSERT_EQ(games.size(), 1u);
            EXPECT_EQ(pdn::replayGame(games[0].game, Rules::house()).game != nullptr, possible);
        }
        EXPECT_EQ(!PositionEditor::problem(c.board), possible);
        CMoveList empty;
        EXPECT_EQ(loadSavedGame(saveGameBytes(c.board, empty), Rules::house()) != nullptr,
                  possible);
    }
}

// Square faults are found in the board's own order, before the counts.
TEST(PossiblePosition, ReportsTheFirstFaultWithItsSquareOrSide) {
    using Kind = PositionFault::Kind;
    Board board = boardWith({{"c3", MAN_LOWER}, {"f6", MAN_UPPER}});
    board[cellIndex(2, 4)] = MAN_LOWER;  // c4, a light square
    board[cellIndex(4, 7)] = MAN_UPPER;  // e1, the upper side's last row
    auto fault = positionFault(board);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, Kind::PieceOnLightSquare);
    EXPECT_EQ(fault->col, 2);
    EXPECT_EQ(fault->row, 4);
    board[cellIndex(2, 4)] = CELL_LIGHT;
    fault = positionFault(board);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, Kind::ManOnPromotionRow);
    EXPECT_EQ(fault->side, SIDE_UPPER);
    board[cellIndex(4, 7)] = CELL_EMPTY;
    board[cellIndex(2, 5)] = CELL_LIGHT;  // c3 marked light: the white man is gone
    fault = positionFault(board);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, Kind::DarkMarkedLight);
    board[cellIndex(2, 5)] = 9;
    EXPECT_EQ(positionFault(board)->kind, Kind::UnknownCode);
    board[cellIndex(2, 5)] = CELL_EMPTY;
    fault = positionFault(board);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->kind, Kind::NoPieces);
    EXPECT_EQ(fault->side, SIDE_LOWER);
}

}  // namespace
}  // namespace shashki::testing
