// The level "Мастер" in the game: the turn that waits for the worker
// thread, the commands that cut it short, and the hint.

#include <algorithm>
#include <chrono>
#include <thread>

#include "game/fixture.h"
#include "master/engine.h"
#include "pdn/fen.h"
#include "players/move_path.h"

namespace shashki {
namespace {

using testing::GameTest;
using Strings = std::vector<std::string>;

class MasterGame : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        game.setMasterSeconds(1);
        // A fixed depth: the same move on every run, however busy the machine.
        game.masterDepth = 4;
        host.clear();
    }
    // The engine's own choice for the position now on the board.
    std::vector<int> engineChoice(int side, int depth) {
        master::Position pos;
        pos.board = game.board();
        pos.sideToMove = side;
        pos.rules = Rules::house(static_cast<GameType>(game.gameType()));
        master::Engine engine(1);
        master::Limits limits;
        limits.depth = depth;
        return engine.search(pos, limits).path;
    }
    // Plays the human's first legal move in list order, hop by hop.
    void playFirstLegal() {
        CMoves list;
        listMoves(game.board(), list, SIDE_LOWER, Rules::house());
        ASSERT_FALSE(list.empty());
        const CMove* move = list.at(0);
        ASSERT_EQ(game.clickSquare(Square{move->fromCol, move->fromRow}), ClickResult::Selected);
        for (const CMove* hop = move; hop; hop = hop->next.get())
            ASSERT_EQ(game.clickSquare(Square{hop->toCol, hop->toRow}), ClickResult::Hopped);
    }
    static std::string pathText(const std::vector<int>& path) {
        std::string text;
        for (int cell : path)
            text.append(text.empty() ? "" : "-").append(squareName(cell / 8, cell % 8));
        return text;
    }
};

TEST_F(MasterGame, LevelItemsChooseBetweenTheEightAndTheMaster) {
    EXPECT_EQ(game.masterSeconds, 1);
    EXPECT_EQ(game.searchDepth, 1);  // the eight levels' choice is kept
    for (int seconds : {3, 10, 1}) {
        host.clear();
        game.setMasterSeconds(seconds);
        EXPECT_EQ(game.masterSeconds, seconds);
        EXPECT_EQ(host.sounds(), Strings{"SND_6_8"});
    }
    for (int wrong : {0, 2, 5, 11, -1}) {
        game.setMasterSeconds(wrong);
        EXPECT_EQ(game.masterSeconds, 1) << wrong;
    }
    game.setLevel(5);
    EXPECT_EQ(game.masterSeconds, 0);
    EXPECT_EQ(game.searchDepth, 5);
}

TEST_F(MasterGame, ComputerTurnWaitsForTheWorkerAndThenGoesOnAsAlways) {
    playWithoutWaiting({"c3", "d4"});
    // The click returns at once with the Master thinking: no input, no
    // move yet, and no portrait over the player's men (the eight levels
    // keep theirs).
    EXPECT_TRUE(game.computerThinking());
    EXPECT_FALSE(game.selection().inputEnabled);
    EXPECT_EQ(game.sideToMove(), SIDE_UPPER);
    EXPECT_EQ(history(), Strings{"C3:D4"});
    EXPECT_EQ(std::find(host.events.begin(), host.events.end(), "think in"), host.events.end());
    EXPECT_EQ(click("e3"), ClickResult::Ignored);

    const std::vector<int> expected = engineChoice(SIDE_UPPER, 4);
    settle();
    ASSERT_EQ(history().size(), 2u);
    EXPECT_EQ(pathText(expected).substr(0, 2), history()[1].substr(0, 2));
    EXPECT_EQ(pathText(expected).substr(pathText(expected).size() - 2),
              history()[1].substr(history()[1].size() - 2));
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    EXPECT_TRUE(game.selection().inputEnabled);
    EXPECT_TRUE(game.selection().canStartMove);
    EXPECT_EQ(std::find(host.events.begin(), host.events.end(), "think out"), host.events.end());
}

TEST_F(MasterGame, OpeningRuleAndSingleMovesNeedNoThinking) {
    game.newGameComputerFirst();
    EXPECT_FALSE(game.computerThinking());
    EXPECT_EQ(history(), Strings{"F6:E5"});
    EXPECT_TRUE(game.selection().inputEnabled);

    // In giveaway the computer's opening is searched.
    game.setVariant(GAME_GIVEAWAY);
    game.newGameComputerFirst();
    EXPECT_TRUE(game.computerThinking());
    EXPECT_FALSE(game.selection().inputEnabled);
    settle();
    EXPECT_EQ(history().size(), 1u);
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    EXPECT_TRUE(game.selection().inputEnabled);
}

