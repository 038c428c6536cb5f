// Clicks reach the game whatever the button, also right of the board.

#include <QTest>

#include "frm_main/window_fixture.h"

namespace shashki::ui::testing {
namespace {

TEST_F(WindowTest, EveryMouseButtonClicks) {
    writeSettings("about=0\nlevel=1\nanim=0\n");
    open();
    QTest::mouseClick(&window->boardView(), Qt::RightButton, {}, QPoint(2 * 64 + 32, 5 * 64 + 32));
    EXPECT_EQ(effects.names(), std::vector<std::string>{"select.wav"});
    QTest::mouseClick(&window->boardView(), Qt::MiddleButton, {}, QPoint(3 * 64 + 32, 4 * 64 + 32));
    EXPECT_EQ(protocolLines().value(1), "C3:D4");
}

TEST_F(WindowTest, ClickBesideTheBoardIsRefused) {
    writeSettings("about=0\n");
    open();
    trigger("mnProtocol");
    effects.played.clear();
    // Between the board and the move list: the client area itself.
    QTest::mouseClick(window->centralWidget(), Qt::LeftButton, {}, QPoint(516, 300));
    EXPECT_EQ(effects.names(), std::vector<std::string>{"error.wav"});
}

}  // namespace
}  // namespace shashki::ui::testing
