#pragma once
// TfrmMain, the game's window: the board, the menu bar, the protocol panel
// right of the board, and the game itself. Every command and click returns
// at once: the computer players think on a thread of their own and answer
// through the event loop, and the game's animations, sounds and messages
// are played back one frame per display tick. The window is split by what
// it does: WindowHost is the game's host, WindowMenus the menu bar,
// WindowSettings the settings binder, ProtocolPanel the panel beside the
// board and BoardFrames the idle frames; TfrmMain lays them out and runs
// the commands.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "frm_main/board_frames.h"
#include "frm_main/board_view.h"
#include "frm_main/clock_panel.h"
#include "frm_main/dialogs.h"
#include "frm_main/protocol_panel.h"
#include "frm_main/show_queue.h"
#include "frm_main/start_up.h"
#include "frm_main/window_host.h"
#include "frm_main/window_menus.h"
#include "frm_main/window_settings.h"
#include "game/game.h"
#include "sound/media_player.h"
#include "sound/sound_table.h"
#include "view/scene.h"

class QAction;
class QLabel;

namespace shashki::ui {

class AnalysisPanel;
class CoordFrame;

class TfrmMain : public QMainWindow {
  public:
    explicit TfrmMain(StartupData data, SoundDevices devices = {});
    ~TfrmMain() override;

    Game& game() { return game_; }
    Dialogs& dialogs() { return dialogs_; }
    BoardView& boardView() { return *board_; }
    const view::Scene& scene() const { return *data_.scene; }
    MediaPlayer& melody();
    CSound& sounds();
    const std::string& workDir() const { return game_.workDir; }

    // A saved game to load once the first game is set up (the file the
    // game was opened with); set before the activation.
    void setStartFile(const QString& path) { startFile_ = path; }
    // The first activation: settings, options and the first game. Runs
    // once; later calls do nothing.
    void formActivate();
    bool activated() const { return activated_; }
    // The board's idle frames (see BoardFrames).
    void process() { frames_->process(); }
    void requestFrame() { frames_->request(); }
    bool idleTicking() const { return frames_->ticking(); }
    bool settled() const { return frames_->settled(); }
    // The about command (also run at activation).
    void mnHelpClick();
    // The game's last moves are still being shown.
    bool showingMoves() const { return !shows_.idle(); }
    // The status line's text ("" while it is hidden).
    QString statusText() const;
    const ClockPanel& clocks() const { return clocks_; }
    // The title: the variant's name, then the saved game shown, if any.
    void refreshTitle();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    friend class WindowHost;
    friend class WindowMenus;
    friend class WindowSettings;
    friend class BoardFrames;
    struct Audio;

    Dialogs platformDialogs();

    // Opens the melody's file once, when the music is first wanted.
    void openMelody();

    // Runs a command or a click, unless a box is open.
    void handle(const std::function<void()>& body);
    // Runs a command, a click or a player's answer, then brings the menus,
    // the status line and the board up to date.
    void run(const std::function<void()>& body);

    void formClose();
    // A close of the window with a game in progress, once the player has
    // been offered to save it; false to stay.
    bool mayCloseWithGame();
    // "Выход": writes the settings as closing does, then leaves.
    void mnExitClick();

    void setProtocolShown(bool shown);
    // "Подробный протокол": the record marks the current move, shows the
    // game's tags and result, and grows with the window.
    void setFullRecord(bool on);
    void buildWindowActions();
    // Places the board, its coordinate frame, the panel and the status bar
    // for the client area's size and the options in force.
    void layoutClient();
    // Grows or shrinks a window of free size so that the board keeps its
    // side when the things around it change, then places them.
    void fitWindowToBoard();
    void refreshClocks();
    // The first window fits the screen's available area at any scale.
    void fitFirstWindowToScreen();
    // The coordinates frame's width on each side of the board, 0 when off.
    int coordMargin() const;
    // A point of the board or the client area in the board's 64-pixel
    // coordinates.
    std::optional<Square> boardSquare(QObject* watched, QPointF at) const;
    void refreshStatus();
    // While setting up, the title ends in " — расстановка": the board
    // looks like a game and takes no moves.
    void markSetupInTitle();

    StartupData data_;
    Dialogs dialogs_;
    std::unique_ptr<Audio> audio_;
    WindowMenus menus_{*this};
    WindowHost host_{*this};
    WindowSettings settings_{*this};
    Game game_{host_};

    QWidget* client_ = nullptr;
    BoardView* board_ = nullptr;
    std::unique_ptr<ProtocolPanel> protocol_;
    CoordFrame* coordFrame_ = nullptr;
    AnalysisPanel* panel_ = nullptr;  // its own window, shown while it has something
    QLabel* statusLabel_ = nullptr;
    // The players' clocks, beside the board while a time control is on.
    ClockPanel clocks_{*this, game_, [this] { handle([this] { game_.clockTurns().tick(); }); }};
    QElapsedTimer thinkingClock_;

    std::unique_ptr<BoardFrames> frames_;
    // A slow check that restarts the melody when it has run out.
    QTimer melodyTimer_;
    ShowQueue shows_{[this] { host_.shown(); }};
    AnswerInbox answers_{[this](const std::function<void()>& answer) { run(answer); }};

    QAction* fullScreenAction_ = nullptr;
    bool protocolShown_ = false;
    bool fullRecord_ = false;
    QString startFile_;
    bool activated_ = false;
    bool melodyOpened_ = false;
    bool minimized_ = false;
    bool leaving_ = false;  // "Выход" has asked what to do with the game
};

}  // namespace shashki::ui
