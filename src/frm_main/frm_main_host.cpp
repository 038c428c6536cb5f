// The main window as the game's host: frames, sounds, music and dialogs.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>

#include "frm_main/frm_main.h"
#include <algorithm>
#include <cstdint>

#include "view/animation.h"
#include "view/thinking.h"

namespace shashki::ui {

void TfrmMain::redraw() {
    fitScene();
    resultShown_ = false;
    const Select& s = game_.selection();
    view::Scene& scene = *data_.scene;
    scene.overlay = game_.overlay();
    if (game_.masterMovePending()) {
        // The Master's progress: the portrait at rest (shown as at the
        // levels above 6) and the positions searched so far.
        const uint64_t nodes = std::min<uint64_t>(game_.thinkingNodes(), INT32_MAX);
        view::showProgress(scene, game_.board(), game_.showBrain != 0 && game_.showFinal != 0, 9,
                           static_cast<int32_t>(nodes));
        refreshStatus();
        return;
    }
    view::redraw(scene, game_.board(), s.hasSelection, s.inputEnabled, s.col, s.row);
    refreshStatus();
}

void TfrmMain::animateHop(const CMove& hop, const Board& board, int step) {
    fitScene();
    view::animateHop(*data_.scene, hop, board, step);
}

void TfrmMain::animateHopBack(const CMove& hop, const Board& board, int step) {
    fitScene();
    view::animateHopBack(*data_.scene, hop, board, step);
}

void TfrmMain::thinkSlideIn() {
    fitScene();
    view::thinkSlideIn(*data_.scene, game_.board(), game_.animStep);
}

void TfrmMain::thinkSlideOut() {
    turnScene();
    view::thinkSlideOut(*data_.scene, game_.board(), game_.animStep);
}

void TfrmMain::showProgress(int32_t nodeCount) {
    refreshStatus();
    turnScene();
    view::showProgress(*data_.scene, game_.board(), game_.showBrain != 0, game_.searchDepth, nodeCount);
}

void TfrmMain::fadeResult(ResultPicture picture, int animStep) {
    view::Scene& scene = *data_.scene;
    const VRG::Bitmap& image = picture == ResultPicture::ComputerWon ? scene.pcWinImage : scene.humanWinImage;
    view::fadeResult(scene, image, game_.showFinal != 0, animStep);
    resultShown_ = true;
}

void TfrmMain::playSound(int id) { sounds().playSound(id); }

void TfrmMain::stopMelody() { melody().Stop(); }

void TfrmMain::loopMelody() { shashki::loopMelody(melody(), musicChecked()); }

void TfrmMain::showMessage(const std::string& text, const std::string& caption) {
    // A move made without animation has not been drawn yet; the box must
    // not open over the board as it was before. The result picture of the
    // end-of-game fade is the frame the message belongs to, and stays.
    if (!resultShown_) redraw();
    dialogs_.message(QString::fromStdString(text), QString::fromStdString(caption));
}

bool TfrmMain::askYesNo(const std::string& text, const std::string& caption) {
    return dialogs_.ask(QString::fromStdString(text), QString::fromStdString(caption));
}

std::optional<std::string> TfrmMain::chooseGameFile(bool forSaving, const std::string& initialDir) {
    // A first save finds the games folder missing and makes it; loading
    // opens in the nearest folder that exists instead of making one.
    QString dir = QString::fromStdString(initialDir);
    if (forSaving) QDir().mkpath(dir);
    while (!QFileInfo(dir).isDir() && QFileInfo(dir).absolutePath() != dir) dir = QFileInfo(dir).absolutePath();
    const std::optional<QString> chosen = dialogs_.chooseGameFile(forSaving, dir);
    if (!chosen) return std::nullopt;
    return chosen->toStdString();
}

void TfrmMain::protocolChanged(const ProtocolView& view) {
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
