// The position editor in the window: the title's mark, the palette's
// items, the right button, and the board's turn while setting up.

#include <QAction>
#include <QTest>

#include "frm_main/window_fixture.h"

namespace shashki::ui::testing {
namespace {

class SetupWindow : public WindowTest {
  protected:
    void openQuietly() {
        writeSettings("about=0\nanim=0\n");
        open();
    }
    int cell(const char* square) {
        return window->game().board()[cellIndex(square[0] - 'A', 8 - (square[1] - '0'))];
    }
    void rightClickSquare(const char* square) {
        const QRectF shown = window->boardView().frameRect();
        const double side = shown.width() / 8;
        const QPointF middle(shown.left() + (square[0] - 'A' + 0.5) * side,
                             shown.top() + (8 - (square[1] - '0') + 0.5) * side);
        QTest::mouseClick(&window->boardView(), Qt::RightButton, {}, middle.toPoint());
        settle();
    }
};

TEST_F(SetupWindow, TheTitleSaysWhileThePositionIsSetUp) {
    openQuietly();
    EXPECT_EQ(window->windowTitle(), "Шашки");
    trigger("mnSetup");
    EXPECT_EQ(window->windowTitle(), "Шашки — расстановка");
    trigger("mnSetupStart");  // other set-up commands keep a single mark
    EXPECT_EQ(window->windowTitle(), "Шашки — расстановка");
    trigger("mnSetupPlay");
    EXPECT_FALSE(window->game().setupMode());
    EXPECT_EQ(window->windowTitle(), "Шашки");
    // Closed again by the item that opened it, and by a new game.
    trigger("mnSetup");
    trigger("mnSetup");
    EXPECT_EQ(window->windowTitle(), "Шашки");
    trigger("mnSetup");
    trigger("mnFirst");
    settle();
    EXPECT_FALSE(window->game().setupMode());
    EXPECT_EQ(window->windowTitle(), "Шашки");
}

TEST_F(SetupWindow, ThePalettePutsThePickedPieceAndTheRightButtonEmpties) {
    openQuietly();
    const char* pieces[] = {"mnSetupCycle",  "mnSetupWhiteMan", "mnSetupWhiteKing",
                            "mnSetupRedMan", "mnSetupRedKing",  "mnSetupEmpty"};
    for (const char* name : pieces) EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_TRUE(action("mnSetupCycle")->isChecked());
    trigger("mnSetup");
    for (const char* name : pieces) EXPECT_TRUE(action(name)->isEnabled()) << name;
    trigger("mnSetupClear");
    trigger("mnSetupRedKing");
    EXPECT_TRUE(action("mnSetupRedKing")->isChecked());
    clickSquare("C3");
    clickSquare("E3");
    EXPECT_EQ(cell("C3"), KING_UPPER);
    EXPECT_EQ(cell("E3"), KING_UPPER);
    rightClickSquare("C3");
    EXPECT_EQ(cell("C3"), CELL_EMPTY);
    trigger("mnSetupCycle");
    clickSquare("C3");
    EXPECT_EQ(cell("C3"), MAN_LOWER);
    // A pick outlives the editor: the item stays checked, and disabled.
    trigger("mnSetupWhiteKing");
    trigger("mnSetupPlay");
    ASSERT_FALSE(window->game().setupMode());
    EXPECT_TRUE(action("mnSetupWhiteKing")->isChecked());
    EXPECT_FALSE(action("mnSetupWhiteKing")->isEnabled());
    trigger("mnSetup");
    clickSquare("G3");
    EXPECT_EQ(cell("G3"), KING_LOWER);
}

TEST_F(SetupWindow, SettingUpAfterTwoPlayersTurnsTheBoardOnlyByTheCheckMark) {
    openQuietly();
    trigger("mnTwoPlayers");
    play("C3:D4");
    play("F6:G5");
    trigger("mnFlip");
    ASSERT_TRUE(action("mnFlip")->isChecked());
    ASSERT_FALSE(window->game().boardTurned());  // white to move: the board stands as usual
    trigger("mnSetup");
    trigger("mnSetupClear");
    // The board is turned as the mark says: the place of C3 now holds F6.
    clickSquare("C3");
    EXPECT_EQ(cell("F6"), MAN_LOWER);
    EXPECT_EQ(cell("C3"), CELL_EMPTY);
    trigger("mnFlip");
    clickSquare("C3");
    EXPECT_EQ(cell("C3"), MAN_LOWER);
}

}  // namespace
}  // namespace shashki::ui::testing
