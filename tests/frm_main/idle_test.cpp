// The window draws only when something on the board changes: nothing while
// it waits with no selection and a still pointer, one frame for a pointer
// move, every tick while the selection marker pulses; the melody loops
// without any frames.

#include <QCursor>
#include <QMouseEvent>
#include <QTest>

#include "frm_main/window_fixture.h"

namespace shashki::ui::testing {
namespace {

class IdleTest : public WindowTest {
  protected:
    // Lets the idle ticks run until they stop by themselves.
    void settle() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->settled(); }, 2000));
    }
    uint64_t frames() const { return window->boardView().framesShown(); }
    void movePointer(QPoint onBoard) {
        QWidget& board = window->boardView();
        QCursor::setPos(board.mapToGlobal(onBoard));
        QMouseEvent move(QEvent::MouseMove, onBoard, board.mapToGlobal(onBoard), Qt::NoButton,
                         Qt::NoButton, {});
        QCoreApplication::sendEvent(&board, &move);
    }
};

TEST_F(IdleTest, WaitingWithNothingSelectedDrawsNoFrames) {
    writeSettings("about=0\n");
    open();
    settle();
    const uint64_t before = frames();
    // A stretch of idle time, and idle steps run by hand as well.
    QTest::qWait(200);
    for (int i = 0; i < 5; ++i) window->process();
    EXPECT_EQ(frames(), before);
    EXPECT_FALSE(window->idleTicking());
}

TEST_F(IdleTest, APointerMoveDrawsOneFrameWithThePointer) {
    writeSettings("about=0\n");
    open();
    window->activateWindow();
    settle();
    ASSERT_TRUE(window->isActiveWindow());
    const QImage still = window->boardView().frame();
    const uint64_t before = frames();
    movePointer(QPoint(300, 200));
    EXPECT_TRUE(window->idleTicking());
    settle();
    EXPECT_EQ(frames(), before + 1);
    EXPECT_NE(window->boardView().frame(), still);
    // Leaving the board takes the drawn pointer away: one more frame.
    QCursor::setPos(window->boardView().mapToGlobal(QPoint(-300, -300)));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&window->boardView(), &leave);
    settle();
    EXPECT_EQ(frames(), before + 2);
}

TEST_F(IdleTest, ASelectionPulsesOneStepPerDrawnMarker) {
    writeSettings("about=0\n");
    open();
    settle();
    clickSquare("C3");
    ASSERT_TRUE(window->game().selection().hasSelection);
    EXPECT_TRUE(window->idleTicking());
    const uint64_t framesBefore = frames();
    const int pulseBefore = window->scene().selectPulse;
    for (int step = 1; step <= 5; ++step) {
        window->process();
        EXPECT_EQ(frames(), framesBefore + step);
        EXPECT_EQ(window->scene().selectPulse, pulseBefore + step);
    }
    // The ticks keep coming while the marker shows.
    QTest::qWait(100);
    EXPECT_TRUE(window->idleTicking());
    EXPECT_GT(frames(), framesBefore + 5);
}

TEST_F(IdleTest, TheMelodyStartsAgainAfterRunningOutWithoutFrames) {
    writeSettings("about=0\n");
    open();
    settle();
    ASSERT_TRUE(music.playing());
    ASSERT_EQ(music.starts, 1);
    const uint64_t before = frames();
    music.started = false;  // the melody has run out
    ASSERT_TRUE(QTest::qWaitFor([this] { return music.starts == 2; }, 3000));
    EXPECT_TRUE(music.playing());
    EXPECT_EQ(frames(), before);
}

}  // namespace
}  // namespace shashki::ui::testing
