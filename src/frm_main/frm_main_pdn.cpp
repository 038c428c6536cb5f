// The window's side of games in PDN: the clipboard, the notation switch,
// clicks on the protocol list, and the state of the position editor's items.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "frm_main/frm_main.h"

namespace shashki::ui {

// Connects the window to the game's PDN and set-up features: it copies game state into menu marks
// and the title, and turns clicks, files and clipboard text into plain values for the game.
// Strings cross between QString and UTF-8 std::string here, and a cancelled choice becomes
// nullopt.
void TfrmMain::syncSetupItems() {
    MainMenuItems& m = menu_;
    // showProtocol calls this on each update, so it must cope with the editor items not having
    // been built.
    if (!m.mnSetup) return;
    const bool open = game_.setupMode();
    m.mnSetup->setChecked(open);
    for (QAction* item :
         {m.mnSetupClear, m.mnSetupStart, m.mnSetupWhite, m.mnSetupBlack, m.mnSetupPlay})
        item->setEnabled(open);
    (game_.setupSide() == SIDE_UPPER ? m.mnSetupBlack : m.mnSetupWhite)->setChecked(true);
}

void TfrmMain::setNotation(bool standard) {
    // The mark is set before the comparison, so it is right even when the notation is unchanged
    // and the protocol needs no rebuilding.
    menu_.mnNotation->setChecked(standard);
    const int notation = standard ? Game::NOTATION_STANDARD : Game::NOTATION_GAME;
    if (game_.notation == notation) return;
    game_.notation = notation;
    game_.refreshProtocol();
}

void TfrmMain::memoListPressed(const QPoint& at) {
    const QTextCursor cursor = memoList_->cursorForPosition(at);
    // Below the last line the nearest line is found; that is no click on it.
    if (at.y() > memoList_->cursorRect(cursor).bottom()) return;
    // Blocks count from 0, and showProtocol writes one block per line, so a click on the third
    // line gives 2.
    const int line = cursor.blockNumber();
    handle([this, line] { game_.goToLine(line); });
}

std::optional<std::string> TfrmMain::choosePdnFile(bool forSaving, const std::string& initialDir) {
    const QString dir = chooserFolder(forSaving, initialDir);
    // Calling an empty std::function would throw, so an unset chooser counts as cancelled.
    if (!dialogs_.choosePdnFile) return std::nullopt;
    const std::optional<QString> chosen = dialogs_.choosePdnFile(forSaving, dir);
    if (!chosen) return std::nullopt;
    return chosen->toStdString();
}

std::optional<int> TfrmMain::chooseGame(const std::vector<std::string>& descriptions) {
    if (!dialogs_.chooseGame) return std::nullopt;
    QStringList list;
    for (const std::string& d : descriptions) list << QString::fromStdString(d);
    return dialogs_.chooseGame(list);
}

void TfrmMain::setClipboardText(const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

std::string TfrmMain::clipboardText() { return QApplication::clipboard()->text().toStdString(); }

// Unlike setVariant, this only updates the mark and title and does not call setVariant on the
// game.
void TfrmMain::variantChanged(int gameType) {
    const bool standard = gameType == GAME_STANDARD;
    (standard ? menu_.mnDamvar : menu_.mnPoddavky)->setChecked(true);
    setWindowTitle(QString::fromStdString(game_.caption()));
}

}  // namespace shashki::ui
