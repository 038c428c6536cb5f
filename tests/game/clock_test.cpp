// The players' clock: its arithmetic, the flag falling in a game driven by
// a hand-moved time source, resigning, draw offers and the clock in PDN.

#include <gtest/gtest.h>

#include "game/fixture.h"
#include "game/game_clock.h"

namespace shashki::testing {
namespace {

using Strings = std::vector<std::string>;

struct ControlText {
    TimeControl control;
    const char* text;
};

TEST(TimeControlTest, PdnTextRoundTrips) {
    const ControlText cases[] = {
        {{300, 3, 0}, "300+3"}, {{900, 10, 0}, "900+10"}, {{600, 0, 0}, "600"},
        {{0, 0, 60}, "*60"},    {{0, 0, 0}, "-"},
    };
    for (const ControlText& c : cases) {
        EXPECT_EQ(c.control.pdnText(), c.text);
        EXPECT_EQ(TimeControl::fromPdnText(c.text), c.control) << c.text;
    }
    for (const char* bad : {"", "abc", "300+", "+3", "*0", "0", "*x", "300+3+1", "5:00"})
        EXPECT_FALSE(TimeControl::fromPdnText(bad).has_value()) << bad;
}

TEST(GameClockTest, IncrementAfterEachMoveAndAFlagThatStaysDown) {
    GameClock clock;
    clock.reset({300, 3, 0});
    EXPECT_EQ(clock.remainingMs(SIDE_LOWER), 300000);
    EXPECT_FALSE(clock.spend(SIDE_LOWER, 10000));
    clock.moved(SIDE_LOWER);
    EXPECT_EQ(clock.remainingMs(SIDE_LOWER), 293000);
    EXPECT_EQ(clock.remainingMs(SIDE_UPPER), 300000);
    clock.spend(SIDE_UPPER, -500);  // time never runs backwards
    EXPECT_EQ(clock.remainingMs(SIDE_UPPER), 300000);
    EXPECT_TRUE(clock.spend(SIDE_UPPER, 300000));
    EXPECT_EQ(clock.remainingMs(SIDE_UPPER), 0);
    clock.moved(SIDE_UPPER);  // too late: no increment brings it back
    EXPECT_TRUE(clock.flagged(SIDE_UPPER));
    EXPECT_EQ(clock.remainingMs(SIDE_UPPER), 0);
    EXPECT_FALSE(clock.flagged(SIDE_LOWER));
}

TEST(GameClockTest, TimePerMoveStartsAfreshAndNoClockNeverFalls) {
    GameClock clock;
    clock.reset({0, 0, 60});
    clock.spend(SIDE_LOWER, 59000);
    clock.moved(SIDE_LOWER);
    EXPECT_EQ(clock.remainingMs(SIDE_LOWER), 60000);
    EXPECT_TRUE(clock.spend(SIDE_LOWER, 60000));

    clock.reset({});
    EXPECT_FALSE(clock.on());
    EXPECT_FALSE(clock.spend(SIDE_LOWER, 1000000));
}

TEST(GameClockTest, ThinkingTimeIsAShareOfWhatIsLeft) {
    GameClock clock;
    clock.reset({300, 3, 0});
    EXPECT_DOUBLE_EQ(clock.thinkingSeconds(SIDE_UPPER), 300.0 / 30 + 3 * 0.7);
    clock.spend(SIDE_UPPER, 296000);  // 4 s left: never more than a quarter
    EXPECT_DOUBLE_EQ(clock.thinkingSeconds(SIDE_UPPER), 1.0);
    clock.reset({0, 0, 60});
    EXPECT_DOUBLE_EQ(clock.thinkingSeconds(SIDE_UPPER), 30.0);
    clock.spend(SIDE_UPPER, 60000);
    EXPECT_DOUBLE_EQ(clock.thinkingSeconds(SIDE_UPPER), 0.05);
}

TEST(GameClockTest, Texts) {
    const std::pair<int64_t, const char*> shown[] = {{300000, "5:00"},  {299001, "5:00"},
                                                     {725000, "12:05"}, {10000, "0:10"},
                                                     {9999, "9.9"},     {0, "0.0"}};
    for (const auto& [ms, text] : shown) EXPECT_EQ(GameClock::format(ms), text) << ms;
    EXPECT_EQ(GameClock::pdnFormat(297000), "0:04:57");
    EXPECT_EQ(GameClock::pdnFormat(3723000), "1:02:03");
    EXPECT_EQ(GameClock::pdnComment(297000), "[%clk 0:04:57]");
    EXPECT_EQ(GameClock::fromPdnComment("[%clk 0:04:57]"), 297000);
    EXPECT_EQ(GameClock::fromPdnComment("[%clock 4:57]"), 297000);
    for (const char* bad : {"[%clk 4:75]", "[%clk 5]", "[%clk abc]", "[%score 3]", "4:57"})
        EXPECT_FALSE(GameClock::fromPdnComment(bad).has_value()) << bad;
}

// A game whose clock reads the test's own counter.
class ClockGame : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        game.clockTurns().setTimeSource([this] { return now; });
    }
    void start(const TimeControl& control) {
        game.clockTurns().setTimeControl(control);
        game.newGameHumanFirst();
        host.clear();
    }
    int64_t now = 1000;
};

