#pragma once
// TfrmMain, the game's window: the board, the menu bar, the protocol panel
// right of the board, and the game itself, which it hosts. Every command and
// click runs to its end inside its handler, as the game logic expects; the
// frames drawn meanwhile keep the window alive (see WindowPresenter).

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "frm_main/board_view.h"
#include "frm_main/main_menu.h"
#include "frm_main/start_up.h"
#include "game/game.h"
#include "sound/media_player.h"
#include "sound/sound_table.h"
#include "view/paced_presenter.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace shashki::ui {

// Everything the window asks of the person or of the desktop; the window
// fills in the real dialogs, tests put their own answers in.
struct Dialogs {
    std::function<void(const QString& text, const QString& caption)> message;
    // A saved-game file ("*.dv", default suffix "dv") in initialDir, which
    // exists by the time this is called; nothing when cancelled.
    std::function<std::optional<QString>(bool forSaving, const QString& initialDir)> chooseGameFile;
    std::function<QString(const QString& caption, const QString& prompt, const QString& text)> inputBox;
    // "Выход": leave the event loop without closing the window.
    std::function<void()> terminate;
};

// The sound devices; null members mean SDL_mixer's real ones.
struct SoundDevices {
    EffectPlayer* effects = nullptr;
    MusicBackend* music = nullptr;
};

// Client width with the protocol panel uncovered: the 690-pixel outer width
// less the 6 pixels of border the board-only window has around 512.
inline constexpr int kProtocolClientWidth = 684;

class TfrmMain : public QMainWindow, private GameHost {
public:
    explicit TfrmMain(StartupData data, SoundDevices devices = {});
    ~TfrmMain() override;

    Game& game() { return game_; }
    Dialogs& dialogs() { return dialogs_; }
    BoardView& boardView() { return *board_; }
    MediaPlayer& melody();
    CSound& sounds();
    const std::string& workDir() const { return game_.workDir; }

    // The first activation: settings, options and the first game. Runs
    // once; later calls do nothing.
    void formActivate();
    // The idle redraw: a frame of the scene, then the music step.
    void process();
    // The about command (also run at activation).
    void mnHelpClick();
    bool busy() const { return busy_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Audio;

    void buildPanel(QWidget* client);
    void buildMenu();
    void connectMenu();
    Dialogs platformDialogs();

    // Runs a command or click to its end; clicks and keys wait meanwhile.
    void handle(const std::function<void()>& body);
    // Lets non-input events through during a handler (see WindowPresenter).
    void keepAlive();
    void formClose();

    void setVariant(bool standard);
    void setProtocolShown(bool shown);
    void checkLevelItem(int level);
    void checkMasterItem(int seconds);
    void checkAnimItem(int index);
    int checkedAnimIndex() const;
    bool musicChecked() const;

    // GameHost
    void redraw() override;
    void animateHop(const CMove& hop, const Board& board, int step) override;
    void animateHopBack(const CMove& hop, const Board& board, int step) override;
    void thinkSlideIn() override;
    void thinkSlideOut() override;
    void showProgress(int32_t nodeCount) override;
    void fadeResult(ResultPicture picture, int animStep) override;
    void playSound(int id) override;
    void stopMelody() override;
    void loopMelody() override;
    void showMessage(const std::string& text, const std::string& caption) override;
    std::optional<std::string> chooseGameFile(bool forSaving, const std::string& initialDir) override;
    void protocolChanged(const ProtocolView& view) override;

    StartupData data_;
    Dialogs dialogs_;
    std::unique_ptr<Audio> audio_;
    MainMenuItems menu_;
    Game game_;

    QWidget* client_ = nullptr;
    BoardView* board_ = nullptr;
    QLabel* lblMoveLabel_ = nullptr;
    QLabel* lblMoveCurr_ = nullptr;
    QLabel* lblMoveLabel2_ = nullptr;
    QLabel* lblMoveMax_ = nullptr;
    QLabel* lblPos_ = nullptr;
    QPlainTextEdit* memoList_ = nullptr;

    view::SteadyFrameClock clock_;
    std::unique_ptr<WindowPresenter> presenter_;
    std::unique_ptr<view::PacedPresenter> paced_;
    QTimer idleTimer_;

    bool activated_ = false;
    bool busy_ = false;          // a handler is running
    bool aboutOpen_ = false;     // the about box is up: the board may idle
    bool closeRequested_ = false;
    bool minimized_ = false;
};

}  // namespace shashki::ui
