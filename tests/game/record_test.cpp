// History navigation and the protocol panel, driven through the game.

#include "game/fixture.h"

namespace shashki {
namespace {

using testing::GameTest;
using Strings = std::vector<std::string>;

class RecordTest : public GameTest {
  protected:
    // Four entries: two human moves and two computer replies.
    void playTwoRounds() {
        play({"c3", "d4"});
        Board afterFirst = game.board();
        play({"g3", "h4"});
        afterFirstRound = afterFirst;
        ASSERT_EQ(game.moveList().count(), 4);
    }
    Board afterFirstRound{};
};

TEST_F(RecordTest, ProtocolOfTheWorkedExample) {
    // C3:D4, the computer's reply, then a capture by the human: the list
    // puts a number line before every second entry.
    position(
        boardWith({{"c3", MAN_LOWER}, {"a1", MAN_LOWER}, {"f6", MAN_UPPER}, {"h8", MAN_UPPER}}));
    play({"c3", "d4"});
    const ProtocolView& p = host.protocol;
    ASSERT_EQ(game.moveList().count(), 2);
    EXPECT_EQ(p.lines.size(), 3u);
    EXPECT_EQ(p.lines[0], "1");
    EXPECT_EQ(p.lines[1], "C3:D4");
    EXPECT_EQ(p.currentText, "2");
    EXPECT_EQ(p.totalText, "2");
    EXPECT_TRUE(p.moveBackEnabled && p.toBeginEnabled);
    EXPECT_FALSE(p.moveNextEnabled || p.toEndEnabled);
}

TEST_F(RecordTest, CounterCountsHopsUntilTheNextRefreshJoinsThem) {
    // A double capture with the computer still holding a man afterwards.
    position(boardWith({{"c3", MAN_LOWER},
                        {"a1", MAN_LOWER},
                        {"d4", MAN_UPPER},
                        {"f6", MAN_UPPER},
                        {"b8", MAN_UPPER}}));
    play({"c3", "e5"});
    EXPECT_EQ(host.protocol.totalText, "1");
    EXPECT_EQ(host.protocol.lines, (Strings{"1", "C3+E5"}));
    host.protocols.clear();
    ASSERT_EQ(click("g7"), ClickResult::Hopped);
    settle();
    // The refresh right after the second hop shows the joined line but still
    // counts the two hop entries (the counter is read before the join); the
    // refresh after the computer's reply counts the joined entry once.
    ASSERT_EQ(host.protocols.size(), 2u);
    const ProtocolView& afterHop = host.protocols[0];
    EXPECT_EQ(afterHop.totalText, "2");
    EXPECT_EQ(afterHop.currentText, "2");
    EXPECT_EQ(afterHop.lines, (Strings{"1", "C3+E5+G7"}));
    EXPECT_EQ(host.protocols[1].totalText, "2");
    EXPECT_EQ(host.protocols[1].lines.size(), 3u);
    EXPECT_EQ(game.moveList().entry(0)->hopCount(), 2);
}

TEST_F(RecordTest, EmptyHistoryDisablesEveryCommand) {
    game.refreshProtocol();
    const ProtocolView& p = host.protocol;
    EXPECT_EQ(p.currentText, "0");
    EXPECT_EQ(p.totalText, "0");
    EXPECT_TRUE(p.lines.empty());
    EXPECT_FALSE(p.moveBackEnabled || p.moveNextEnabled || p.toBeginEnabled || p.toEndEnabled);
}

TEST_F(RecordTest, BackAndForwardStepOneMoveOfEachSide) {
    playTwoRounds();
    Board end = game.board();
    host.clear();
    game.stepBack();
    settle();
    EXPECT_EQ(game.moveList().current(), 1);
    EXPECT_EQ(game.board(), afterFirstRound);
    EXPECT_FALSE(game.selection().hasSelection);
    EXPECT_TRUE(host.sounds().empty());
    EXPECT_EQ(host.protocol.currentText, "2");
    EXPECT_TRUE(host.protocol.moveNextEnabled);
    game.stepForward();
    settle();
    EXPECT_EQ(game.moveList().current(), 3);
    EXPECT_EQ(game.board(), end);
    game.goToStart();
    settle();
    Board start;
    setStartPosition(start);
    EXPECT_EQ(game.board(), start);
    EXPECT_EQ(game.moveList().current(), -1);
    EXPECT_EQ(host.protocol.currentText, "0");
    EXPECT_EQ(host.protocol.totalText, "4");
    EXPECT_FALSE(host.protocol.moveBackEnabled);
    game.stepBack();  // nothing left to take back: only the refresh
    EXPECT_EQ(game.moveList().current(), -1);
    game.goToEnd();
    settle();
    EXPECT_EQ(game.board(), end);
    EXPECT_EQ(game.moveList().current(), 3);
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
}

TEST_F(RecordTest, NavigationAnimatesEveryHopBackwardsInReverseOrder) {
    position(boardWith({{"c3", MAN_LOWER},
                        {"a1", MAN_LOWER},
                        {"d4", MAN_UPPER},
                        {"f6", MAN_UPPER},
                        {"b8", MAN_UPPER}}));
    game.animStep = 10;
    play({"c3", "e5", "g7"});
    host.clear();
    game.stepBack();
    settle();
    Strings anims;
    for (const auto& e : host.events)
        if (e.rfind("animate", 0) == 0) anims.push_back(e);
    ASSERT_GE(anims.size(), 3u);
    // The computer's reply first, then the capture's hops last to first.
    EXPECT_EQ(anims[anims.size() - 2], "animate back E5+G7 step 10");
    EXPECT_EQ(anims[anims.size() - 1], "animate back C3+E5 step 10");
    EXPECT_GE(host.melodyLoops, 2);
}

TEST_F(RecordTest, PlayingAfterSteppingBackDiscardsTheRest) {
    playTwoRounds();
    game.stepBack();
    settle();
    play({"a3", "b4"});
    EXPECT_EQ(game.moveList().count(), 4);
    EXPECT_EQ(moveNotation(*game.moveList().entry(2)), "A3:B4");
}

TEST_F(RecordTest, ComputerOpenedGameStepsBackToTheStartWithTheHumanToMove) {
    game.newGameComputerFirst();
    settle();
    game.goToStart();
    settle();
    Board start;
    setStartPosition(start);
    EXPECT_EQ(game.board(), start);
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    play({"c3", "d4"});
    EXPECT_EQ(moveNotation(*game.moveList().entry(0)), "C3:D4");
}

TEST_F(RecordTest, NewGameClearsTheRecordAndKeepsTheOptions) {
    playTwoRounds();
    game.setVariant(GAME_GIVEAWAY);
    game.searchDepth = 2;
    game.animStep = 6;
    game.newGameHumanFirst();
    settle();
    EXPECT_EQ(game.moveList().count(), 0);
    EXPECT_EQ(host.protocol.totalText, "0");
    EXPECT_TRUE(host.protocol.lines.empty());
    EXPECT_EQ(game.gameType(), GAME_GIVEAWAY);
    EXPECT_EQ(game.caption(), "Поддавки");
    EXPECT_EQ(game.searchDepth, 2);
    EXPECT_EQ(game.animStep, 6);
    EXPECT_EQ(game.rulesInForce().eatMan, -1);
}

}  // namespace
}  // namespace shashki