TEST_F(ClockGame, TheClockIsIdleWithoutATimeControlOrBeforeTheFirstMove) {
    EXPECT_FALSE(game.clockTurns().running());
    start({60, 2, 0});
    EXPECT_FALSE(game.clockTurns().running());  // the first move is free
    play({"c3", "d4"});
    EXPECT_TRUE(game.clockTurns().running());
    start({});
    play({"c3", "d4"});
    EXPECT_FALSE(game.clockTurns().running());
}

TEST_F(ClockGame, EachSideIsChargedItsOwnTimeAndCreditedItsIncrement) {
    start({60, 2, 0});
    playWithoutWaiting({"c3", "d4"});
    now += 5000;  // the computer thinks for five seconds
    settle();
    const GameClock& clock = game.clockTurns().clock();
    EXPECT_EQ(clock.remainingMs(SIDE_UPPER), 57000);
    EXPECT_EQ(clock.remainingMs(SIDE_LOWER), 60000);
    now += 10000;
    game.clockTurns().tick();
    EXPECT_EQ(clock.remainingMs(SIDE_LOWER), 50000);
    play({"g3", "h4"});  // the computer answers at once this time
    EXPECT_EQ(clock.remainingMs(SIDE_LOWER), 52000);
    // The first move is free, so it has no time.
    EXPECT_EQ(game.clockTurns().timesAfterEntries(),
              (std::vector<int64_t>{-1, 57000, 52000, 59000}));
}

