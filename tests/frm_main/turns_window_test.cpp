// Whose turn it is after the window puts a game in place (a pasted game, a
// finished one, a new game under the official rules), and the commands
// that only act at some moments: "Ходи!", the editor's items, a change of
// variant.

#include <QAction>
#include <QApplication>
#include <QClipboard>

#include "frm_main/window_fixture.h"
#include "rules/make.h"

namespace shashki::ui::testing {
namespace {

class TurnsWindow : public WindowTest {
  protected:
    void openQuietly() {
        writeSettings("about=0\nanim=0\nlevel=1\n");
        open();
    }
    void paste(const char* pdn) {
        QApplication::clipboard()->setText(QString::fromUtf8(pdn));
        trigger("mnPastePdn");
        settle();
    }
};

// A pasted game that leaves the computer's side to move is answered at
// once, and the record keeps one entry per move, the sides taking turns:
// the side to move next is the human's.
void expectAnswered(const Game& game, int entries) {
    EXPECT_EQ(game.moveList().count(), entries);
    EXPECT_EQ(game.sideToMove(), game.humanSide());
    EXPECT_TRUE(game.selection().inputEnabled);
    Board replay = game.startBoard();
    int mover = game.startSide();
    for (int i = 0; i < game.moveList().count(); ++i, mover = otherSide(mover)) {
        const CMove& entry = *game.moveList().entry(i);
        EXPECT_EQ(sideOf(replay[cellIndex(entry.fromCol, entry.fromRow)]), mover) << i;
        doMove(replay, entry);
    }
    EXPECT_EQ(mover, game.humanSide());
}

TEST_F(TurnsWindow, APastedGameWithBlackToMoveIsAnsweredForWhite) {
    openQuietly();
    paste("1. c3-d4 *");
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    expectAnswered(window->game(), 2);
}

TEST_F(TurnsWindow, APastedGameWithWhiteToMoveIsAnsweredForRed) {
    openQuietly();
    trigger("mnPlayRed");
    settle();
    paste("1. c3-d4 f6-e5 *");
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    expectAnswered(window->game(), 3);
}

// A game whose last move took the other side's last piece is over as soon
// as it is pasted: the status line says so with the result, and the next
// paste asks nothing.
TEST_F(TurnsWindow, APastedFinishedGameIsOver) {
    openQuietly();
    paste("[FEN \"W:WC3:BD4\"]\n\n1. c3:e5 1-0\n");
    ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
    Game& game = window->game();
    EXPECT_TRUE(game.isOver());
    EXPECT_EQ(game.result(), "1-0");
    EXPECT_EQ(game.statusText().rfind("Партия окончена (1-0)", 0), 0u) << game.statusText();
    EXPECT_FALSE(game.selection().inputEnabled);
    paste("1. c3-d4 *");
    EXPECT_TRUE(questions.empty());
    EXPECT_FALSE(game.isOver());
}

// White always opens under the official rules: "Вторым" there means
// playing red against the computer's white, and "Первым" playing white.
TEST_F(TurnsWindow, OfficialRulesLetWhiteOpen) {
    openQuietly();
    trigger("mnRulesOfficial");
    trigger("mnSecond");
    settle();
    Game& game = window->game();
    EXPECT_EQ(game.humanSide(), SIDE_UPPER);
    EXPECT_TRUE(action("mnPlayRed")->isChecked());
    EXPECT_EQ(game.startSide(), SIDE_LOWER);
    EXPECT_EQ(game.moveList().count(), 1);
    trigger("mnFirst");
    settle();
    EXPECT_EQ(game.humanSide(), SIDE_LOWER);
    EXPECT_EQ(game.moveList().count(), 0);
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    // The house rules keep "Вторым" as it always was: the human keeps white
    // and the computer opens with red.
    trigger("mnRulesHouse");
    trigger("mnSecond");
    settle();
    EXPECT_EQ(game.humanSide(), SIDE_LOWER);
    EXPECT_EQ(game.startSide(), SIDE_UPPER);
}

// "Ходи!" hurries a thinking player; on the human's own turn it is off.
TEST_F(TurnsWindow, MoveNowIsEnabledOnlyWhileAPlayerThinks) {
    writeSettings("about=0\nanim=0\nmaster=10\n");
    open();
    QAction* moveNow = action("mnMoveNow");
    EXPECT_FALSE(moveNow->isEnabled());
    EXPECT_FALSE(moveNow->statusTip().isEmpty());
    playWithoutWaiting("C3:D4");
    ASSERT_TRUE(window->game().computerThinking());
    EXPECT_TRUE(moveNow->isEnabled());
    trigger("mnMoveNow");
    settle();
    EXPECT_FALSE(window->game().computerThinking());
    EXPECT_FALSE(moveNow->isEnabled());
}

// A new game started while the editor is open closes the editor: its items
// go off with it, instead of staying on and doing nothing.
TEST_F(TurnsWindow, EditorItemsFollowTheEditorWhateverClosesIt) {
    openQuietly();
    trigger("mnSetup");
    ASSERT_TRUE(action("mnSetupClear")->isEnabled());
    trigger("mnFirst");
    EXPECT_FALSE(action("mnSetup")->isChecked());
    for (const char* item : {"mnSetupClear", "mnSetupStart", "mnSetupPlay"})
        EXPECT_FALSE(action(item)->isEnabled()) << item;
    // In the editor, "Очистить доску" empties the board without a question.
    trigger("mnSetup");
    trigger("mnSetupClear");
    EXPECT_TRUE(questions.empty());
    for (int i = 0; i < 64; ++i) EXPECT_EQ(sideOf(window->game().board()[i]), SIDE_NONE) << i;
}

// A change of variant keeps the game in progress: after "Да" the same
// position goes on under the other variant.
TEST_F(TurnsWindow, AChangeOfVariantAsksWhatItDoes) {
    openQuietly();
    play("C3:D4");
    const Board board = window->game().board();
    trigger("mnPoddavky");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Сменить тип игры? Текущая партия продолжится по правилам поддавков.");
    EXPECT_EQ(window->game().gameType(), GAME_GIVEAWAY);
    EXPECT_EQ(window->game().board(), board);
    EXPECT_EQ(window->windowTitle(), "Поддавки");
}

}  // namespace
}  // namespace shashki::ui::testing
