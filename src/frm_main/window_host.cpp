#include "frm_main/window_host.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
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

void WindowHost::redraw() {
    window_.frames_->fitScene();
    resultShown_ = false;
    const Select s = window_.game_.shownSelection();
    const BoardOverlay overlay = window_.game_.overlay();
    const Board board = window_.game_.shownBoard();
    const bool turned = window_.game_.boardTurned();
    const bool masterProgress = window_.game_.masterMovePending();
    const int32_t nodes =
        static_cast<int32_t>(std::min<uint64_t>(window_.game_.computer().nodes(), INT32_MAX));
    auto draw = [this, s, overlay, board, turned, masterProgress, nodes] {
        view::Scene& scene = *window_.data_.scene;
        scene.geometry = scene.geometry.turnedTo(turned);
        scene.overlay = overlay;
        if (masterProgress) {
            // The Master's progress: the positions searched so far, in the
            // corner; no portrait over the player's pieces.
            view::showProgress(scene, board, false, 9, nodes);
            return;
        }
        view::redraw(scene, board, s.hasSelection, s.inputEnabled, s.col, s.row);
    };
    if (window_.shows_.idle()) {
        draw();
        window_.refreshStatus();
        return;
    }
    window_.shows_.addFrame(draw);
}

void WindowHost::queueFrames(view::Frames frames) {
    // The board's turn as it stands now, whatever it is when they play.
    const bool turned = window_.game_.boardTurned();
    for (auto& frame : frames) {
        frame = [this, turned, frame = std::move(frame)] {
            window_.data_.scene->geometry = window_.data_.scene->geometry.turnedTo(turned);
            frame();
        };
    }
    window_.shows_.addFrames(std::move(frames));
}

void WindowHost::shown() {
    // What is left to show is the game as it stands.
    window_.refreshStatus();
    window_.frames_->request();
}

void WindowHost::animateHop(const CMove& hop, const Board& board, int step) {
    window_.frames_->fitScene();
    queueFrames(view::hopFrames(*window_.data_.scene, hop, board, step));
}

void WindowHost::animateHopBack(const CMove& hop, const Board& board, int step) {
    window_.frames_->fitScene();
    queueFrames(view::hopBackFrames(*window_.data_.scene, hop, board, step));
}

void WindowHost::thinkSlideIn() {
    window_.frames_->fitScene();
    queueFrames(
        view::slideInFrames(*window_.data_.scene, window_.game_.board(), window_.game_.animStep));
}

void WindowHost::thinkSlideOut() {
    queueFrames(
        view::slideOutFrames(*window_.data_.scene, window_.game_.board(), window_.game_.animStep));
}

void WindowHost::showProgress(int32_t nodeCount) {
    // Progress that would wait behind an animation is out of date by the
    // time it could be shown; the next one will do.
    if (!window_.shows_.idle()) return;
    window_.refreshStatus();
    window_.frames_->turnScene();
    view::showProgress(*window_.data_.scene, window_.game_.board(), window_.game_.showBrain != 0,
                       window_.game_.searchDepth, nodeCount);
}

void WindowHost::fadeResult(ResultPicture picture, int animStep) {
    view::Scene& scene = *window_.data_.scene;
    const VRG::Bitmap& image =
        picture == ResultPicture::ComputerWon ? scene.pcWinImage : scene.humanWinImage;
    queueFrames(view::fadeFrames(scene, image, window_.game_.showFinal != 0, animStep));
    resultShown_ = true;
}

void WindowHost::playSound(int id) {
    window_.shows_.whenShown([this, id] { window_.sounds().playSound(id); });
}

void WindowHost::stopMelody() {
    window_.shows_.whenShown([this] { window_.melody().Stop(); });
}

void WindowHost::loopMelody() {
    shashki::loopMelody(window_.melody(), window_.menus_.musicChecked());
}

void WindowHost::showMessage(const std::string& text, const std::string& caption) {
    // A move made without animation has not been drawn yet; the box must
    // not open over the board as it was before. The result picture of the
    // end-of-game fade is the frame the message belongs to, and stays.
    if (!resultShown_) redraw();
    window_.shows_.whenShown([this, text, caption] {
        window_.shows_.holdingStill([&] {
            window_.dialogs_.message(QString::fromStdString(text), QString::fromStdString(caption));
        });
    });
}

