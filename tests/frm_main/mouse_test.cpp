// Clicks reach the game whatever the button, also right of the board.

#include <QApplication>
#include <QClipboard>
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

// «Взятие по последнему полю»: with the option on, a click on the final
// square of the selected piece's only multiple capture plays it whole;
// without it that square is no hop and the click is refused.
TEST_F(WindowTest, CaptureByItsLastSquareFollowsTheOption) {
    struct Case {
        const char* settings;
        bool refused;        // the click on G7 only sounds the error
        QStringList record;  // the record's first lines at the end
    };
    const Case cases[] = {
        {"captureend=1\n", false, {"1", "C3+E5+G7"}},
        {"captureend=0\n", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        writeSettings("about=0\nlevel=1\nanim=0\n" + std::string(c.settings));
        open();
        // Two men to take in a row, c3 over d4 and f6 to g7; red keeps a
        // man on b8, so the game goes on.
        QApplication::clipboard()->setText("[FEN \"W:WC3,A1:BD4,F6,B8\"]\n\n*\n");
        trigger("mnPastePdn");
        settle();
        ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
        clickSquare("C3");
        effects.played.clear();
        clickSquareNow("G7");
        const std::vector<std::string> error{"error.wav"};
        EXPECT_EQ(effects.names() == error, c.refused);
        settle();
        EXPECT_EQ(protocolLines().mid(0, 2), c.record);
        window->close();
        window.reset();
    }
}

}  // namespace
}  // namespace shashki::ui::testing