TEST_F(MasterGame, PlaysIvoryWhenTheHumanPlaysRedAndStaysOutOfTwoPlayerGames) {
    game.flipBoard = true;
    game.newGameAs(SIDE_UPPER);
    EXPECT_FALSE(game.computerThinking());
    EXPECT_EQ(history(), Strings{"C3:D4"});  // ivory's opening needs no search
    playWithoutWaiting({"h6", "g5"});
    ASSERT_TRUE(game.computerThinking());
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    const std::vector<int> expected = engineChoice(SIDE_LOWER, 4);
    settle();
    ASSERT_EQ(history().size(), 3u);
    EXPECT_EQ(pathText(expected).substr(0, 2), history()[2].substr(0, 2));
    EXPECT_EQ(game.sideToMove(), SIDE_UPPER);
    EXPECT_TRUE(game.selection().inputEnabled);

    // Between two people the Master never takes a turn; the hint still
    // works, for whichever side is to move.
    game.newTwoPlayerGame();
    play({"c3", "d4"});
    EXPECT_FALSE(game.computerThinking());
    EXPECT_EQ(game.sideToMove(), SIDE_UPPER);
    game.computer().askHint();
    ASSERT_TRUE(game.computer().hintThinking());
    settle();
    EXPECT_EQ(game.computer().hint(), engineChoice(SIDE_UPPER, 4));
    EXPECT_EQ(history(), Strings{"C3:D4"});
}

