// A window of any size: the board stays square and centred left of the
// protocol panel, clicks land on the square drawn under them at every size
// and scale, F11 toggles full screen, and the counters never run together.

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include "frm_main/client_layout.h"
#include "frm_main/look.h"
#include "frm_main/window_fixture.h"

namespace shashki::ui::testing {
namespace {

TEST(ClientLayout, BoardIsTheLargestCentredSquareLeftOfThePanel) {
    const struct {
        QSize client;
        bool protocol;
        QRect board;
        int panelLeft;
    } cases[] = {
        {{512, 512}, false, {0, 0, 512, 512}, 512},
        {{684, 512}, true, {0, 0, 512, 512}, 512},
        {{900, 700}, false, {100, 0, 700, 700}, 900},
        {{900, 700}, true, {14, 0, 700, 700}, 728},  // 728 wide: 14 either side
        {{600, 1000}, false, {0, 200, 600, 600}, 600},
        {{300, 301}, true, {0, 86, 128, 128}, 128},
        {{100, 50}, true, {0, 25, 0, 0}, 0},  // no room left at all
    };
    for (const auto& c : cases) {
        const ClientPlaces places = placeClient(c.client, c.protocol);
        EXPECT_EQ(places.board, c.board) << c.client.width() << 'x' << c.client.height();
        EXPECT_EQ(places.panelLeft, c.panelLeft);
        EXPECT_EQ(places.panelHeight, c.client.height());
    }
}

// The first window fits the screen's available area (in the window's own
// pixels: a 1600 x 1000 screen at scale 2 offers 800 x 500, less a title
// bar): the board gives up what the window is too tall or too wide by.
TEST(ClientLayout, TheFirstWindowFitsTheScreen) {
    struct Case {
        const char* screen;
        QSize window, available;
        int side;
    };
    const QSize window(512, 534);  // the board and the menu bar
    for (const Case& c : {
             Case{"1600x1000 at scale 2", window, {800, 460}, 438},
             Case{"1024x700 at scale 1", window, {1024, 660}, 512},
             Case{"narrow", {684, 534}, {600, 900}, 428},
             Case{"tiny", window, {200, 100}, kMinimumBoardSide},
         }) {
        const int side = boardSideToFit(512, c.window, c.available, kMinimumBoardSide);
        EXPECT_EQ(side, c.side) << c.screen;
        if (side > kMinimumBoardSide) {
            EXPECT_LE(c.window.height() - (512 - side), c.available.height()) << c.screen;
            EXPECT_LE(c.window.width() - (512 - side), c.available.width()) << c.screen;
        }
    }
}

TEST(ClientLayout, CounterLabelsNeverRunTogether) {
    QWidget panel;
    QLabel word("Ход:", &panel), current(&panel), of("из", &panel), total(&panel);
    const char* const numbers[] = {"0", "9", "10", "99", "100", "1000"};
    for (int cell : {21, 28, 40}) {
        for (QLabel* l : {&word, &current, &of, &total})
            l->setFont(fontForCell(kFormFontFamily, cell));
        for (const char* n : numbers) {
            current.setText(n);
            total.setText(n);
            arrangeLine({{&word, 521}, {&current, 592}, {&of, 616}, {&total, 656}}, 40, -100);
            const QLabel* line[] = {&word, &current, &of, &total};
            for (int i = 0; i + 1 < 4; ++i) {
                const int space = line[i]->fontMetrics().horizontalAdvance(' ');
                EXPECT_GE(line[i + 1]->x(),
                          line[i]->x() + line[i]->fontMetrics().horizontalAdvance(line[i]->text()) +
                              space)
                    << "cell " << cell << " number " << n << " label " << i;
                EXPECT_EQ(line[i + 1]->y(), 40);
            }
            // Where there is room each stays at its own place.
            EXPECT_EQ(word.x(), 421);
        }
    }
}

class ResizeTest : public WindowTest {
  protected:
    // Makes the client area `size`, keeping the window's frame and menu.
    void resizeClient(QSize size) {
        const QSize extra = window->size() - window->centralWidget()->size();
        window->resize(size + extra);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->centralWidget()->size(), size);
    }
    // The middle of a square ("C3") in the board widget's coordinates,
    // worked out from where the frame is shown.
    QPoint middleOf(const char* square) const {
        const QRectF shown = window->boardView().frameRect();
        const double cell = shown.width() / 8;
        const int col = square[0] - 'A', row = 8 - (square[1] - '0');
        return QPointF(shown.left() + (col + 0.5) * cell, shown.top() + (row + 0.5) * cell)
            .toPoint();
    }
    void click(QPoint at) { QTest::mouseClick(&window->boardView(), Qt::LeftButton, {}, at); }
};

// The first window on the screen it opens on: its frame lies inside the
// screen's free area and the board is shown whole inside the window. CTest
// also runs this on screens of 1600 x 1000 pixels at scale 2 and of
// 1024 x 700 at scale 1 (SHASHKI_TEST_SCREEN names the screen expected, in
// device pixels, so that a run on some other screen cannot pass unseen).
TEST_F(ResizeTest, FirstWindowFitsItsScreen) {
    writeSettings("about=0\n");
    open();
    const QScreen* screen = window->screen();
    ASSERT_NE(screen, nullptr);
    const QByteArray expected = qgetenv("SHASHKI_TEST_SCREEN");
    if (!expected.isEmpty()) {
        const QSize device = screen->geometry().size() * screen->devicePixelRatio();
        ASSERT_EQ(QString("%1x%2").arg(device.width()).arg(device.height()),
                  QString::fromLatin1(expected));
    }
    const QRect free = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(free.contains(frame))
        << "frame " << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x'
        << frame.height() << " screen " << free.width() << 'x' << free.height();
    const QRectF board = window->boardView().frameRect();
    EXPECT_EQ(board.width(), board.height());
    EXPECT_GE(board.width(), kMinimumBoardSide);
    EXPECT_TRUE(QRectF(window->boardView().rect()).contains(board));
    QWidget* client = window->centralWidget();
    const QRect inClient(window->boardView().mapTo(client, QPoint(0, 0)),
                         window->boardView().size());
    EXPECT_TRUE(client->rect().contains(inClient));
    EXPECT_TRUE(window->rect().contains(client->geometry()));
}

TEST_F(ResizeTest, DefaultSizeIsTheClassicBoard) {
    writeSettings("about=0\n");
    open();
    EXPECT_EQ(window->centralWidget()->size(), QSize(512, 512));
    EXPECT_EQ(window->boardView().geometry(), QRect(0, 0, 512, 512));
    const double dpr = window->boardView().devicePixelRatioF();
    EXPECT_EQ(window->boardView().wantedFramePixels(), static_cast<int>(512 * dpr) / 8 * 8);
}

TEST_F(ResizeTest, ClicksOnAResizedWindowPickTheSquareUnderThem) {
    writeSettings("about=0\nlevel=1\nanim=0\n");
    open();
    for (bool protocol : {false, true}) {
        if (protocol) trigger("mnProtocol");
        resizeClient(QSize(1000, 700));
        const ClientPlaces places = placeClient(QSize(1000, 700), protocol);
        EXPECT_EQ(window->boardView().geometry(), places.board);
        effects.played.clear();
        click(middleOf("C3"));
        EXPECT_EQ(effects.names(), std::vector<std::string>{"select.wav"});
        const Select& s = window->game().selection();
        EXPECT_TRUE(s.hasSelection);
        EXPECT_EQ(s.col, 2);
        EXPECT_EQ(s.row, 5);
        // A light square's middle is refused, as on the small board.
        click(middleOf("D3"));
        EXPECT_EQ(effects.names().back(), "error.wav");
    }
    // Beside the board, in the space that centres it, a click is refused.
    effects.played.clear();
    QTest::mouseClick(window->centralWidget(), Qt::LeftButton, {}, QPoint(5, 300));
    EXPECT_EQ(effects.names(), std::vector<std::string>{"error.wav"});
    // And the pointer's square is named through the same geometry.
    const QPoint a1 = middleOf("A1");
    QMouseEvent move(QEvent::MouseMove, a1, window->boardView().mapToGlobal(a1), Qt::NoButton,
                     Qt::NoButton, {});
    QCoreApplication::sendEvent(&window->boardView(), &move);
    EXPECT_EQ(labelText("lblPos"), "A:1");
}

TEST_F(ResizeTest, ClicksAtTheScreensScaleMoveAPiece) {
    // Run at the desktop's scale factor (the suite also runs at 2).
    writeSettings("about=0\nlevel=1\nanim=0\n");
    open();
    click(middleOf("C3"));
    click(middleOf("D4"));
    EXPECT_EQ(protocolLines().value(1), "C3:D4");
}

TEST_F(ResizeTest, F11TogglesFullScreen) {
    writeSettings("about=0\n");
    open();
    QAction* full = action("mnFullScreen");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->shortcut(), QKeySequence(Qt::Key_F11));
    full->trigger();
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    full->trigger();
    EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);
}

