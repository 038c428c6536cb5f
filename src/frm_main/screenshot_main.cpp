// shashki_screenshot FILE [--analysis]: starts the game window in a scratch
// folder, opens the protocol panel, plays a few moves with synthesized
// clicks, selects a piece, puts the pointer over the board and saves a
// picture of the window. With --analysis it reviews the game, opens the
// analysis board and takes the window with the panel beside it.
// scripts/screenshot.sh runs it under Xvfb for the README's picture.

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>
#include <exception>

#include "frm_main/frm_main.h"
#include "frm_main/start_up.h"
#include "frm_main/tool_window.h"

namespace {

using shashki::ui::clickSquare;
using shashki::ui::TfrmMain;

void settle(TfrmMain& window) {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        window.process();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool analysis = argc == 3 && QByteArray(argv[2]) == "--analysis";
    if (argc != 2 && !analysis) {
        std::fprintf(stderr, "usage: shashki_screenshot FILE.png [--analysis]\n");
        return 2;
    }
    shashki::ui::prepareApplication();
    QApplication app(argc, argv);
    shashki::ui::setUpApplication();
    const QString out = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    try {
        // Level 1 answers at once, so the game below is the same in every run.
        shashki::ui::ToolWindow tool("about=0\nlevel=1\nanim=0\nmidi=0\nwav=0\n");
        TfrmMain& window = tool.window();
        window.findChild<QAction*>("mnProtocol")->trigger();
        for (const char* square : {"C3", "D4", "D4", "C5", "A3", "C5", "G3"})
            clickSquare(window, square);
        // The pointer rests on the selected piece, and the panel names its square.
        const QPoint pointer(430, 370);
        QCursor::setPos(window.boardView().mapToGlobal(pointer));
        QMouseEvent move(QEvent::MouseMove, pointer, window.boardView().mapToGlobal(pointer),
                         Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(&window.boardView(), &move);
        settle(window);
        QRect area = window.frameGeometry();
        if (analysis) {
            window.findChild<QAction*>("mnReview")->trigger();
            QElapsedTimer waited;
            waited.start();
            while (!window.game().review().current() && waited.elapsed() < 20000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            window.findChild<QAction*>("mnAnalysis")->trigger();
            while (waited.elapsed() < 22000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            settle(window);
            for (QWidget* panel : QApplication::topLevelWidgets())
                if (panel->objectName() == "analysisPanel" && panel->isVisible())
                    area = area.united(panel->frameGeometry());
        }

        QPixmap shot;
        if (QScreen* screen = window.screen()) {
            shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        }
        if (shot.isNull()) shot = window.grab();
        if (!shot.save(out)) throw std::runtime_error("cannot write " + out.toStdString());
        window.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shashki_screenshot: %s\n", e.what());
        return 1;
    }
    return 0;
}
