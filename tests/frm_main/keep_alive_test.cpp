// Long work inside a handler: a request to close the window in the middle
// of the computer's turn ends the handler at its next frame, and the close
// then happens as usual.

#include <QCloseEvent>
#include <QCoreApplication>

#include "frm_main/window_fixture.h"

namespace shashki::ui::testing {
namespace {

TEST_F(WindowTest, CloseDuringTheComputersTurnEndsItAndWritesTheSettings) {
    writeSettings("about=0\nlevel=1\nanim=1\n");
    open();
    // The close request arrives as the computer starts its turn, as if the
    // player clicked the window's close button then.
    effects.onPlay = [this](const std::string& path) {
        if (path.ends_with("red.wav")) QCoreApplication::postEvent(window.get(), new QCloseEvent);
    };
    play("C3:D4");
    EXPECT_FALSE(window->busy());
    EXPECT_FALSE(window->isVisible());
    // The turn did not run to its end, where the human's turn sound plays.
    EXPECT_EQ(effects.names().back(), "red.wav");
    EXPECT_NE(readSettingsFile().find("level=1"), std::string::npos);
    EXPECT_NE(readSettingsFile().find("midi=1"), std::string::npos);
}

TEST_F(WindowTest, ClosingWhileIdleClosesAtOnce) {
    writeSettings("about=0\n");
    open();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(readSettingsFile().find("type=1"), std::string::npos);
}

}  // namespace
}  // namespace shashki::ui::testing