TEST_F(ResizeTest, ProtocolPanelFollowsTheRightEdge) {
    writeSettings("about=0\n");
    open();
    trigger("mnProtocol");
    resizeClient(QSize(1100, 800));
    const QWidget* memo = window->findChild<QWidget*>("memoList");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->geometry().right(), 1100 - kProtocolPanelWidth + 160);
    EXPECT_EQ(memo->height(), 800 - 87);
    EXPECT_LE(window->boardView().geometry().right(), 1100 - kProtocolPanelWidth);
}

TEST_F(ResizeTest, CoordinatesFrameTheBoardInAResizedWindow) {
    writeSettings("about=0\nlevel=1\nanim=0\ncoords=1\n");
    open();
    const QWidget* frame = window->findChild<QWidget*>("coordFrame");
    ASSERT_NE(frame, nullptr);
    const int margin = window->boardView().x();
    ASSERT_GT(margin, 0);
    resizeClient(QSize(1000, 700));
    const QRect square = placeClient(QSize(1000, 700), false).board;
    EXPECT_EQ(frame->geometry(), square);
    EXPECT_EQ(window->boardView().geometry(), square.adjusted(margin, margin, -margin, -margin));
    click(middleOf("C3"));
    click(middleOf("D4"));
    EXPECT_EQ(protocolLines().value(1), "C3:D4");
    // Switched off, the frame gives its room back and the board keeps its side.
    const int side = window->boardView().width();
    trigger("mnCoords");
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(window->boardView().size(), QSize(side, side));
}

}  // namespace
}  // namespace shashki::ui::testing