TEST_F(ClockGame, TheHumansFlagFallsAsALoss) {
    start({60, 0, 0});
    play({"c3", "d4"});
    now += 59999;
    game.clockTurns().tick();
    EXPECT_FALSE(game.isOver());
    now += 1;
    game.clockTurns().tick();
    EXPECT_TRUE(game.isOver());
    EXPECT_EQ(game.result(), "0-1");
    EXPECT_EQ(host.messages, Strings{"Ваше время истекло. Я победил."});
    EXPECT_EQ(host.protocol.lines.back(), "0-1: время белых истекло");
    EXPECT_FALSE(game.clockTurns().running());
    game.clockTurns().tick();  // told once
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(ClockGame, TheComputersFlagFallsWhileItThinks) {
    start({0, 0, 1});
    playWithoutWaiting({"c3", "d4"});
    ASSERT_TRUE(game.computerThinking());
    now += 1000;
    game.clockTurns().tick();
    EXPECT_TRUE(game.isOver());
    EXPECT_FALSE(game.computerThinking());
    EXPECT_EQ(game.result(), "1-0");
    EXPECT_EQ(host.messages, Strings{"Моё время истекло. Вы победили."});
    // The search given up answers nothing.
    while (host.tasks.runOne(std::chrono::milliseconds(0))) {
    }
    EXPECT_EQ(game.moveList().count(), 1);
}

TEST_F(ClockGame, BetweenTwoPlayersTheFlagNamesTheSide) {
    game.clockTurns().setTimeControl({0, 0, 10});
    game.newTwoPlayerGame();
    play({"c3", "d4"});
    now += 10000;
    game.clockTurns().tick();
    EXPECT_EQ(game.result(), "1-0");
    EXPECT_EQ(host.messages.back(), "Время красных истекло. Победили белые.");
}

TEST_F(ClockGame, TheClockStopsWhileSteppingBackAndANewGameStartsAfresh) {
    start({60, 0, 0});
    play({"c3", "d4"});
    game.stepBack();
    now += 120000;  // looking back through the record costs no time
    game.clockTurns().tick();
    EXPECT_FALSE(game.isOver());
    EXPECT_EQ(game.clockTurns().clock().remainingMs(SIDE_LOWER), 60000);
    game.goToEnd();
    now += 1000;
    game.clockTurns().tick();
    EXPECT_EQ(game.clockTurns().clock().remainingMs(SIDE_LOWER), 59000);
    game.newGameHumanFirst();
    EXPECT_EQ(game.clockTurns().clock().remainingMs(SIDE_LOWER), 60000);
    EXPECT_TRUE(game.clockTurns().timesAfterEntries().empty());
}

TEST_F(ClockGame, PdnKeepsTheTimeControlAndEachMovesTime) {
    start({300, 3, 0});
    playWithoutWaiting({"c3", "d4"});
    now += 3000;
    settle();
    now += 7000;
    play({"g3", "h4"});
    const std::string text = game.files().pdnText();
    EXPECT_NE(text.find("[TimeControl \"300+3\"]"), std::string::npos) << text;
    EXPECT_NE(text.find("{[%clk 0:05:00]}"), std::string::npos) << text;  // 300 - 3 + 3
    EXPECT_NE(text.find("{[%clk 0:04:56]}"), std::string::npos) << text;  // 300 - 7 + 3

    RecordingHost otherHost;
    Game other{otherHost};
    other.searchDepth = game.searchDepth;  // the same name for the computer
    other.clockTurns().setTimeSource([] { return int64_t{0}; });
    ASSERT_TRUE(other.files().importPdnText(text));
    EXPECT_EQ(other.clockTurns().clock().control(), (TimeControl{300, 3, 0}));
    EXPECT_EQ(other.clockTurns().clock().remainingMs(SIDE_LOWER), 296000);
    EXPECT_EQ(other.files().pdnText(), text);
}

TEST_F(ClockGame, PdnWithoutAClockSaysNothingOfOne) {
    play({"c3", "d4"});
    const std::string text = game.files().pdnText();
    EXPECT_EQ(text.find("TimeControl"), std::string::npos);
    EXPECT_EQ(text.find("%clk"), std::string::npos);
}

TEST_F(GameTest, ResigningLosesAndIsRecorded) {
    EXPECT_FALSE(game.clockTurns().mayResign());  // nothing to resign yet
    play({"c3", "d4"});
    ASSERT_TRUE(game.clockTurns().mayResign());
    host.answerYes = false;
    game.clockTurns().resign();
    EXPECT_FALSE(game.isOver());
    host.answerYes = true;
    game.clockTurns().resign();
    EXPECT_TRUE(game.isOver());
    EXPECT_EQ(game.result(), "0-1");
    EXPECT_EQ(host.messages, Strings{"Вы сдались. Я победил."});
    EXPECT_EQ(host.protocol.lines.back(), "0-1: белые сдались");
    EXPECT_EQ(host.protocol.lineEntries.back(), game.moveList().count() - 1);
    EXPECT_NE(game.files().pdnText().find("[Result \"0-1\"]"), std::string::npos);
    EXPECT_FALSE(game.clockTurns().mayResign());
    EXPECT_FALSE(game.clockTurns().mayOfferDraw());
}

TEST_F(GameTest, BetweenTwoPlayersTheSideToMoveResigns) {
    game.newTwoPlayerGame();
    play({"c3", "d4"});
    game.clockTurns().resign();
    EXPECT_EQ(game.result(), "1-0");
    EXPECT_EQ(host.messages.back(), "Красные сдались. Победили белые.");
}

TEST_F(GameTest, BetweenTwoPlayersADrawIsAgreedOrRefused) {
    game.newTwoPlayerGame();
    play({"c3", "d4"});
    host.answerYes = false;
    game.clockTurns().offerDraw();
    EXPECT_EQ(host.messages.back(), "Белые отказались от ничьей. Игра продолжается.");
    EXPECT_FALSE(game.isOver());
    host.answerYes = true;
    game.clockTurns().offerDraw();
    EXPECT_TRUE(game.isOver());
    EXPECT_EQ(game.result(), "1/2-1/2");
    EXPECT_EQ(host.messages.back(), "Ничья по соглашению.");
    EXPECT_EQ(host.protocol.lines.back(), "1/2-1/2: ничья по соглашению");
    game.newTwoPlayerGame();  // a new game's record has no such line
    EXPECT_TRUE(host.protocol.lines.empty());
}

struct DrawCase {
    const char* name;
    Board board;
    const char* from;  // the human's move before the offer
    const char* to;
    bool accepted;
};

// The computer weighs the offer with the Master, to a fixed depth here.
TEST_F(GameTest, TheComputerTakesADrawOnlyWhenItIsNotBetter) {
    const DrawCase cases[] = {
        {"king against king", boardWith({{"a1", KING_LOWER}, {"h6", KING_UPPER}}), "a1", "b2",
         true},
        {"two kings up", boardWith({{"h2", MAN_LOWER}, {"a7", KING_UPPER}, {"a5", KING_UPPER}}),
         "h2", "g3", false},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.masterDepth = 6;
        game.newGameHumanFirst();
        position(c.board);
        play({c.from, c.to});
        host.clear();
        ASSERT_TRUE(game.clockTurns().mayOfferDraw());
        game.clockTurns().offerDraw();
        EXPECT_TRUE(game.computer().drawThinking());
        EXPECT_FALSE(game.selection().inputEnabled);  // the board waits for the answer
        host.tasks.runUntil([this] { return !game.computer().drawThinking(); });
        EXPECT_EQ(game.isOver(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(game.result(), "1/2-1/2");
            EXPECT_EQ(host.messages, Strings{"Я согласен на ничью. Партия окончена вничью."});
        } else {
            EXPECT_EQ(game.result(), "*");
            EXPECT_EQ(host.messages, Strings{"Я отказываюсь от ничьей. Игра продолжается."});
            EXPECT_TRUE(game.selection().inputEnabled);
        }
    }
}

}  // namespace
}  // namespace shashki::testing
