// What the menu "Вид" switches: the board aids, the coordinates
// frame, the status line, the board's turn; and the player items of
// "Начать", whose check mark follows the game being played.

#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "frm_main/coord_frame.h"
#include "frm_main/frm_main.h"

namespace shashki::ui {

ViewOptions TfrmMain::viewOptions() const {
    ViewOptions o;
    o.lastmove = menu_.mnLastMove->isChecked() ? 1 : 0;
    o.hints = menu_.mnHints->isChecked() ? 1 : 0;
    o.coords = menu_.mnCoords->isChecked() ? 1 : 0;
    o.status = menu_.mnStatus->isChecked() ? 1 : 0;
    o.color = game_.humanSide() == SIDE_UPPER ? 1 : 0;
    o.flip = menu_.mnFlip->isChecked() ? 1 : 0;
    o.confirm = menu_.mnConfirm->isChecked() ? 1 : 0;
    o.analysisLines = game_.analysis().lineCount();
    return o;
}

void TfrmMain::applyViewOptions(const ViewOptions& o) {
    const QSignalBlocker a(menu_.mnLastMove), b(menu_.mnHints), c(menu_.mnCoords),
        d(menu_.mnStatus), e(menu_.mnFlip), f(menu_.mnConfirm);
    menu_.mnLastMove->setChecked(o.lastmove != 0);
    menu_.mnHints->setChecked(o.hints != 0);
    menu_.mnCoords->setChecked(o.coords != 0);
    menu_.mnStatus->setChecked(o.status != 0);
    menu_.mnFlip->setChecked(o.flip != 0);
    menu_.mnConfirm->setChecked(o.confirm != 0);
    game_.showLastMove = o.lastmove != 0;
    game_.showHints = o.hints != 0;
    game_.flipBoard = o.flip != 0;
    game_.confirmAbandon = o.confirm != 0;
    game_.analysis().setLineCount(o.analysisLines);
    if (o.status != 0 && !statusLabel_) {
        // Made only when first wanted, so a window without it is exactly
        // the window it always was.
        statusLabel_ = new QLabel(this);
        statusLabel_->setObjectName("statusLine");
        statusBar()->setSizeGripEnabled(false);
        statusBar()->addWidget(statusLabel_, 1);
    }
    if (statusLabel_) statusBar()->setVisible(o.status != 0);
    fitWindowToBoard();
    refreshStatus();
    if (activated_ && shows_.idle()) redraw();
}

QString TfrmMain::statusText() const {
    if (!statusLabel_ || !menu_.mnStatus->isChecked()) return QString();
    return statusLabel_->text();
}

void TfrmMain::refreshStatus() {
    coordFrame_->setTurned(game_.boardTurned());
    if (!statusLabel_ || !menu_.mnStatus->isChecked()) return;
    if (!game_.computerThinking())
        thinkingClock_.invalidate();
    else if (!thinkingClock_.isValid())
        thinkingClock_.start();
    const double seconds = thinkingClock_.isValid() ? thinkingClock_.elapsed() / 1000.0 : 0.0;
    const QString text = QString::fromStdString(game_.statusText(seconds));
    if (statusLabel_->text() != text) statusLabel_->setText(text);
}

void TfrmMain::refreshPlayerItems() {
    const bool two = game_.twoPlayers();
    menu_.mnTwoPlayers->setChecked(two);
    menu_.mnPlayRed->setChecked(!two && game_.humanSide() == SIDE_UPPER);
    menu_.mnPlayIvory->setChecked(!two && game_.humanSide() == SIDE_LOWER);
}

void TfrmMain::refreshCommandItems() {
    // "Ходи!" hurries a player that is thinking; on anyone's own turn there
    // is nothing to hurry.
    menu_.mnMoveNow->setEnabled(game_.computerThinking() || game_.hintThinking());
    const bool analysing = game_.analysis().active();
    menu_.mnAnalysis->setChecked(analysing);
    menu_.mnAnalysis->setEnabled(analysing || game_.analysis().mayEnter());
    menu_.mnReview->setEnabled(!analysing && !game_.computerThinking() && !game_.setupMode());
    // While analysing, the navigation items step through the variation;
    // afterwards the game's protocol sets them again.
    const AnalysisBoard& analysis = game_.analysis();
    if (analysing) {
        menu_.mnMoveBack->setEnabled(analysis.canStepBack());
        menu_.mnToBegin->setEnabled(analysis.canStepBack());
        menu_.mnMoveNext->setEnabled(analysis.canStepForward());
        menu_.mnToEnd->setEnabled(analysis.canStepForward());
        navigationInAnalysis_ = true;
    } else if (navigationInAnalysis_) {
        navigationInAnalysis_ = false;
        game_.refreshProtocol();
    }
}

}  // namespace shashki::ui
