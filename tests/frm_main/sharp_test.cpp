// The board is composed at the real pixel size it has on screen, with the
// pieces drawn afresh for that size, at the default size, on a resized
// window and (in the suite's second run) on a screen of twice the pixels.

#include <QImage>
#include <QTest>
#include <cstring>

#include "artgen/art.h"
#include "artgen/scene_art.h"
#include "frm_main/window_fixture.h"

namespace shashki::ui::testing {
namespace {

class SharpTest : public WindowTest {
  protected:
    void settle() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->settled(); }, 3000));
    }
    void resizeClient(QSize size) {
        const QSize extra = window->size() - window->centralWidget()->size();
        window->resize(size + extra);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->centralWidget()->size(), size);
    }
    // Every square of the composed frame but a selected one is the
    // generator's own sprite for the cell size, not a copy scaled from
    // another size.
    void expectSquaresFromTheGenerator() {
        const view::Scene& scene = window->scene();
        const int cell = scene.geometry.cell();
        const VRG::Bitmap sheet = artgen::toBitmap(artgen::figuresSheet(cell));
        const Board& board = window->game().board();
        int differing = 0;
        for (int col = 0; col < 8; ++col)
            for (int row = 0; row < 8; ++row) {
                const Select& selected = window->game().selection();
                if (selected.hasSelection && selected.col == col && selected.row == row) continue;
                const int code = board[cellIndex(col, row)];
                for (int y = 0; y < cell; ++y) {
                    const uint8_t* shown =
                        scene.backBuffer.row(scene.backBuffer.height - 1 - (row * cell + y)) +
                        col * cell * 3;
                    const uint8_t* drawn = sheet.row(sheet.height - 1 - y) + code * cell * 3;
                    if (std::memcmp(shown, drawn, static_cast<size_t>(cell) * 3) != 0) ++differing;
                }
            }
        EXPECT_EQ(differing, 0) << "rows differing at cell " << cell;
    }
};

TEST_F(SharpTest, TheBoardIsComposedAtTheScreensPixelSize) {
    writeSettings("about=0\n");
    open();
    settle();
    const int wanted = static_cast<int>(512 * window->boardView().devicePixelRatioF()) / 8 * 8;
    EXPECT_EQ(window->boardView().wantedFramePixels(), wanted);
    EXPECT_EQ(window->scene().backBuffer.width, wanted);
    EXPECT_EQ(window->scene().backBuffer.height, wanted);
    EXPECT_EQ(window->scene().geometry.cell(), wanted / 8);
    EXPECT_EQ(window->boardView().frame().size(), QSize(wanted, wanted));
    expectSquaresFromTheGenerator();
}

TEST_F(SharpTest, AResizedBoardIsDrawnAfreshAtItsNewSize) {
    writeSettings("about=0\nlevel=1\nanim=1\n");
    open();
    resizeClient(QSize(1000, 800));
    settle();
    const int wanted = static_cast<int>(800 * window->boardView().devicePixelRatioF()) / 8 * 8;
    EXPECT_EQ(window->scene().backBuffer.width, wanted);
    expectSquaresFromTheGenerator();
    // A move animates and lands at this size too.
    play("C3:D4");
    EXPECT_EQ(protocolLines().value(1), "C3:D4");
    // The landed piece stays selected and pulses; the rest is still.
    window->process();
    expectSquaresFromTheGenerator();
    trigger("mnFirst");
    // Back to the first size: the pictures of 64-pixel squares come back.
    resizeClient(QSize(512, 512));
    settle();
    EXPECT_EQ(window->scene().backBuffer.width,
              static_cast<int>(512 * window->boardView().devicePixelRatioF()) / 8 * 8);
    expectSquaresFromTheGenerator();
}

TEST_F(SharpTest, TheWidgetShowsTheFramePixelForPixel) {
    // At any scale (1, 1.5 and 2 in the suite's runs) each pixel of the
    // composed frame lands on one device pixel: no doubled or dropped rows.
    writeSettings("about=0\n");
    open();
    settle();
    BoardView& view = window->boardView();
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB888);
    const QImage frame = view.frame().convertToFormat(QImage::Format_RGB888);
    const double ratio = view.devicePixelRatioF();
    const QRect at(qRound(view.frameRect().left() * ratio), qRound(view.frameRect().top() * ratio),
                   frame.width(), frame.height());
    ASSERT_TRUE(QRect(QPoint(0, 0), shown.size()).contains(at))
        << "frame " << frame.width() << " in " << shown.width();
    int differing = 0;
    for (int y = 0; y < frame.height(); ++y)
        if (std::memcmp(shown.constScanLine(at.top() + y) + at.left() * 3, frame.constScanLine(y),
                        static_cast<size_t>(frame.width()) * 3) != 0)
            ++differing;
    EXPECT_EQ(differing, 0) << "rows differing at device pixel ratio " << ratio;
}

}  // namespace
}  // namespace shashki::ui::testing
