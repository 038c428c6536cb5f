// Where the board draws the pointer: while the game waits, where the last
// pointer event put it (no question to the display server per frame); while
// a handler runs and pointer events wait in the queue, where the display
// server says it is, so the drawn pointer still follows the mouse during an
// animation.

#include <gtest/gtest.h>

#include <QCursor>
#include <QMouseEvent>
#include <QTest>

#include "frm_main/board_view.h"

namespace shashki::ui {
namespace {

class PointerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        board.show();
        board.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&board));
        board.setInputHeldBack([this] { return heldBack; });
    }
    QPoint global(QPoint local) const { return board.mapToGlobal(local); }
    view::Point expected(QPoint local) const { return board.toFrame(QPointF(local)); }

    BoardView board;
    bool heldBack = false;
};

TEST_F(PointerTest, WhileWaitingTheLastPointerEventPlacesIt) {
    // Before any event there is only the display server to ask.
    QCursor::setPos(global(QPoint(40, 50)));
    ASSERT_TRUE(board.pointerPosition());
    EXPECT_EQ(board.pointerPosition()->x, expected(QPoint(40, 50)).x);

    board.pointerMoved(global(QPoint(300, 200)));
    // The server's answer no longer matters: the events keep it current.
    QCursor::setPos(global(QPoint(10, 10)));
    const auto at = board.pointerPosition();
    ASSERT_TRUE(at);
    EXPECT_EQ(at->x, expected(QPoint(300, 200)).x);
    EXPECT_EQ(at->y, expected(QPoint(300, 200)).y);
}

TEST_F(PointerTest, InsideAHandlerTheDisplayServerPlacesIt) {
    board.pointerMoved(global(QPoint(300, 200)));
    heldBack = true;
    QCursor::setPos(global(QPoint(70, 90)));
    // Asked answers are reused for a few milliseconds within one frame.
    QTest::qWait(10);
    const auto at = board.pointerPosition();
    ASSERT_TRUE(at);
    EXPECT_EQ(at->x, expected(QPoint(70, 90)).x);
    EXPECT_EQ(at->y, expected(QPoint(70, 90)).y);
    // Once the handler is over, the events speak again.
    heldBack = false;
    board.pointerMoved(global(QPoint(120, 400)));
    EXPECT_EQ(board.pointerPosition()->y, expected(QPoint(120, 400)).y);
}

TEST_F(PointerTest, NoPointerWhileTheWindowIsNotActive) {
    board.pointerMoved(global(QPoint(300, 200)));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(board.pointerPosition());
}

}  // namespace
}  // namespace shashki::ui
