// The position editor: cycling clicks, the palette, right clicks, the
// board's turn while setting up, the side to move, impossible
// positions refused with their reason, and play or export from the result.

#include <chrono>
#include <thread>

#include "game/fixture.h"
#include "pdn/fen.h"

namespace shashki::testing {
namespace {

class Setup : public GameTest {
  protected:
    void openEditor() {
        game.editor().toggle();
        ASSERT_TRUE(game.setupMode());
        game.editor().clear();
    }
    // Puts `code` on the square with as many clicks as the cycle needs.
    void place(const std::string& square, int code) {
        while (cell(square) != code) ASSERT_EQ(click(square), ClickResult::Selected);
    }
};

TEST_F(Setup, ClicksCycleThroughThePieces) {
    openEditor();
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(click("c3"), ClickResult::Selected);
        seen.push_back(cell("c3"));
    }
    EXPECT_EQ(seen, (std::vector<int>{MAN_LOWER, KING_LOWER, MAN_UPPER, KING_UPPER, CELL_EMPTY}));
    host.clear();
    EXPECT_EQ(click("c4"), ClickResult::Refused);  // a light square
    EXPECT_EQ(host.sounds(), std::vector<std::string>{"SND_ERROR"});
    EXPECT_EQ(cell("c4"), CELL_LIGHT);
}

TEST_F(Setup, APickedPieceIsPutAndASecondClickTakesItOff) {
    openEditor();
    place("e3", KING_UPPER);
    for (int piece : {MAN_LOWER, KING_LOWER, MAN_UPPER, KING_UPPER}) {
        game.editor().setPiece(piece);
        EXPECT_EQ(click("c3"), ClickResult::Selected);
        EXPECT_EQ(cell("c3"), piece);
        EXPECT_EQ(click("c3"), ClickResult::Selected);
        EXPECT_EQ(cell("c3"), CELL_EMPTY);
        // Whatever stands on a square gives way to the picked piece.
        click("e3");
        EXPECT_EQ(cell("e3"), piece);
    }
    game.editor().setPiece(CELL_EMPTY);
    click("e3");
    click("e3");
    EXPECT_EQ(cell("e3"), CELL_EMPTY);  // an empty square stays empty
    host.clear();
    EXPECT_EQ(click("d4"), ClickResult::Selected);
    EXPECT_EQ(click("c4"), ClickResult::Refused);  // a light square
    EXPECT_EQ(host.sounds(), (std::vector<std::string>{"SND_SELECT", "SND_ERROR"}));
    EXPECT_EQ(cell("c4"), CELL_LIGHT);
    // A code that is no piece leaves the pick as it was.
    game.editor().setPiece(MAN_UPPER);
    game.editor().setPiece(CELL_LIGHT);
    EXPECT_EQ(game.editor().piece(), std::optional<int>(MAN_UPPER));
    // Back to cycling, which goes on from the piece on the square.
    game.editor().setPiece(std::nullopt);
    place("c3", MAN_UPPER);
    click("c3");
    EXPECT_EQ(cell("c3"), KING_UPPER);
}

TEST_F(Setup, APickedPieceWaitsForTheEditorAndLeavesPlayAlone) {
    game.editor().setPiece(KING_LOWER);
    // A game is played as ever with a piece picked.
    play({"c3", "d4"});
    EXPECT_EQ(cell("d4"), MAN_LOWER);
    openEditor();
    EXPECT_EQ(game.editor().piece(), std::optional<int>(KING_LOWER));
    click("a1");
    EXPECT_EQ(cell("a1"), KING_LOWER);
}

TEST_F(Setup, ARightClickEmptiesTheSquare) {
    openEditor();
    game.editor().startPosition();
    const Square c3{2, 5}, f6{5, 2}, e5{4, 3}, c4{2, 4};
    EXPECT_EQ(game.rightClickSquare(c3), ClickResult::Selected);
    EXPECT_EQ(game.rightClickSquare(f6), ClickResult::Selected);
    EXPECT_EQ(game.rightClickSquare(e5), ClickResult::Selected);  // already empty
    EXPECT_EQ(cell("c3"), CELL_EMPTY);
    EXPECT_EQ(cell("f6"), CELL_EMPTY);
    EXPECT_EQ(cell("e5"), CELL_EMPTY);
    host.clear();
    EXPECT_EQ(game.rightClickSquare(c4), ClickResult::Refused);
    EXPECT_EQ(game.rightClickSquare(std::nullopt), ClickResult::Refused);  // beside the board
    EXPECT_EQ(host.sounds(), (std::vector<std::string>{"SND_ERROR", "SND_ERROR"}));
    EXPECT_EQ(cell("c4"), CELL_LIGHT);
}

TEST_F(Setup, OutsideTheEditorARightClickIsAClick) {
    EXPECT_EQ(game.rightClickSquare(Square{2, 5}), ClickResult::Selected);  // c3
    EXPECT_EQ(game.rightClickSquare(Square{3, 4}), ClickResult::Hopped);    // d4
    settle();
    EXPECT_EQ(history()[0], "C3:D4");
}

TEST_F(Setup, TheBoardIsTurnedAsTheCheckMarkSaysNotForTheLastTurn) {
    struct Case {
        bool twoPlayers;
        bool flip;
        bool turned;  // while setting up
    };
    const Case cases[] = {
        {true, true, true},  // red was to move; the mark alone turns the board
        {true, false, false},
        {false, false, false},
        {false, true, true},
    };
    for (const Case& c : cases) {
        game.flipBoard = c.flip;
        if (c.twoPlayers)
            game.newTwoPlayerGame();
        else
            game.newGameHumanFirst();
        play({"c3", "d4"});
        if (c.twoPlayers) {
            ASSERT_EQ(game.sideToMove(), SIDE_UPPER);
        }
        openEditor();
        EXPECT_EQ(game.boardTurned(), c.turned) << c.twoPlayers << c.flip;
        // Neither the side chosen to move nor leaving the editor for a
        // position that cannot be played turns it.
        game.editor().setSideToMove(SIDE_UPPER);
        EXPECT_EQ(game.boardTurned(), c.turned) << c.twoPlayers << c.flip;
        game.editor().setSideToMove(SIDE_LOWER);
        settle();
    }
    // Two players with white to move saw the board unturned, and the mark
    // turns it while setting up.
    game.flipBoard = true;
    game.newTwoPlayerGame();
    ASSERT_FALSE(game.boardTurned());
    openEditor();
    EXPECT_TRUE(game.boardTurned());
}

TEST_F(Setup, OpeningTheEditorKeepsThePositionAndDropsTheHistory) {
    play({"c3", "d4"});
    Board shown = game.board();
    game.editor().toggle();
    EXPECT_EQ(game.board(), shown);
    EXPECT_EQ(game.moveList().count(), 0);
    game.editor().startPosition();
    Board start;
    setStartPosition(start);
    EXPECT_EQ(game.board(), start);
}

TEST_F(Setup, ImpossiblePositionsAreRefusedWithTheReason) {
    struct Case {
        std::vector<std::pair<const char*, int>> pieces;
        const char* reason;
    };
    std::vector<Case> cases = {
        {{{"b8", MAN_LOWER}, {"a1", KING_UPPER}}, "Белая шашка на b8"},
        {{{"c3", MAN_LOWER}, {"a1", MAN_UPPER}}, "Красная шашка на a1"},
        {{{"c3", MAN_LOWER}}, "У красных нет ни одной шашки"},
        {{{"f6", MAN_UPPER}}, "У белых нет ни одной шашки"},
    };
    for (const Case& c : cases) {
        openEditor();
        for (auto [square, code] : c.pieces) place(square, code);
        host.clear();
        EXPECT_FALSE(game.editor().finish());
        settle();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_NE(host.messages[0].find(c.reason), std::string::npos) << host.messages[0];
        EXPECT_TRUE(game.setupMode());
    }
    // Thirteen white pieces: the start position and one more.
    game.editor().startPosition();
    place("c5", MAN_LOWER);
    host.clear();
    EXPECT_FALSE(game.editor().finish());
    settle();
    EXPECT_EQ(host.messages, std::vector<std::string>{"У белых больше 12 шашек."});
}

TEST_F(Setup, PlayingFromThePositionWithWhiteToMove) {
    openEditor();
    place("c3", MAN_LOWER);
    place("f6", MAN_UPPER);
    game.editor().toggle();  // closes the editor
    EXPECT_FALSE(game.setupMode());
    play({"c3", "d4"});
    EXPECT_EQ(game.moveList().count(), 2);  // and the computer's answer
}

TEST_F(Setup, BlackToMoveLetsTheComputerOpen) {
    openEditor();
    place("c3", MAN_LOWER);
    place("h6", MAN_UPPER);
    game.editor().setSideToMove(SIDE_UPPER);
    ASSERT_TRUE(game.editor().finish());
    settle();
    ASSERT_EQ(game.moveList().count(), 1);
    EXPECT_EQ(history()[0], "H6:G5");
    EXPECT_TRUE(game.selection().canStartMove);
}

TEST_F(Setup, WithTheMasterTheHumanWaitsForItsOpeningMove) {
    game.setMasterSeconds(1);
    game.masterDepth = 2;  // a fixed depth: the same move on every run
    openEditor();
    place("c3", MAN_LOWER);
    place("b6", MAN_UPPER);  // two moves, neither the fixed opening F6:E5
    game.editor().setSideToMove(SIDE_UPPER);
    ASSERT_TRUE(game.editor().finish());
    // The Master thinks on its own thread; meanwhile the board takes no move.
    EXPECT_TRUE(game.masterMovePending());
    EXPECT_FALSE(game.selection().inputEnabled);
    EXPECT_EQ(click("c3"), ClickResult::Ignored);
    settle();
    ASSERT_EQ(game.moveList().count(), 1);
    EXPECT_EQ(history()[0].substr(0, 3), "B6:");
    EXPECT_TRUE(game.selection().inputEnabled);
    EXPECT_TRUE(game.selection().canStartMove);
    EXPECT_EQ(click("c3"), ClickResult::Selected);
}

TEST_F(Setup, ThePositionIsExportedAsAFen) {
    openEditor();
    place("c3", MAN_LOWER);
    place("d4", KING_LOWER);
    place("f6", MAN_UPPER);
    game.editor().setSideToMove(SIDE_UPPER);
    game.files().copyPdn();
    EXPECT_NE(host.clipboard.find("[FEN \"B:Wc3,Kd4:Bf6\"]"), std::string::npos) << host.clipboard;
    // An impossible position is not exported.
    place("f6", CELL_EMPTY);
    host.clipboard.clear();
    game.files().copyPdn();
    EXPECT_TRUE(host.clipboard.empty());
    EXPECT_EQ(host.messages.back(), "У красных нет ни одной шашки.");
}

TEST_F(Setup, ANewGameClosesTheEditor) {
    openEditor();
    game.newGameHumanFirst();
    settle();
    EXPECT_FALSE(game.setupMode());
    Board start;
    setStartPosition(start);
    EXPECT_EQ(game.board(), start);
}

TEST_F(Setup, TheComputerOpensOnlyWhenItsOwnSideIsToMove) {
    struct Case {
        bool twoPlayers;
        int humanSide;
        int toMove;
        int computerMoves;  // entries the computer makes before the first click
    };
    const Case cases[] = {
        {false, SIDE_UPPER, SIDE_UPPER, 0},  // the human plays red and red is to move
        {false, SIDE_UPPER, SIDE_LOWER, 1},  // the computer has ivory and opens
        {true, SIDE_LOWER, SIDE_UPPER, 0},   // two people: nobody moves for them
    };
    for (const Case& c : cases) {
        if (c.twoPlayers)
            game.newTwoPlayerGame();
        else
            game.newGameAs(c.humanSide);
        settle();
        openEditor();
        Board board = game.board();
        board[cellIndex(2, 5)] = MAN_LOWER;  // c3
        board[cellIndex(7, 2)] = MAN_UPPER;  // h6
        game.setBoard(board);
        game.editor().setSideToMove(c.toMove);
        ASSERT_TRUE(game.editor().finish());
        settle();
        EXPECT_EQ(game.moveList().count(), c.computerMoves) << c.toMove;
        EXPECT_EQ(game.sideToMove(), c.twoPlayers ? c.toMove : c.humanSide);
        EXPECT_TRUE(game.selection().canStartMove);
    }
}

TEST_F(Setup, ClicksOnATurnedBoardNameTheBoardsOwnSquares) {
    game.newGameAs(SIDE_UPPER);  // red at the bottom: the board is turned
    ASSERT_TRUE(game.boardTurned());
    openEditor();
    const int c3 = cell("c3");
    EXPECT_EQ(click("f6"), ClickResult::Selected);
    EXPECT_EQ(cell("f6"), MAN_LOWER);
    EXPECT_EQ(cell("c3"), c3);
}

TEST_F(Setup, KeepingTheGameInProgressLeavesTheEditorClosed) {
    play({"c3", "d4"});
    host.answerYes = false;
    game.editor().toggle();
    EXPECT_FALSE(game.setupMode());
    EXPECT_EQ(game.moveList().count(), 2);
}

}  // namespace
}  // namespace shashki::testing
