// Keyboard access: a mnemonic in every caption, and shortcuts that act
// exactly when their menu item may be chosen.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <set>

#include "frm_main/window_fixture.h"

namespace shashki::ui::testing {
namespace {

class Keyboard : public WindowTest {
  protected:
    // Where a menu command takes the history from the end of the game.
    int currentAfter(const char* command) {
        if (action("mnToEnd")->isEnabled()) trigger("mnToEnd");
        trigger(command);
        return window->game().moveList().current();
    }
    void openActive() {
        writeSettings("about=0\nlevel=1\nanim=0\n");
        open();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void press(const QKeySequence& keys) {
        const QKeyCombination key = keys[0];
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        // A letter goes with its text, as a keyboard sends it (QTest names
        // only ASCII keys itself).
        const QString text =
            key.key() < Qt::Key_Escape ? QString(QChar(key.key())).toLower() : QString();
        QTest::sendKeyEvent(QTest::Click, target, key.key(), text, key.keyboardModifiers());
    }
};

// Every caption the player can reach, menus and items alike, has one
// mnemonic letter, and no two captions of one menu share it.
void checkMnemonics(const QList<QAction*>& actions, const QString& where) {
    std::set<QString> letters;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible()) continue;
        const QString text = action->text();
        EXPECT_EQ(text.count('&'), 1) << (where + " / " + text).toStdString();
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        ASSERT_FALSE(mnemonic.isEmpty()) << (where + " / " + text).toStdString();
        EXPECT_TRUE(letters.insert(mnemonic.toString()).second)
            << (where + ": " + mnemonic.toString() + " twice").toStdString();
        if (QMenu* sub = action->menu()) checkMnemonics(sub->actions(), where + " / " + text);
    }
}

TEST_F(Keyboard, EveryCaptionHasItsOwnMnemonic) {
    writeSettings("about=0\n");
    open();
    checkMnemonics(window->menuBar()->actions(), "menu bar");
}

TEST_F(Keyboard, AltWithTheLetterOpensTheMenu) {
    openActive();
    auto* game = window->findChild<QMenu*>("menuIgra");
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->isVisible());
    press(QKeySequence::mnemonic(game->title()));
    EXPECT_TRUE(game->isVisible());
    game->close();
}

// With the other keyboard layout the same key carries another letter:
// Alt with the Latin letter on the key of the menu's Cyrillic one opens it.
TEST_F(Keyboard, AltWithTheLetterOfTheOtherLayoutOpensTheMenu) {
    openActive();
    struct Case {
        const char* menu;
        Qt::Key latin;
    };
    for (const Case& c : {Case{"menuIgra", Qt::Key_B}, Case{"menuMoves", Qt::Key_BracketLeft},
                          Case{"menuAbout", Qt::Key_G}}) {
        auto* menu = window->findChild<QMenu*>(c.menu);
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->isVisible()) << c.menu;
        press(QKeySequence(QKeyCombination(Qt::AltModifier, c.latin)));
        EXPECT_TRUE(menu->isVisible()) << c.menu;
        menu->close();
    }
}

// Inside an open menu an item's letter works on the Latin layout too: the
// key that carries «С» (Latin C) picks «Сохранить», that of «Н» (Y) opens
// «Начать».
TEST_F(Keyboard, ItemLettersOfTheOtherLayoutWorkInsideAnOpenMenu) {
    openActive();
    auto* game = window->findChild<QMenu*>("menuIgra");
    auto* begin = window->findChild<QMenu*>("menuBegin");
    ASSERT_NE(game, nullptr);
    ASSERT_NE(begin, nullptr);
    QSignalSpy saved(action("mnSave"), &QAction::triggered);
    press(QKeySequence::mnemonic(game->title()));
    ASSERT_TRUE(game->isVisible());
    QTest::sendKeyEvent(QTest::Click, game, Qt::Key_C, QStringLiteral("c"), Qt::NoModifier);
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(game->isVisible());

    press(QKeySequence::mnemonic(game->title()));
    ASSERT_TRUE(game->isVisible());
    QTest::sendKeyEvent(QTest::Click, game, Qt::Key_Y, QStringLiteral("y"), Qt::NoModifier);
    EXPECT_TRUE(begin->isVisible());
    begin->close();
    game->close();
}

struct ShortcutCase {
    const char* name;
    const char* action;
    QKeySequence keys;
};

std::ostream& operator<<(std::ostream& out, const ShortcutCase& c) { return out << c.name; }

class Shortcut : public Keyboard, public ::testing::WithParamInterface<ShortcutCase> {
  protected:
    void SetUp() override {
        Keyboard::SetUp();
        openActive();
        // A position where every command may be chosen: two moves of each
        // side in the history, stepped back once.
        play("C3:D4");
        play("G3:H4");
        trigger("mnMoveBack");
        for (const char* name : {"mnMoveBack", "mnMoveNext", "mnToBegin", "mnToEnd"})
            ASSERT_TRUE(action(name)->isEnabled()) << name;
        // Boxes a command opens are answered at once.
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        closer.start(0);
    }
    QTimer closer;
};

