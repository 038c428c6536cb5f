// shashki_perf [SECONDS]: starts the game window in a scratch folder and
// reports the processor time the whole process uses, per minute of wall
// time, in three states: waiting with nothing selected and the pointer
// still, waiting with a piece selected (the marker pulses), and replaying
// moves with animation. scripts/perf.sh runs it under Xvfb.

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <exception>
#include <functional>

#include "frm_main/frm_main.h"
#include "frm_main/start_up.h"

namespace {

using shashki::ui::TfrmMain;

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void clickSquare(TfrmMain& window, const char* square) {
    const QRectF shown = window.boardView().frameRect();
    const double cell = shown.width() / 8;
    const QPointF at(shown.left() + (square[0] - 'A' + 0.5) * cell, shown.top() + (8 - (square[1] - '0') + 0.5) * cell);
    QWidget& board = window.boardView();
    QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&board, &press);
}

// Runs the event loop for `seconds` with `during` called whenever it turns
// idle, and prints the processor time used scaled to a minute.
void measure(const char* state, double seconds, const std::function<void()>& during = {}) {
    QElapsedTimer wall;
    const double before = processSeconds();
    wall.start();
    // The real event loop, sleeping whenever the game has nothing to do.
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    QTimer driver;
    if (during) {
        QObject::connect(&driver, &QTimer::timeout, during);
        driver.start(0);
    }
    loop.exec();
    const double used = processSeconds() - before;
    const double minutes = wall.elapsed() / 60000.0;
    std::printf("%-28s %8.0f ms CPU per minute  (%5.2f %% of a core)\n", state, used * 1000 / minutes,
                used * 100 / (wall.elapsed() / 1000.0));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shashki::ui::setUpApplication();
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
    const std::string dataDir = QDir(QString::fromStdString(shashki::ui::dataDirectory())).absolutePath().toStdString();
    try {
        auto data = shashki::ui::loadStartupData(dataDir);
        QTemporaryDir scratch;
        QDir::setCurrent(scratch.path());
        // A "data" folder beside the settings file keeps the game to this
        // folder (the portable layout); the pictures come from dataDir.
        QDir().mkdir("data");
        QFile settings("damvar.ini");
        if (!settings.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write damvar.ini");
        // Level 1 answers at once; no music or effects, so only the board's
        // own work is measured; smooth animation.
        settings.write("[start]\nabout=0\nlevel=1\nanim=1\nmidi=0\nwav=0\n");
        settings.close();

        TfrmMain window(std::move(data));
        window.show();
        window.activateWindow();
        window.formActivate();
        // The pointer rests over the board, where it is drawn.
        QCursor::setPos(window.boardView().mapToGlobal(QPoint(100, 100)));
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

        measure("idle, nothing selected", seconds);
        clickSquare(window, "C3");
        measure("idle, a piece selected", seconds);
        clickSquare(window, "D4");
        // Replays the game so far forward and back, every hop animated.
        bool forward = false;
        measure("animating moves", seconds, [&] {
            window.findChild<QAction*>(forward ? "mnToEnd" : "mnToBegin")->trigger();
            forward = !forward;
        });
        window.close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shashki_perf: %s\n", e.what());
        return 1;
    }
    return 0;
}
