// What the menu "Вид" switches: the board aids, the coordinates
// frame, the status line, the board's turn, the set-up mark in the title;
// and the player items of "Начать", whose check mark follows the game
// being played.

#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "frm_main/coord_frame.h"
#include "frm_main/frm_main.h"

namespace shashki::ui {

QString TfrmMain::statusText() const {
    if (!statusLabel_ || !menus_.items().mnStatus->isChecked()) return QString();
    return statusLabel_->text();
}

void TfrmMain::markSetupInTitle() {
    // Only the mark is added or taken off: the rest of the title is
    // whoever set it last.
    const QString mark = QString::fromUtf8(" — расстановка");
    const QString title = windowTitle();
    if (game_.setupMode() == title.endsWith(mark)) return;
    setWindowTitle(game_.setupMode() ? title + mark : title.chopped(mark.size()));
}

void TfrmMain::refreshStatus() {
    markSetupInTitle();
    coordFrame_->setTurned(game_.boardTurned());
    if (!statusLabel_ || !menus_.items().mnStatus->isChecked()) return;
    if (!game_.computerThinking())
        thinkingClock_.invalidate();
    else if (!thinkingClock_.isValid())
        thinkingClock_.start();
    const double seconds = thinkingClock_.isValid() ? thinkingClock_.elapsed() / 1000.0 : 0.0;
    QString text = QString::fromStdString(game_.statusText(seconds));
    // A hint in a position the endgame tables know comes with their verdict.
    const std::string& verdict = game_.computer().hintVerdict();
    if (!verdict.empty())
        text +=
            QString::fromUtf8(" · Подсказка (базы окончаний): ") + QString::fromStdString(verdict);
    if (statusLabel_->text() != text) statusLabel_->setText(text);
}

}  // namespace shashki::ui