TEST_P(Shortcut, ActsWhileItsItemIsEnabledAndNeverWhileDisabled) {
    QAction* item = action(GetParam().action);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    QSignalSpy chosen(item, &QAction::triggered);
    press(GetParam().keys);
    EXPECT_EQ(chosen.count(), 1);

    item->setEnabled(false);
    press(GetParam().keys);
    EXPECT_EQ(chosen.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Shortcut,
    ::testing::Values(
        ShortcutCase{"NewGame", "mnFirst", QKeySequence(Qt::CTRL | Qt::Key_N)},
        ShortcutCase{"NewGameSecond", "mnSecond", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)},
        ShortcutCase{"Save", "mnSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
        ShortcutCase{"Load", "mnLoad", QKeySequence(Qt::CTRL | Qt::Key_O)},
        ShortcutCase{"Exit", "mnExit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        ShortcutCase{"Protocol", "mnProtocol", QKeySequence(Qt::Key_F4)},
        ShortcutCase{"BackCtrlZ", "mnMoveBack", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        ShortcutCase{"HalfBackLeft", "mnHalfBack", QKeySequence(Qt::Key_Left)},
        ShortcutCase{"NextCtrlY", "mnMoveNext", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        ShortcutCase{"HalfNextRight", "mnHalfNext", QKeySequence(Qt::Key_Right)},
        ShortcutCase{"ToBegin", "mnToBegin", QKeySequence(Qt::Key_Home)},
        ShortcutCase{"ToEnd", "mnToEnd", QKeySequence(Qt::Key_End)},
        ShortcutCase{"About", "mnHelp", QKeySequence(Qt::Key_F1)},
        // The same keys with the Russian layout on: Т is on N,
        // Ы on S, Я on Z, Р on H, Ф on A.
        ShortcutCase{"NewGameRussianLayout", "mnFirst",
                     QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(0x0422)))},
        ShortcutCase{"SaveRussianLayout", "mnSave",
                     QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(0x042B)))},
        ShortcutCase{"BackRussianLayout", "mnMoveBack",
                     QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(0x042F)))},
        ShortcutCase{"HintRussianLayout", "mnHint", QKeySequence(Qt::Key(0x0420))},
        ShortcutCase{"AnalysisRussianLayout", "mnAnalysis", QKeySequence(Qt::Key(0x0424))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, StepKeysFollowTheHistory) {
    openActive();
    // A new game has nothing to step through: the game refuses, so do the keys.
    for (const char* name : {"mnMoveBack", "mnMoveNext", "mnToBegin", "mnToEnd"})
        EXPECT_FALSE(action(name)->isEnabled());
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
        press(QKeySequence(key));
    EXPECT_EQ(window->game().moveList().current(), -1);
    EXPECT_EQ(window->game().moveList().count(), 0);

    play("C3:D4");
    play("G3:H4");
    const int last = window->game().moveList().current();
    // Left and Right read the game one half-move at a time.
    const int oneBack = currentAfter("mnHalfBack");
    ASSERT_EQ(oneBack, last - 1);
    trigger("mnToEnd");
    press(QKeySequence(Qt::Key_Left));
    EXPECT_EQ(window->game().moveList().current(), oneBack);
    press(QKeySequence(Qt::Key_Right));
    EXPECT_EQ(window->game().moveList().current(), last);
    press(QKeySequence(Qt::Key_Home));
    EXPECT_EQ(window->game().moveList().current(), -1);
    // At the start, back is refused and changes nothing.
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(window->game().moveList().current(), -1);
    press(QKeySequence(Qt::Key_End));
    EXPECT_EQ(window->game().moveList().current(), last);
}

// The keys themselves, pressed on the window, do what their items do: H
// asks the hint, and Space makes the computer, left to move by a half-move
// step, move at once.
TEST_F(Keyboard, HShowsTheHintAndSpaceMakesTheComputerMove) {
    openActive();
    Game& game = window->game();
    game.masterDepth = 3;
    ASSERT_TRUE(game.computer().hint().empty());
    press(QKeySequence(Qt::Key_H));
    settle();
    EXPECT_GE(game.computer().hint().size(), 2u);

    play("C3:D4");
    press(QKeySequence(Qt::Key_Left));
    ASSERT_TRUE(game.computerWaits());
    ASSERT_EQ(game.moveList().current(), 0);
    press(QKeySequence(Qt::Key_Space));
    settle();
    EXPECT_FALSE(game.computerWaits());
    EXPECT_EQ(game.moveList().current(), 1);
    EXPECT_EQ(game.sideToMove(), game.humanSide());
}

TEST_F(Keyboard, StepKeysWorkWhileTheProtocolHasTheFocus) {
    openActive();
    play("C3:D4");
    play("G3:H4");
    const int last = window->game().moveList().current();
    const int oneBack = currentAfter("mnHalfBack");
    trigger("mnToEnd");
    trigger("mnProtocol");
    auto* memo = window->findChild<QPlainTextEdit*>("memoList");
    memo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), memo);
    press(QKeySequence(Qt::Key_Left));
    EXPECT_EQ(window->game().moveList().current(), oneBack);
    press(QKeySequence(Qt::Key_Right));
    EXPECT_EQ(window->game().moveList().current(), last);
}

TEST_F(Keyboard, ShortcutsWaitWhileTheAboutBoxIsOpen) {
    openActive();
    play("C3:D4");
    ASSERT_EQ(window->game().moveList().count(), 2);
    // Each key typed over the box closes it and does nothing else: neither
    // a new game (Ctrl+N) nor the save chooser (Ctrl+S).
    for (Qt::Key key : {Qt::Key_N, Qt::Key_S}) {
        QTimer during;
        bool pressed = false;
        QObject::connect(&during, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr) return;
            during.stop();
            QTest::keyClick(box, key, Qt::ControlModifier);
            pressed = true;
        });
        during.start(0);
        trigger("mnHelp");
        EXPECT_TRUE(pressed);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(window->game().moveList().count(), 2);
        EXPECT_TRUE(chooserFolders.empty());
    }
}

}  // namespace
}  // namespace shashki::ui::testing
