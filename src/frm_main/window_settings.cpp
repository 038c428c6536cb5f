/*
 * Copies state between the settings files, the menu items and the running game, and keeps one
 * unfinished game on disk between runs. At start load() fills the game and the menus, applies the
 * view options, opens the first game, then places the window and offers the kept game. Closing
 * goes the other way: save() gathers the item marks and game values, then writes the window
 * geometry and the unfinished game. Single values such as the player's name or the endgame folder
 * are written the moment they change. Nearly every path runs through game.workDir, so load() has
 * to set it before anything is read.
 */
#include "frm_main/window_settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "egtb/files.h"
#include "frm_main/client_layout.h"
#include "frm_main/frm_main.h"
#include "frm_main/user_folders.h"
#include "settings/settings.h"
#include "settings/text_settings.h"
#include "settings/window_geometry.h"

namespace shashki::ui {

// The order matters: the folders come before any read, the chosen endgame folder before
// applyEndgameFolders(), and the view options before the first game. The kept game is offered
// last, since a new game started after it would replace it.
void WindowSettings::load() {
    Game& game = window_.game_;
    WindowMenus& menus = window_.menus_;
    const UserFolders folders = userFolders(QDir::currentPath());
    game.workDir = folders.settingsDir.toStdString();
    game.gamesDir = folders.gamesDir.toStdString();
    chosenEndgameFolder_ = readTextSetting(game.workDir, kEndgameFolderKey);
    // An absent or empty name leaves the one the game already has.
    if (std::string name = readTextSetting(game.workDir, kPlayerNameKey); !name.empty())
        game.playerName = name;
    // The choosers open where the player last was, if that folder is
    // still there.
    const std::string lastFolder = readTextSetting(game.workDir, kLastFolderKey);
    // A folder that has since been deleted or unmounted is passed over, so the choosers keep their
    // own starting place.
    if (!lastFolder.empty() && QFileInfo(QString::fromStdString(lastFolder)).isDir())
        game.files().setLastFolder(lastFolder);
    applyEndgameFolders();
    const StartSettings settings = readSettings(game.workDir);
    menus.items().mnSoundMidi->setChecked(settings.midi != 0);
    menus.items().mnSoundWav->setChecked(settings.wav != 0);
    game.showFinal = settings.final;
    game.showBrain = settings.brain;
    game.searchDepth = settings.level;
    window_.sounds().enabled = menus.items().mnSoundWav->isChecked();
    aboutAtStart_ = settings.about != 0;
    if (aboutAtStart_) window_.mnHelpClick();
    window_.host_.redraw();
    menus.setVariant(settings.type == 1);
    // A number that names no known rule set falls back to House.
    menus.setRules(ruleSetOfNumber(settings.rules).value_or(RuleSet::House));
    menus.checkLevelItem(game.searchDepth);
    // Zero means no time per move was stored: the Master's seconds and the menu mark stay as they
    // were.
    if (settings.master != 0) {
        game.masterSeconds = settings.master;
        menus.checkMasterItem(settings.master);
    }
    menus.checkAnimItem(settings.anim);
    game.animStep = animSteps[settings.anim];
    menus.setNotation(settings.notation == 1);
    const ViewOptions view = readViewOptions(game.workDir);
    // This doesn't act on the colour in the options. The colour is used just below, to choose who
    // plays which side in the first game.
    applyViewOptions(view);
    if (view.color != 0)
        game.newGameAs(SIDE_UPPER);
    else
        game.newGameHumanFirst();
    // Taken after applyViewOptions() has fitted the window and before restoreGeometry() can change
    // it. Taken later, a restored size would pass for the fitted one and playerResized() would
    // miss it.
    fittedBoardSide_ = window_.board_->width();
    restoreGeometry();
    offerUnfinishedGame();
}

void WindowSettings::restoreGeometry() {
    const std::optional<WindowGeometry> stored = readWindowGeometry(window_.game_.workDir);
    if (!stored) return;
    QRect rect(stored->x, stored->y, stored->width, stored->height);
    const QScreen* screen = nullptr;
    // When the stored rectangle touches several screens, the last one in the list is used. When it
    // touches none, say because a monitor was unplugged, the window keeps its fitted place.
    for (const QScreen* candidate : QGuiApplication::screens())
        if (candidate->availableGeometry().intersects(rect)) screen = candidate;
    if (!screen) return;
    // A smaller screen than last time: the window shrinks and moves in.
    const QRect area = screen->availableGeometry();
    // The size is cut before the position is clamped: std::clamp needs its upper bound no lower
    // than its lower one, and a window wider than the screen would break that.
    rect.setSize(rect.size().boundedTo(area.size()));
    // QRect's right() is left + width - 1, hence the + 1. On an area 1920 wide starting at 0, a
    // window 800 wide stored at x = 1500 moves to 1919 + 1 - 800 = 1120, flush with the right
    // edge.
    rect.moveTo(std::clamp(rect.x(), area.left(), area.right() + 1 - rect.width()),
                std::clamp(rect.y(), area.top(), area.bottom() + 1 - rect.height()));
    window_.setGeometry(rect);
    // The normal rectangle is set first, so that leaving the maximised state has the stored size
    // to return to.
    if (stored->maximized) window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
}

// Both tests at the end are needed. With a side of 400 and a margin of 20 the fitted client is 440
// by 440; if the board has grown to 480 and the client to 520, the client still fits exactly, and
// only the changed side tells that the player resized it.
bool WindowSettings::playerResized() const {
    if (window_.isMaximized()) return true;
    const int side = window_.board_->width();
    const int margin = window_.coordMargin();
    const int panel =
        window_.protocolShown_ ? protocolPanelWidth(side + 2 * margin, window_.fullRecord_) : 0;
    // The window fits round the board itself; any other size is the player's.
    return side != fittedBoardSide_ ||
           window_.client_->size() != QSize(side + 2 * margin + panel, side + 2 * margin);
}

void WindowSettings::saveGeometry() {
    const std::string& workDir = window_.game_.workDir;
    // Full screen leaves the stored geometry alone. Once the keys exist they are rewritten at each
    // other closing, even at the fitted size, so a return to that size is remembered too.
    if (window_.isFullScreen() || (!playerResized() && !hasWindowGeometry(workDir))) return;
    // While maximised, geometry() would give the whole screen; normalGeometry() gives the
    // rectangle to go back to.
    const QRect normal = window_.isMaximized() ? window_.normalGeometry() : window_.geometry();
    writeWindowGeometry(workDir, WindowGeometry{normal.x(), normal.y(), normal.width(),
                                                normal.height(), window_.isMaximized()});
}

void WindowSettings::save() {
    const Game& game = window_.game_;
    WindowMenus& menus = window_.menus_;
    // The configuration folder may not exist before the first close.
    QDir().mkpath(QString::fromStdString(game.workDir));
    // The values go in by position, so their order must follow the fields of ClosingOptions.
    // Swapping the first two, both bool, would still compile.
    const ClosingOptions options{menus.musicChecked(),
                                 menus.items().mnSoundWav->isChecked(),
                                 menus.checkedAnimIndex(),
                                 game.searchDepth,
                                 game.gameType(),
                                 ruleSetNumber(game.rules()),
                                 game.notation,
                                 game.masterSeconds};
    // The view options' keys live in the same file; a failure to write them
    // is told like one of the settings.
    writeClosingFiles(game.workDir, options, viewOptions(),
                      [this](const std::string& text, const std::string& caption) {
                          window_.dialogs_.message(QString::fromStdString(text),
                                                   QString::fromStdString(caption));
                      });
    saveGeometry();
    keepUnfinishedGame();
}

std::string WindowSettings::unfinishedGamePath() const {
    return window_.game_.workDir + "/resume.dv";
}

// Runs at closing and leaves either a fresh file or none, so the next start can't offer a game
// from some earlier run.
void WindowSettings::keepUnfinishedGame() {
    Game& game = window_.game_;
    std::error_code error;
    // Half a capture is no position to go on from.
    const bool midCapture = game.selection().hasSelection && !game.selection().canStartMove;
    if (window_.menus_.items().mnResume->isChecked() && game.gameInProgress() && !midCapture) {
        game.files().saveGame(unfinishedGamePath());
        return;
    }
    // Nothing to go on with: an older game kept there is not offered again.
    std::filesystem::remove(unfinishedGamePath(), error);
}

void WindowSettings::offerUnfinishedGame() {
    Game& game = window_.game_;
    const std::string path = unfinishedGamePath();
    std::error_code error;
    // The mark read here was set by applyViewOptions(), which therefore has to run first. If the
    // file can't be examined, exists() gives false and nothing is offered.
    if (!window_.menus_.items().mnResume->isChecked() || !std::filesystem::exists(path, error))
        return;
    if (window_.dialogs_.ask(QString::fromUtf8("Продолжить прерванную партию?"),
                             QString::fromStdString(game.caption()))) {
        // The game goes on as a new one would: no file named in the title.
        if (game.files().loadGame(path)) game.files().forgetCurrentFile();
    }
    // Offered once: the answer stands.
    std::filesystem::remove(path, error);
}

void WindowSettings::askPlayerName() {
    Game& game = window_.game_;
    const QString answer = window_.dialogs_
                               .inputBox(QString::fromUtf8("Имя игрока"),
                                         QString::fromUtf8("Ваше имя в записях партий (PDN):"),
                                         QString::fromStdString(game.playerName))
                               .simplified();  // one line, no spaces at either end
    // simplified() also joins inner runs of spaces, so "  a   b " becomes "a b". An answer of
    // spaces alone becomes empty and gives the default name.
    const std::string name = answer.isEmpty() ? std::string("Игрок") : answer.toStdString();
    if (name == game.playerName) return;
    // The name is in force before it is written: if the write fails, it still holds for this run.
    game.playerName = name;
    QDir().mkpath(QString::fromStdString(game.workDir));
    if (!writeTextSetting(game.workDir, kPlayerNameKey, name))
        window_.dialogs_.message(QString::fromUtf8("Не удалось сохранить настройку."),
                                 QString::fromStdString(game.caption()));
}

void WindowSettings::setAboutAtStart(bool show) {
    aboutAtStart_ = show;
    QDir().mkpath(QString::fromStdString(window_.game_.workDir));
    // Neither save() nor viewOptions() gathers this flag, so it is kept by this write and not at
    // closing.
    if (!writeIntegerSetting(window_.game_.workDir, "about", show ? 1 : 0))
        window_.dialogs_.message(QString::fromUtf8("Не удалось сохранить настройку."),
                                 QString::fromStdString(window_.game_.caption()));
}

void WindowSettings::rememberLastFolder(const std::string& folder) {
    // Only a convenience: a file that cannot take it is no reason to
    // trouble the player.
    QDir().mkpath(QString::fromStdString(window_.game_.workDir));
    writeTextSetting(window_.game_.workDir, kLastFolderKey, folder);
}

std::string WindowSettings::endgameFolder() const {
    // An empty choice stands for the default, which is worked out from the environment on each
    // call. The default path itself is never stored in chosenEndgameFolder_.
    if (!chosenEndgameFolder_.empty()) return chosenEndgameFolder_;
    return egtb::defaultFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")).string();
}

void WindowSettings::setEndgameFolder(const std::string& folder) {
    chosenEndgameFolder_ = folder;
    QDir().mkpath(QString::fromStdString(window_.game_.workDir));
    if (!writeTextSetting(window_.game_.workDir, kEndgameFolderKey, folder))
        window_.dialogs_.message(QString::fromUtf8("Не удалось запомнить папку баз окончаний."),
                                 QString::fromUtf8("Базы окончаний"));
    // Done even when the write failed, so the folder works until the program closes.
    applyEndgameFolders();
}

void WindowSettings::applyEndgameFolders() {
    // The tables installed with the game (up to four pieces), then the
    // player's own: the Master, the hint and the analysis read them the
    // first time they need them.
    Game& game = window_.game_;
    // Needs chosenEndgameFolder_ to be up to date, since endgameFolder() reads it. The list is
    // replaced before the reread is asked for.
    game.endgameFolders = {window_.data_.dataDir + "/egtb", endgameFolder()};
    game.computer().rereadEndgameTables();
}

ViewOptions WindowSettings::viewOptions() const {
    const Game& game = window_.game_;
    const MainMenuItems& items = window_.menus_.items();
    ViewOptions o;
    o.lastmove = items.mnLastMove->isChecked() ? 1 : 0;
    o.hints = items.mnHints->isChecked() ? 1 : 0;
    o.coords = items.mnCoords->isChecked() ? 1 : 0;
    o.status = items.mnStatus->isChecked() ? 1 : 0;
    o.color = game.humanSide() == SIDE_UPPER ? 1 : 0;
    o.flip = items.mnFlip->isChecked() ? 1 : 0;
    o.confirm = items.mnConfirm->isChecked() ? 1 : 0;
    o.analysisLines = game.analysis().lineCount();
    o.captureEnd = items.mnCaptureEnd->isChecked() ? 1 : 0;
    o.protocol = items.mnProtocol->isChecked() ? 1 : 0;
    // The setting goes back as it was read, not as game.masterThreads. Otherwise a 0, meaning
    // every core, would be frozen at this machine's core count.
    o.threads = threads_;
    o.instantJumps = items.mnInstantJumps->isChecked() ? 1 : 0;
    o.fullRecord = items.mnFullRecord->isChecked() ? 1 : 0;
    o.offerSave = items.mnOfferSave->isChecked() ? 1 : 0;
    o.resume = items.mnResume->isChecked() ? 1 : 0;
    // The position of the checked item is what gets stored, and applyViewOptions() uses it as an
    // index into kClockChoices. The two lists must therefore keep the same order.
    for (size_t i = 0; i < items.clocks.size(); ++i)
        if (items.clocks[i]->isChecked()) o.clock = static_cast<int32_t>(i);
    return o;
}

void WindowSettings::applyViewOptions(const ViewOptions& o) {
    Game& game = window_.game_;
    MainMenuItems& items = window_.menus_.items();
    // setChecked() emits toggled(), and view switches lead back to this method. Without the
    // blockers, an item changed here could start another pass while the rest still show the old
    // options. They hold until the method returns.
    const QSignalBlocker a(items.mnLastMove), b(items.mnHints), c(items.mnCoords),
        d(items.mnStatus), e(items.mnFlip), f(items.mnConfirm);
    const QSignalBlocker g(items.mnInstantJumps), h(items.mnFullRecord), i(items.mnOfferSave),
        j(items.mnResume);
    items.mnOfferSave->setChecked(o.offerSave != 0);
    items.mnResume->setChecked(o.resume != 0);
    items.mnInstantJumps->setChecked(o.instantJumps != 0);
    items.mnFullRecord->setChecked(o.fullRecord != 0);
    game.instantJumps = o.instantJumps != 0;
    window_.setFullRecord(o.fullRecord != 0);
    items.mnLastMove->setChecked(o.lastmove != 0);
    items.mnHints->setChecked(o.hints != 0);
    items.mnCoords->setChecked(o.coords != 0);
    items.mnStatus->setChecked(o.status != 0);
    items.mnFlip->setChecked(o.flip != 0);
    items.mnConfirm->setChecked(o.confirm != 0);
    items.mnCaptureEnd->setChecked(o.captureEnd != 0);
    {
        // The record beside the board as the player left it; the window
        // fits itself round it below.
        const QSignalBlocker k(items.mnProtocol);
        items.mnProtocol->setChecked(o.protocol != 0);
        window_.protocolShown_ = o.protocol != 0;
    }
    game.captureByLastSquare = o.captureEnd != 0;
    threads_ = o.threads;
    // hardware_concurrency() may return 0 when the count is unknown, so at least one thread is
    // used. On eight cores a setting of 0 gives 8 threads, and a setting of 3 gives 3.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    game.masterThreads = o.threads > 0 ? o.threads : cores;
    game.showLastMove = o.lastmove != 0;
    game.showHints = o.hints != 0;
    game.flipBoard = o.flip != 0;
    game.confirmAbandon = o.confirm != 0;
    game.analysis().setLineCount(o.analysisLines);
    // Every view switch comes back here: the clocks start afresh only when
    // the time control changes.
    if (game.clockTurns().clock().control() != kClockChoices[o.clock]) {
        game.clockTurns().setTimeControl(kClockChoices[o.clock]);
        items.clocks[static_cast<size_t>(o.clock)]->setChecked(true);
    }
    if (o.status != 0 && !window_.statusLabel_) {
        // Made only when first wanted, so a window without it is exactly
        // the window it always was.
        window_.statusLabel_ = new QLabel(&window_);
        window_.statusLabel_->setObjectName("statusLine");
        window_.statusBar()->setSizeGripEnabled(false);
        window_.statusBar()->addWidget(window_.statusLabel_, 1);
    }
    // Once made, the label stays; switching the line off only hides the bar.
    if (window_.statusLabel_) window_.statusBar()->setVisible(o.status != 0);
    // Comes after the record's visibility and width are set, because the panel takes part in the
    // window's size.
    window_.fitWindowToBoard();
    window_.refreshStatus();
    // No redraw before the window has been activated or while a show is running.
    if (window_.activated_ && window_.shows_.idle()) window_.host_.redraw();
}

}  // namespace shashki::ui
