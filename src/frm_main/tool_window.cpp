#include "frm_main/tool_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <stdexcept>

#include "frm_main/start_up.h"

namespace shashki::ui {

ToolWindow::ToolWindow(const std::string& settings) : startDir_(QDir::currentPath()) {
    const std::string dataDir =
        QDir(QString::fromStdString(dataDirectory())).absolutePath().toStdString();
    auto data = loadStartupData(dataDir);
    QDir::setCurrent(scratch_.path());
    QDir().mkdir("data");
    QFile file("damvar.ini");
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write damvar.ini");
    file.write(QByteArray("[start]\n") + QByteArray::fromStdString(settings));
    file.close();
    window_ = std::make_unique<TfrmMain>(std::move(data));
    window_->show();
    window_->activateWindow();
    window_->formActivate();
}

ToolWindow::~ToolWindow() {
    window_.reset();
    QDir::setCurrent(startDir_);
}

void clickSquare(TfrmMain& window, const char* square) {
    const QRectF shown = window.boardView().frameRect();
    const double cell = shown.width() / 8;
    const QPointF at(shown.left() + (square[0] - 'A' + 0.5) * cell,
                     shown.top() + (8 - (square[1] - '0') + 0.5) * cell);
    QWidget& board = window.boardView();
    QMouseEvent press(QEvent::MouseButtonPress, at, board.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, {});
    QCoreApplication::sendEvent(&board, &press);
    // The computer answers from its thread and the moves are shown frame by
    // frame: the next click waits for both, as a player would.
    while (window.game().computerThinking() || window.showingMoves())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

}  // namespace shashki::ui
