// The window's side of games in PDN: the menu items, the dialogs, the
// clipboard, the notation switch, clicks on the protocol list, and the
// items of the position editor.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "frm_main/frm_main.h"

namespace shashki::ui {

void TfrmMain::buildPdnItems(QMenu* menuIgra) {
    MainMenuItems& m = menu_;
    m.mnExportPdn = namedItem(menuIgra, "mnExportPdn", "&Экспорт в PDN…");
    m.mnImportPdn = namedItem(menuIgra, "mnImportPdn", "&Импорт из PDN…");
    m.mnCopyPdn = namedItem(menuIgra, "mnCopyPdn", "&Копировать партию");
    m.mnPastePdn = namedItem(menuIgra, "mnPastePdn", "Вст&авить партию");

    QMenu* menuSetup = menuIgra->addMenu("&Расстановка");
    menuSetup->setObjectName("menuSetup");
    m.mnSetup = namedItem(menuSetup, "mnSetup", "&Расставить фигуры");
    m.mnSetup->setCheckable(true);
    m.mnSetupClear = namedItem(menuSetup, "mnSetupClear", "&Очистить доску");
    m.mnSetupStart = namedItem(menuSetup, "mnSetupStart", "&Начальная позиция");
    auto* sides = new QActionGroup(this);
    m.mnSetupWhite = namedItem(menuSetup, "mnSetupWhite", "Ход &белых");
    m.mnSetupBlack = namedItem(menuSetup, "mnSetupBlack", "Ход &чёрных");
    for (QAction* side : {m.mnSetupWhite, m.mnSetupBlack}) {
        side->setCheckable(true);
        sides->addAction(side);
    }
    m.mnSetupWhite->setChecked(true);
    m.mnSetupPlay = namedItem(menuSetup, "mnSetupPlay", "&Играть с этой позиции");
    syncSetupItems();

    dialogs_.choosePdnFile = [this](bool forSaving,
                                    const QString& initialDir) -> std::optional<QString> {
        QFileDialog chooser(this);
        chooser.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        chooser.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        chooser.setDefaultSuffix("pdn");
        chooser.setNameFilters({"Партии PDN (*.pdn *.PDN)", "Все файлы (*)"});
        chooser.setDirectory(initialDir);
        if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
            return std::nullopt;
        return chooser.selectedFiles().first();
    };
    dialogs_.chooseGame = [this](const QStringList& descriptions) -> std::optional<int> {
        bool ok = false;
        const QString chosen = QInputDialog::getItem(
            this, windowTitle(), "Партии в файле:", descriptions, 0, false, &ok);
        if (!ok) return std::nullopt;
        const int index = static_cast<int>(descriptions.indexOf(chosen));
        return index >= 0 ? std::optional<int>(index) : std::nullopt;
    };
}

void TfrmMain::connectPdnItems() {
    MainMenuItems& m = menu_;
    auto on = [this](QAction* action, std::function<void()> body) {
        connect(action, &QAction::triggered, this, [this, body] { handle(body); });
    };
    on(m.mnExportPdn, [this] { game_.files().exportPdnToChosenFile(); });
    // An imported game brings its rule set along; the items follow it.
    on(m.mnImportPdn, [this] {
        game_.files().importPdnFromChosenFile();
        setRules(game_.rules());
    });
    on(m.mnCopyPdn, [this] { game_.files().copyPdn(); });
    on(m.mnPastePdn, [this] {
        game_.files().pastePdn();
        setRules(game_.rules());
    });
    on(m.mnNotation, [this] { setNotation(menu_.mnNotation->isChecked()); });
    auto setup = [this, on](QAction* action, std::function<void()> body) {
        on(action, [this, body] {
            body();
            syncSetupItems();
        });
    };
    setup(m.mnSetup, [this] { game_.toggleSetup(); });
    setup(m.mnSetupClear, [this] { game_.editor().clear(); });
    setup(m.mnSetupStart, [this] { game_.editor().startPosition(); });
    setup(m.mnSetupWhite, [this] { game_.editor().setSideToMove(SIDE_LOWER); });
    setup(m.mnSetupBlack, [this] { game_.editor().setSideToMove(SIDE_UPPER); });
    setup(m.mnSetupPlay, [this] { game_.finishSetup(); });
}

void TfrmMain::syncSetupItems() {
    MainMenuItems& m = menu_;
    if (!m.mnSetup) return;
    const bool open = game_.setupMode();
    m.mnSetup->setChecked(open);
    for (QAction* item :
         {m.mnSetupClear, m.mnSetupStart, m.mnSetupWhite, m.mnSetupBlack, m.mnSetupPlay})
        item->setEnabled(open);
    (game_.setupSide() == SIDE_UPPER ? m.mnSetupBlack : m.mnSetupWhite)->setChecked(true);
}

void TfrmMain::setNotation(bool standard) {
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
    const int line = cursor.blockNumber();
    handle([this, line] { game_.goToLine(line); });
}

std::optional<std::string> TfrmMain::choosePdnFile(bool forSaving, const std::string& initialDir) {
    const QString dir = QString::fromStdString(initialDir);
    QDir().mkpath(dir);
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

void TfrmMain::variantChanged(int gameType) {
    const bool standard = gameType == GAME_STANDARD;
    (standard ? menu_.mnDamvar : menu_.mnPoddavky)->setChecked(true);
    setWindowTitle(QString::fromStdString(game_.caption()));
}

}  // namespace shashki::ui
