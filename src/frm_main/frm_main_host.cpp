// The main window as the game's host: frames, sounds, music and dialogs.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>

#include "frm_main/frm_main.h"
#include <algorithm>
#include <cstdint>

#include "view/animation.h"
#include "view/hint_marks.h"
#include "view/thinking.h"

namespace shashki::ui {

void TfrmMain::redraw() {
    const Select& s = game_.selection();
    view::Scene& scene = *data_.scene;
    if (game_.computerThinking()) {
        // The Master's progress: the portrait at rest (shown as at the
        // levels above 6) and the positions searched so far.
        const uint64_t nodes = std::min<uint64_t>(game_.thinkingNodes(), INT32_MAX);
        view::showProgress(scene, game_.board(), game_.showBrain != 0 && game_.showFinal != 0, 9,
                           static_cast<int32_t>(nodes));
        return;
    }
    if (game_.hint().empty()) {
        view::redraw(scene, game_.board(), s.hasSelection, s.inputEnabled, s.col, s.row);
        return;
    }
    // The marks go between the board and the selection, under the pointer.
    view::drawBoard(scene, game_.board());
    view::drawHintMarks(scene, game_.hint());
    view::drawSelection(scene, s.hasSelection, s.inputEnabled, s.col, s.row);
    view::drawCursor(scene);
    scene.backBuffer.present(0, 0);
}

void TfrmMain::animateHop(const CMove& hop, const Board& board, int step) {
    view::animateHop(*data_.scene, hop, board, step);
}

void TfrmMain::animateHopBack(const CMove& hop, const Board& board, int step) {
    view::animateHopBack(*data_.scene, hop, board, step);
}

void TfrmMain::thinkSlideIn() { view::thinkSlideIn(*data_.scene, game_.board(), game_.animStep); }

void TfrmMain::thinkSlideOut() { view::thinkSlideOut(*data_.scene, game_.board(), game_.animStep); }

void TfrmMain::showProgress(int32_t nodeCount) {
    view::showProgress(*data_.scene, game_.board(), game_.showBrain != 0, game_.searchDepth, nodeCount);
}

void TfrmMain::fadeResult(ResultPicture picture, int animStep) {
    view::Scene& scene = *data_.scene;
    const VRG::Bitmap& image = picture == ResultPicture::ComputerWon ? scene.pcWinImage : scene.humanWinImage;
    view::fadeResult(scene, image, game_.showFinal != 0, animStep);
}

void TfrmMain::playSound(int id) { sounds().playSound(id); }

void TfrmMain::stopMelody() { melody().Stop(); }

void TfrmMain::loopMelody() { shashki::loopMelody(melody(), musicChecked()); }

void TfrmMain::showMessage(const std::string& text, const std::string& caption) {
    dialogs_.message(QString::fromStdString(text), QString::fromStdString(caption));
}

std::optional<std::string> TfrmMain::chooseGameFile(bool forSaving, const std::string& initialDir) {
    // A first save finds the games folder missing; the chooser opens in it.
    const QString dir = QString::fromStdString(initialDir);
    QDir().mkpath(dir);
    const std::optional<QString> chosen = dialogs_.chooseGameFile(forSaving, dir);
    if (!chosen) return std::nullopt;
    return chosen->toStdString();
}

void TfrmMain::protocolChanged(const ProtocolView& view) {
    menu_.mnMoveBack->setEnabled(view.moveBackEnabled);
    menu_.mnMoveNext->setEnabled(view.moveNextEnabled);
    menu_.mnToBegin->setEnabled(view.toBeginEnabled);
    menu_.mnToEnd->setEnabled(view.toEndEnabled);
    lblMoveCurr_->setText(QString::fromStdString(view.currentText));
    lblMoveMax_->setText(QString::fromStdString(view.totalText));
    QStringList lines;
    for (const std::string& line : view.lines) lines << QString::fromStdString(line);
    memoList_->setPlainText(lines.join('\n'));
    // Like a list that grows, it keeps its newest line in sight.
    memoList_->verticalScrollBar()->setValue(memoList_->verticalScrollBar()->maximum());
}

}  // namespace shashki::ui
