// Reading a game in the window: instant jumps («Быстрый переход по
// партии»), Left and Right stepping half-moves with the computer waiting
// for «Ходи!», and the fuller record («Подробный протокол»): the current
// move marked, the opening and result, a panel that grows with the window.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "frm_main/board_view.h"
#include "frm_main/client_layout.h"
#include "frm_main/window_fixture.h"

namespace shashki::ui::testing {
namespace {

class ReadingWindow : public WindowTest {
  protected:
    void openActive(const std::string& settings) {
        writeSettings(settings);
        open();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, key);
        settle();
    }
    // The frames the board shows for a command, until all is shown.
    uint64_t framesFor(const char* command) {
        const uint64_t before = window->boardView().framesShown();
        trigger(command);
        settle();
        return window->boardView().framesShown() - before;
    }
    QPlainTextEdit* memo() const { return window->findChild<QPlainTextEdit*>("memoList"); }
    int current() const { return window->game().moveList().current(); }
};

TEST_F(ReadingWindow, JumpsSlideUnlessTheOptionShowsThemAtOnce) {
    openActive("about=0\nlevel=1\nanim=3\n");
    EXPECT_FALSE(action("mnInstantJumps")->isChecked());
    play("C3:D4");
    play("G3:H4");
    // Off, as it always was: every hop of the four moves slides.
    const uint64_t slid = framesFor("mnToBegin");
    EXPECT_EQ(current(), -1);
    framesFor("mnToEnd");

    trigger("mnInstantJumps");
    EXPECT_TRUE(window->game().instantJumps);
    const uint64_t jumped = framesFor("mnToBegin");
    EXPECT_EQ(current(), -1);
    EXPECT_LE(jumped, 2u);
    EXPECT_GT(slid, 4 * jumped + 8);
    EXPECT_LE(framesFor("mnToEnd"), 2u);
    EXPECT_EQ(current(), 3);
    // A single step still slides.
    EXPECT_GT(framesFor("mnHalfBack"), 2u);

    window->close();
    EXPECT_NE(readSettingsFile().find("instantjumps=1"), std::string::npos);
    window.reset();
    open();
    EXPECT_TRUE(action("mnInstantJumps")->isChecked());
    EXPECT_TRUE(window->game().instantJumps);
}

TEST_F(ReadingWindow, LeftAndRightStepHalfMovesAndTheComputerWaitsForHodi) {
    openActive("about=0\nlevel=1\nanim=0\n");
    play("C3:D4");
    play("G3:H4");
    ASSERT_EQ(current(), 3);
    EXPECT_FALSE(action("mnMoveNow")->isEnabled());
    press(Qt::Key_Left);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(labelText("lblMoveCurr"), "3");
    // The computer's side is to move in the position shown; it does not
    // think until asked.
    EXPECT_TRUE(window->game().computerWaits());
    EXPECT_FALSE(window->game().computerThinking());
    EXPECT_TRUE(action("mnMoveNow")->isEnabled());
    press(Qt::Key_Right);
    EXPECT_EQ(current(), 3);
    EXPECT_FALSE(window->game().computerWaits());
    EXPECT_FALSE(action("mnMoveNow")->isEnabled());
    press(Qt::Key_Left);
    trigger("mnMoveNow");
    settle();
    EXPECT_FALSE(window->game().computerWaits());
    EXPECT_EQ(window->game().moveList().count(), 4);
    EXPECT_EQ(window->game().sideToMove(), window->game().humanSide());
    // Ctrl+Z still takes a whole move back.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(current(), 1);
}

TEST_F(ReadingWindow, TheFullRecordMarksTheMoveAndNamesOpeningAndResult) {
    openActive("about=0\nlevel=1\nanim=0\n");
    trigger("mnProtocol");
    trigger("mnTwoPlayers");
    for (const char* move : {"C3:D4", "B6:A5", "D4:C5", "D6+B4", "A3+C5"}) play(move);
    const QStringList plain = protocolLines();
    EXPECT_EQ(plain.size(), 8);  // the original list: numbers and moves only
    EXPECT_TRUE(memo()->extraSelections().isEmpty());

    trigger("mnFullRecord");
    QStringList full = protocolLines();
    ASSERT_EQ(full.size(), 9);
    EXPECT_EQ(full.front(), QString::fromUtf8("Дебют: Кол"));
    ASSERT_EQ(memo()->extraSelections().size(), 1);
    EXPECT_EQ(memo()->extraSelections()[0].cursor.block().text(), "A3+C5");
    trigger("mnHalfBack");
    settle();
    EXPECT_EQ(memo()->extraSelections()[0].cursor.block().text(), "D6+B4");
    trigger("mnToEnd");
    settle();
    EXPECT_EQ(memo()->extraSelections()[0].cursor.block().text(), "A3+C5");

    trigger("mnFullRecord");
    EXPECT_EQ(protocolLines(), plain);
    EXPECT_TRUE(memo()->extraSelections().isEmpty());
}

TEST_F(ReadingWindow, AClickInTheFullRecordPicksTheMoveBelowTheTags) {
    openActive("about=0\nlevel=1\nanim=0\n");
    QApplication::clipboard()->setText(
        "[White \"Иванов\"]\n[Black \"Петров\"]\n[Date \"2024.03.05\"]\n\n"
        "1. c3-d4 f6-e5 2. d4:f6 g7:e5 1-0");
    trigger("mnPastePdn");
    trigger("mnProtocol");
    trigger("mnFullRecord");
    const QStringList lines = protocolLines();
    ASSERT_EQ(lines.size(), 11) << lines.join("|").toStdString();
    EXPECT_EQ(lines.mid(0, 3),
              (QStringList{QString::fromUtf8("Белые: Иванов"), QString::fromUtf8("Красные: Петров"),
                           QString::fromUtf8("Дата: 2024.03.05")}));
    EXPECT_EQ(lines[3], QString::fromUtf8("Дебют: Гибельное начало"));
    EXPECT_EQ(lines.back(), "1-0");
    auto clickLine = [this](int block) {
        const QTextCursor line(memo()->document()->findBlockByNumber(block));
        QTest::mouseClick(memo()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          memo()->cursorRect(line).center());
        settle();
    };
    clickLine(5);  // "C3:D4", below the tags, the opening and the number line
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(memo()->extraSelections()[0].cursor.block().text(), "C3:D4");
    clickLine(1);  // a tag: no move
    EXPECT_EQ(current(), 0);
    clickLine(10);  // the result: no move either
    EXPECT_EQ(current(), 0);
    clickLine(9);  // "G7+E5"
    EXPECT_EQ(current(), 3);
}

TEST_F(ReadingWindow, TheFullRecordGrowsWithTheWindowAndKeepsTheDefaultLook) {
    openActive("about=0\nlevel=1\nanim=0\n");
    trigger("mnProtocol");
    const QRect classic = memo()->geometry();
    const QFont classicFont = memo()->font();
    EXPECT_EQ(classic, QRect(520, 80, 153, 425));
    trigger("mnFullRecord");
    // At the default size the panel stands where it always stood.
    EXPECT_EQ(memo()->geometry(), classic);
    EXPECT_EQ(window->centralWidget()->size(), QSize(kProtocolClientWidth, 512));
    const int defaultFont = memo()->font().pixelSize();

    window->resize(window->size() + QSize(600, 512));
    settle();
    QTest::qWait(50);
    const int height = window->centralWidget()->height();
    ASSERT_GT(height, 900);
    EXPECT_GT(memo()->width(), classic.width() + 100);
    EXPECT_GT(memo()->height(), classic.height() + 300);
    EXPECT_GT(memo()->font().pixelSize(), defaultFont);
    // The board keeps the space left of the panel.
    EXPECT_LE(window->boardView().geometry().right(), memo()->geometry().left());

    // Off again: the classic panel and font, whatever the window's size.
    trigger("mnFullRecord");
    EXPECT_EQ(memo()->width(), classic.width());
    EXPECT_EQ(memo()->font(), classicFont);
}

TEST_F(ReadingWindow, TheStatusLineCountsAsTheRecord) {
    openActive("about=0\nlevel=1\nanim=0\nstatus=1\n");
    play("C3:D4");
    trigger("mnHalfBack");
    settle();
    const QString counter = QString::fromUtf8("Ход ") + labelText("lblMoveCurr") +
                            QString::fromUtf8(" из ") + labelText("lblMoveMax");
    EXPECT_TRUE(window->statusText().contains(counter)) << window->statusText().toStdString();
}

}  // namespace
}  // namespace shashki::ui::testing