TEST_F(MasterGame, CommandsDuringThinkingGiveTheMoveBackToTheHuman) {
    struct Case {
        const char* name;
        void (Game::*command)();
        size_t historyAfter;
    };
    const Case cases[] = {
        {"new game", &Game::newGameHumanFirst, 0},
        {"move back", &Game::stepBack, 1},  // the human's move stays, current steps back
        {"to begin", &Game::goToStart, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.newGameHumanFirst();
        playWithoutWaiting({"c3", "d4"});
        ASSERT_TRUE(game.computerThinking());
        (game.*c.command)();
        EXPECT_FALSE(game.computerThinking());
        EXPECT_EQ(history().size(), c.historyAfter);
        EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
        EXPECT_TRUE(game.selection().inputEnabled);
        EXPECT_EQ(cell("c3"), MAN_LOWER);  // the human's move is undone or never made
        // The game goes on normally from there.
        play({"c3", "b4"});
        settle();
        EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
        EXPECT_TRUE(game.selection().inputEnabled);
    }
}

TEST_F(MasterGame, MoveNowCutsALongSearchShort) {
    // Ten seconds a move; "Ходи!" makes it move with what it has.
    game.setMasterSeconds(10);
    game.masterDepth = 0;
    playWithoutWaiting({"c3", "d4"});
    ASSERT_TRUE(game.computerThinking());
    game.computer().moveNow();
    settle();
    EXPECT_EQ(history().size(), 2u);
    EXPECT_TRUE(game.selection().inputEnabled);
    // The search ended within a few of its checks for a stop after its
    // first iteration, not when its ten seconds ran out: a stop that came
    // before the search began and was lost would show as millions of nodes.
    EXPECT_GT(game.search().nodeCount, 0);
    EXPECT_LT(game.search().nodeCount, 500000);
}

TEST_F(MasterGame, HintMarksALegalMoveOfTheHumanUntilTheNextHop) {
    for (int variant : {GAME_STANDARD, GAME_GIVEAWAY}) {
        variant == GAME_STANDARD ? game.setVariant(GAME_STANDARD) : game.setVariant(GAME_GIVEAWAY);
        game.setLevel(2);  // the hint works at every level
        game.masterDepth = 4;
        game.newGameHumanFirst();
        EXPECT_TRUE(game.computer().hint().empty());
        game.computer().askHint();
        EXPECT_TRUE(game.computer().hintThinking());
        settle();
        const std::vector<int> hint = game.computer().hint();
        ASSERT_GE(hint.size(), 2u);
        EXPECT_EQ(hint, engineChoice(SIDE_LOWER, 4));
        CMoves list;
        listMoves(game.board(), list, SIDE_LOWER, Rules::house());
        ASSERT_NE(moveForPath(list, hint), nullptr);
        // The board's overlay marks the same squares, in the same order.
        std::vector<MarkedSquare> marked;
        for (int cell : hint) marked.push_back({cell / 8, cell % 8});
        EXPECT_EQ(game.overlay().hint, marked);
        // Playing it clears the marks.
        const std::string from = squareName(hint[0] / 8, hint[0] % 8);
        const std::string to = squareName(hint[1] / 8, hint[1] % 8);
        auto lower = [](std::string s) {
            s[0] = static_cast<char>(s[0] - 'A' + 'a');
            return s;
        };
        play({lower(from).c_str(), lower(to).c_str()});
        EXPECT_TRUE(game.computer().hint().empty());
        EXPECT_TRUE(game.overlay().hint.empty());
    }
}

TEST_F(MasterGame, HintIsRefusedWhileTheComputerThinksAndDroppedByAHop) {
    playWithoutWaiting({"c3", "d4"});
    ASSERT_TRUE(game.computerThinking());
    game.computer().askHint();
    EXPECT_FALSE(game.computer().hintThinking());
    settle();

    // A hop while the hint is still being looked for abandons it.
    game.masterDepth = 0;
    game.computer().askHint();
    ASSERT_TRUE(game.computer().hintThinking());
    game.masterDepth = 4;
    playFirstLegal();
    EXPECT_FALSE(game.computer().hintThinking());
    EXPECT_TRUE(game.computer().hint().empty());
    settle();
    EXPECT_EQ(history().size(), 4u);
}

TEST_F(MasterGame, ClosingWhileThinkingStopsTheSearch) {
    // A game destroyed mid-search (the window closing) does not wait for
    // the ten seconds to run out; the test would hang if it did.
    auto other = std::make_unique<Game>(host);
    other->setMasterSeconds(10);
    other->setVariant(GAME_STANDARD);
    other->newGameHumanFirst();
    other->clickSquare(Square{2, 5});
    other->clickSquare(Square{3, 4});
    ASSERT_TRUE(other->computerThinking());
    other.reset();
}

// A white king on b4 takes two different sets of men on the way to the same
// square (official rules): start and end alone then name no move, while each
// full path still names its own.
TEST(MoveForPath, StartAndEndOfTwoCapturesNameNeither) {
    const Board board = pdn::parseFen("W:WKb4:Bb2,c3,c5,e5,g5").position->board;
    CMoves list;
    listMoves(board, list, SIDE_LOWER, Rules::official());
    auto pathOf = [](const CMove& move) {
        std::vector<int> path{cellIndex(move.fromCol, move.fromRow)};
        for (const CMove* hop = &move; hop; hop = hop->next.get())
            path.push_back(cellIndex(hop->toCol, hop->toRow));
        return path;
    };
    int pairs = 0;
    for (int i = 0; i < list.count(); ++i)
        for (int j = i + 1; j < list.count(); ++j) {
            const std::vector<int> a = pathOf(*list.at(i)), b = pathOf(*list.at(j));
            if (a.front() != b.front() || a.back() != b.back()) continue;
            ++pairs;
            EXPECT_EQ(moveForPath(list, {a.front(), a.back()}), nullptr);
            EXPECT_EQ(moveForPath(list, a), list.at(i));
            EXPECT_EQ(moveForPath(list, b), list.at(j));
        }
    EXPECT_GT(pairs, 0);
}

TEST(MoveForPath, MatchesTheChainOrItsEnds) {
    // Lower man a1 takes b2 and d4: the list holds a1-c3-e5 only.
    Board board;
    clearBoard(board);
    board[cellIndex(0, 7)] = MAN_LOWER;
    board[cellIndex(1, 6)] = MAN_UPPER;
    board[cellIndex(3, 4)] = MAN_UPPER;
    board[cellIndex(7, 0)] = MAN_UPPER;
    CMoves list;
    listMoves(board, list, SIDE_LOWER, Rules::house());
    const int a1 = cellIndex(0, 7), c3 = cellIndex(2, 5), e5 = cellIndex(4, 3),
              g7 = cellIndex(6, 1);
    struct Case {
        std::vector<int> path;
        bool found;
    };
    // Start and end alone name the move too when only one move has them.
    const Case cases[] = {{{a1, c3, e5}, true},      {{a1, e5}, true}, {{a1, c3}, false},
                          {{a1, c3, e5, g7}, false}, {{a1}, false},    {{}, false},
                          {{c3, e5}, false}};
    for (const Case& c : cases) {
        const CMove* move = moveForPath(list, c.path);
        EXPECT_EQ(move != nullptr, c.found) << c.path.size();
        if (move) {
            EXPECT_EQ(moveNotation(*move), "A1+C3+E5");
        }
    }
}

}  // namespace
}  // namespace shashki
