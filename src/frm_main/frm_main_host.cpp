// The main window as the game's host: frames, sounds, music and dialogs.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>
#include <cstdint>

#include "frm_main/frm_main.h"
#include "view/animation.h"
#include "view/playback.h"
#include "view/thinking.h"

namespace shashki::ui {

// Frames of the game's animations always wait their turn in the playback,
// one per display tick. A single frame, a sound or a message goes out at
// once when nothing waits before it; otherwise it takes its place in line,
// with what the board showed when the game asked for it.

void TfrmMain::redraw() {
    fitScene();
    resultShown_ = false;
    const Select s = game_.shownSelection();
    const BoardOverlay overlay = game_.overlay();
    const Board board = game_.shownBoard();
    const bool turned = game_.boardTurned();
    const bool masterProgress = game_.masterMovePending();
    const int32_t nodes =
        static_cast<int32_t>(std::min<uint64_t>(game_.thinkingNodes(), INT32_MAX));
    auto draw = [this, s, overlay, board, turned, masterProgress, nodes] {
        view::Scene& scene = *data_.scene;
        scene.geometry = scene.geometry.turnedTo(turned);
        scene.overlay = overlay;
        if (masterProgress) {
            // The Master's progress: the portrait at rest (shown as at the
            // levels above 6) and the positions searched so far.
            view::showProgress(scene, board, game_.showBrain != 0 && game_.showFinal != 0, 9,
                               nodes);
            return;
        }
        view::redraw(scene, board, s.hasSelection, s.inputEnabled, s.col, s.row);
    };
    if (shows_.idle()) {
        draw();
        refreshStatus();
        return;
    }
    shows_.addFrame(draw);
}

void TfrmMain::queueFrames(view::Frames frames) {
    // The board's turn as it stands now, whatever it is when they play.
    const bool turned = game_.boardTurned();
    for (auto& frame : frames) {
        frame = [this, turned, frame = std::move(frame)] {
            data_.scene->geometry = data_.scene->geometry.turnedTo(turned);
            frame();
        };
    }
    shows_.addFrames(std::move(frames));
}

void TfrmMain::shown() {
    // What is left to show is the game as it stands.
    refreshStatus();
    requestFrame();
}

void TfrmMain::animateHop(const CMove& hop, const Board& board, int step) {
    fitScene();
    queueFrames(view::hopFrames(*data_.scene, hop, board, step));
}

void TfrmMain::animateHopBack(const CMove& hop, const Board& board, int step) {
    fitScene();
    queueFrames(view::hopBackFrames(*data_.scene, hop, board, step));
}

void TfrmMain::thinkSlideIn() {
    fitScene();
    queueFrames(view::slideInFrames(*data_.scene, game_.board(), game_.animStep));
}

void TfrmMain::thinkSlideOut() {
    queueFrames(view::slideOutFrames(*data_.scene, game_.board(), game_.animStep));
}

void TfrmMain::showProgress(int32_t nodeCount) {
    // Progress that would wait behind an animation is out of date by the
    // time it could be shown; the next one will do.
    if (!shows_.idle()) return;
    refreshStatus();
    turnScene();
    view::showProgress(*data_.scene, game_.board(), game_.showBrain != 0, game_.searchDepth,
                       nodeCount);
}

void TfrmMain::fadeResult(ResultPicture picture, int animStep) {
    view::Scene& scene = *data_.scene;
    const VRG::Bitmap& image =
        picture == ResultPicture::ComputerWon ? scene.pcWinImage : scene.humanWinImage;
    queueFrames(view::fadeFrames(scene, image, game_.showFinal != 0, animStep));
    resultShown_ = true;
}

void TfrmMain::playSound(int id) {
    shows_.whenShown([this, id] { sounds().playSound(id); });
}

void TfrmMain::stopMelody() {
    shows_.whenShown([this] { melody().Stop(); });
}

void TfrmMain::loopMelody() { shashki::loopMelody(melody(), musicChecked()); }

void TfrmMain::showMessage(const std::string& text, const std::string& caption) {
    // A move made without animation has not been drawn yet; the box must
    // not open over the board as it was before. The result picture of the
    // end-of-game fade is the frame the message belongs to, and stays.
    if (!resultShown_) redraw();
    shows_.whenShown([this, text, caption] {
        shows_.holdingStill([&] {
            dialogs_.message(QString::fromStdString(text), QString::fromStdString(caption));
        });
    });
}

void TfrmMain::post(std::function<void()> task) {
    // From the thinking thread into this window's event loop, where the
    // task runs like any command.
    QMetaObject::invokeMethod(
        this, [this, task = std::move(task)] { answers_.deliver(task); }, Qt::QueuedConnection);
}

bool TfrmMain::askYesNo(const std::string& text, const std::string& caption) {
    return dialogs_.ask(QString::fromStdString(text), QString::fromStdString(caption));
}

QString chooserFolder(bool forSaving, const std::string& initialDir) {
    // A first save finds the games folder missing and makes it; opening a
    // file starts in the nearest folder that exists instead of making one.
    QString dir = QString::fromStdString(initialDir);
    if (forSaving) QDir().mkpath(dir);
    while (!QFileInfo(dir).isDir() && QFileInfo(dir).absolutePath() != dir)
        dir = QFileInfo(dir).absolutePath();
    return dir;
}

std::optional<std::string> TfrmMain::chooseGameFile(bool forSaving, const std::string& initialDir) {
    const QString dir = chooserFolder(forSaving, initialDir);
    const std::optional<QString> chosen = dialogs_.chooseGameFile(forSaving, dir);
    if (!chosen) return std::nullopt;
    return chosen->toStdString();
}

void TfrmMain::protocolChanged(const ProtocolView& view) {
    shows_.whenShown([this, view] { showProtocol(view); });
}

void TfrmMain::showProtocol(const ProtocolView& view) {
    menu_.mnMoveBack->setEnabled(view.moveBackEnabled);
    menu_.mnMoveNext->setEnabled(view.moveNextEnabled);
    menu_.mnToBegin->setEnabled(view.toBeginEnabled);
    menu_.mnToEnd->setEnabled(view.toEndEnabled);
    syncSetupItems();
    lblMoveCurr_->setText(QString::fromStdString(view.currentText));
    lblMoveMax_->setText(QString::fromStdString(view.totalText));
    layoutClient();
    QStringList lines;
    for (const std::string& line : view.lines) lines << QString::fromStdString(line);
    memoList_->setPlainText(lines.join('\n'));
    // Like a list that grows, it keeps its newest line in sight.
    memoList_->verticalScrollBar()->setValue(memoList_->verticalScrollBar()->maximum());
}

}  // namespace shashki::ui