void WindowHost::post(std::function<void()> task) {
    // From the thinking thread into this window's event loop, where the
    // task runs like any command.
    QMetaObject::invokeMethod(
        &window_, [this, task = std::move(task)] { window_.answers_.deliver(task); },
        Qt::QueuedConnection);
}

bool WindowHost::askYesNo(const std::string& text, const std::string& caption) {
    return window_.dialogs_.ask(QString::fromStdString(text), QString::fromStdString(caption));
}

std::optional<bool> WindowHost::askYesNoCancel(const std::string& text,
                                               const std::string& caption) {
    if (!window_.dialogs_.askOrCancel) return false;
    return window_.dialogs_.askOrCancel(QString::fromStdString(text),
                                        QString::fromStdString(caption));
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

std::optional<std::string> WindowHost::chooseGameFile(bool forSaving,
                                                      const std::string& initialDir) {
    const QString dir = chooserFolder(forSaving, initialDir);
    const std::optional<QString> chosen = window_.dialogs_.chooseGameFile(forSaving, dir);
    if (!chosen) return std::nullopt;
    return chosen->toStdString();
}

void WindowHost::protocolChanged(const ProtocolView& view) {
    window_.shows_.whenShown([this, view] { showProtocol(view); });
}

void WindowHost::showProtocol(const ProtocolView& view) {
    MainMenuItems& items = window_.menus_.items();
    items.mnMoveBack->setEnabled(view.moveBackEnabled);
    items.mnMoveNext->setEnabled(view.moveNextEnabled);
    items.mnToBegin->setEnabled(view.toBeginEnabled);
    items.mnToEnd->setEnabled(view.toEndEnabled);
    items.mnHalfBack->setEnabled(view.moveBackEnabled);
    items.mnHalfNext->setEnabled(view.moveNextEnabled);
    window_.menus_.syncSetupItems();
    window_.protocol_->show(view);
    window_.layoutClient();
}

std::optional<std::string> WindowHost::choosePdnFile(bool forSaving,
                                                     const std::string& initialDir) {
    const QString dir = chooserFolder(forSaving, initialDir);
    if (!window_.dialogs_.choosePdnFile) return std::nullopt;
    const std::optional<QString> chosen = window_.dialogs_.choosePdnFile(forSaving, dir);
    if (!chosen) return std::nullopt;
    return chosen->toStdString();
}

std::optional<int> WindowHost::chooseGame(const std::vector<std::string>& descriptions) {
    if (!window_.dialogs_.chooseGame) return std::nullopt;
    QStringList list;
    for (const std::string& d : descriptions) list << QString::fromStdString(d);
    return window_.dialogs_.chooseGame(list);
}

std::optional<std::string> WindowHost::chooseFileToSave(bool pdn, const std::string& initialDir,
                                                        const std::string& suggestedName) {
    if (!window_.dialogs_.chooseFileToSave)
        return GameHost::chooseFileToSave(pdn, initialDir, suggestedName);
    const QString dir = chooserFolder(true, initialDir);
    const std::optional<QString> chosen =
        window_.dialogs_.chooseFileToSave(pdn, dir, QString::fromStdString(suggestedName));
    if (!chosen) return std::nullopt;
    return chosen->toStdString();
}

void WindowHost::folderRemembered(const std::string& folder) {
    window_.settings_.rememberLastFolder(folder);
}

void WindowHost::gameFileChanged(const std::string& /*path*/) { window_.refreshTitle(); }

void WindowHost::setClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string WindowHost::clipboardText() { return QApplication::clipboard()->text().toStdString(); }

void WindowHost::variantChanged(int gameType) {
    const bool standard = gameType == GAME_STANDARD;
    (standard ? window_.menus_.items().mnDamvar : window_.menus_.items().mnPoddavky)
        ->setChecked(true);
    window_.refreshTitle();
}

}  // namespace shashki::ui
