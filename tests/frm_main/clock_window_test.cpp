// «Опции → Часы», the clocks beside the board and a flag falling, and
// «Сдаться» and «Предложить ничью» in a game against the computer.

#include <QAction>
#include <QTest>
#include <QToolBar>

#include "ai/bench_positions.h"
#include "frm_main/window_fixture.h"

namespace shashki::ui::testing {
namespace {

TEST_F(WindowTest, WithoutAClockNothingShowsAndNothingTicks) {
    writeSettings("about=0\n");
    open();
    const QSize size = window->size();
    EXPECT_TRUE(action("mnClockOff")->isChecked());
    play("C3:D4");
    EXPECT_EQ(window->findChild<QToolBar*>("clockBar"), nullptr);
    EXPECT_FALSE(window->clocks().ticking());
    EXPECT_EQ(window->size(), size);
    window->close();
    EXPECT_EQ(readSettingsFile().find("clock="), std::string::npos);
}

TEST_F(WindowTest, AChosenTimeControlShowsBothClocksAndIsKept) {
    writeSettings("about=0\n");
    open();
    const int boardSide = window->boardView().width();
    const QSize before = window->size();
    trigger("mnClock5");
    ASSERT_TRUE(window->clocks().shown());
    EXPECT_EQ(window->height(), before.height());
    EXPECT_EQ(window->boardView().width(), boardSide);  // the window grew round the bar
    EXPECT_EQ(window->clocks().text(SIDE_LOWER), QString::fromUtf8("Белые\n5:00"));
    EXPECT_EQ(window->clocks().text(SIDE_UPPER), QString::fromUtf8("Красные\n5:00"));
    EXPECT_FALSE(window->clocks().ticking());  // the first move is free
    play("C3:D4");
    EXPECT_TRUE(window->clocks().ticking());
    window->close();
    EXPECT_NE(readSettingsFile().find("clock=1"), std::string::npos);

    window.reset();
    open();
    EXPECT_TRUE(action("mnClock5")->isChecked());
    EXPECT_TRUE(window->clocks().shown());
    const QSize withClock = window->size();
    trigger("mnClockOff");
    EXPECT_FALSE(window->clocks().shown());
    EXPECT_LT(window->width(), withClock.width());  // narrowed back round the board
    EXPECT_EQ(window->boardView().width(), boardSide);
}

TEST_F(WindowTest, AFallenFlagIsAnnouncedAsALoss) {
    writeSettings("about=0\n");
    open();
    trigger("mnClockMove");
    int64_t now = 0;
    window->game().clockTurns().setTimeSource([&now] { return now; });
    play("C3:D4");
    now += 59000;
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return window->clocks().text(SIDE_LOWER).endsWith("1.0"); }, 30000));
    EXPECT_TRUE(messages.empty());
    now += 1000;
    // Generous: the announcement waits for the result picture, which a
    // loaded machine under the sanitizers plays slowly.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.empty(); }, 30000));
    EXPECT_EQ(messages.back().text, QString::fromUtf8("Ваше время истекло. Я победил."));
    EXPECT_EQ(window->game().result(), "0-1");
    EXPECT_FALSE(window->clocks().ticking());
    EXPECT_FALSE(action("mnResign")->isEnabled());
    EXPECT_FALSE(action("mnOfferDraw")->isEnabled());
}

TEST_F(WindowTest, ResigningEndsTheGameInTheRecord) {
    writeSettings("about=0\n");
    open();
    EXPECT_FALSE(action("mnResign")->isEnabled());
    play("C3:D4");
    answerYes = false;
    trigger("mnResign");
    EXPECT_FALSE(window->game().isOver());
    answerYes = true;
    trigger("mnResign");
    settle();  // the announcement waits for the result picture
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(questions.back(), QString::fromUtf8("Вы действительно сдаётесь?"));
    EXPECT_EQ(messages.back().text, QString::fromUtf8("Вы сдались. Я победил."));
    EXPECT_NE(window->game().files().pdnText().find("[Result \"0-1\"]"), std::string::npos);
    EXPECT_FALSE(action("mnResign")->isEnabled());
}

// The Master weighs the offer, to a fixed depth here.
TEST_F(WindowTest, ADrawOfferIsTakenWhenEqualAndRefusedWhenTheComputerIsBetter) {
    writeSettings("about=0\n");
    open();
    Game& game = window->game();
    game.masterDepth = 6;
    auto offer = [&] {
        trigger("mnOfferDraw");
        ASSERT_TRUE(QTest::qWaitFor([&] { return !game.computer().drawThinking(); }, 30000));
        settle();
        ASSERT_FALSE(messages.empty());
    };

    game.setBoard(boardWith({{"h2", MAN_LOWER}, {"a7", KING_UPPER}, {"a5", KING_UPPER}}));
    play("H2:G3");
    offer();
    EXPECT_EQ(messages.back().text,
              QString::fromUtf8("Я отказываюсь от ничьей. Игра продолжается."));
    EXPECT_FALSE(game.isOver());
    EXPECT_TRUE(action("mnOfferDraw")->isEnabled());

    answerYes = true;
    trigger("mnFirst");
    game.setBoard(boardWith({{"a1", KING_LOWER}, {"h6", KING_UPPER}}));
    play("A1:B2");
    offer();
    EXPECT_EQ(messages.back().text,
              QString::fromUtf8("Я согласен на ничью. Партия окончена вничью."));
    EXPECT_EQ(game.result(), "1/2-1/2");
    EXPECT_NE(game.files().pdnText().find("[Result \"1/2-1/2\"]"), std::string::npos);
}

}  // namespace
}  // namespace shashki::ui::testing
