#pragma once
// TfrmMain, the game's window: the board, the menu bar, the protocol panel
// right of the board, and the game itself, which it hosts. Every command and
// click returns at once: the computer players think on a thread of their
// own and answer through the event loop, and the game's animations, sounds
// and messages are played back one frame per display tick.

#include <QElapsedTimer>
#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "frm_main/board_view.h"
#include "frm_main/dialogs.h"
#include "frm_main/main_menu.h"
#include "frm_main/menu_table.h"
#include "frm_main/show_queue.h"
#include "frm_main/start_up.h"
#include "game/game.h"
#include "settings/view_options.h"
#include "sound/media_player.h"
#include "sound/sound_table.h"
#include "view/animation.h"
#include "view/idle_frames.h"
#include "view/paced_presenter.h"
#include "view/playback.h"
#include "view/scene.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QStatusBar;

namespace shashki::ui {

class AnalysisPanel;
class CoordFrame;

// Client width with the protocol panel uncovered: the 690-pixel outer width
// less the 6 pixels of border the board-only window has around 512.
inline constexpr int kProtocolClientWidth = 684;
// The smallest board the window can be made to hold.
inline constexpr int kMinimumBoardSide = 128;

// Where a file chooser opens for `initialDir`: made first when saving,
// else the nearest folder that exists.
QString chooserFolder(bool forSaving, const std::string& initialDir);

class TfrmMain : public QMainWindow, private GameHost {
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
    // The idle step: a frame of the scene when it would differ from the one
    // on screen (always while the marker pulses), then the music step.
    void process();
    // Asks for an idle step soon; the idle ticks run only while there is
    // something to draw.
    void requestFrame();
    bool idleTicking() const { return idleTimer_.isActive(); }
    // Nothing waits to be drawn: no idle ticks, no resize to settle.
    bool settled() const { return !idleTimer_.isActive() && !refitTimer_.isActive(); }
    // The about command (also run at activation).
    void mnHelpClick();
    // The game's last moves are still being shown.
    bool showingMoves() const { return !shows_.idle(); }
    // The board aids as the "Вид" and "Начать" items stand now.
    ViewOptions viewOptions() const;
    void applyViewOptions(const ViewOptions& options);
    // The status line's text ("" while it is hidden).
    QString statusText() const;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    struct Audio;

    void buildPanel(QWidget* client);
    // The menu bar's table (items, commands, keys) and the bar made from it.
    std::vector<MenuRow> menuRows();
    void buildMenu();
    void exitAsked();
    // "Анализ позиции": opens or closes the analysis board.
    void toggleAnalysis();
    // "Разбор партии": every position of the game searched to this depth.
    void startReview();
    static constexpr int kReviewDepth = 12;
    void musicClicked();
    void setNotation(bool standard);
    // The editor's items follow whether it is open.
    void syncSetupItems();
    // A press on the protocol list: the line under it, if any.
    void memoListPressed(const QPoint& at);
    Dialogs platformDialogs();

    view::IdleView idleView() const;
    // Opens the melody's file once, when the music is first wanted.
    void openMelody();
    void idleTick();
    // Gives the scene the square size the board shows now (drawing its
    // pictures for it the first time), before a frame is composed.
    void fitScene();
    void turnScene();

    // Runs a command or a click, unless a box is open.
    void handle(const std::function<void()>& body);
    // Runs a command, a click or a player's answer, then brings the menus,
    // the status line and the board up to date.
    void run(const std::function<void()>& body);

    // Frames of the game's animations, in their turn, on the board turned
    // as it is now.
    void queueFrames(view::Frames frames);
    // Everything queued has been shown.
    void shown();
    void showProtocol(const ProtocolView& view);
    void formClose();
    // "Выход": writes the settings as closing does, then leaves.
    void mnExitClick();

    void setVariant(bool standard);
    void setRules(RuleSet rules);
    void setProtocolShown(bool shown);
    void buildWindowActions();
    // Places the board, its coordinate frame, the panel and the status bar
    // for the client area's size and the options in force.
    void layoutClient();
    // Grows or shrinks a window of free size so that the board keeps its
    // side when the things around it change, then places them.
    void fitWindowToBoard();
    // The first window fits the screen's available area at any scale.
    void fitFirstWindowToScreen();
    // The coordinates frame's width on each side of the board, 0 when off.
    int coordMargin() const;
    void arrangeCounters(int shift, int down);
    // A point of the board or the client area in the board's 64-pixel
    // coordinates.
    std::optional<Square> boardSquare(QObject* watched, QPointF at) const;
    void refreshStatus();
    void refreshPlayerItems();
    // The commands that only make sense at some moments, enabled then.
    void refreshCommandItems();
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
    bool askYesNo(const std::string& text, const std::string& caption) override;
    std::optional<std::string> chooseGameFile(bool forSaving,
                                              const std::string& initialDir) override;
    void protocolChanged(const ProtocolView& view) override;
    std::optional<std::string> choosePdnFile(bool forSaving,
                                             const std::string& initialDir) override;
    std::optional<int> chooseGame(const std::vector<std::string>& descriptions) override;
    void setClipboardText(const std::string& text) override;
    std::string clipboardText() override;
    void variantChanged(int gameType) override;
    void post(std::function<void()> task) override;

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
    CoordFrame* coordFrame_ = nullptr;
    AnalysisPanel* panel_ = nullptr;  // its own window, shown while it has something
    // The protocol panel's widgets where they stand beside a board without
    // a frame.
    QLabel* statusLabel_ = nullptr;
    QElapsedTimer thinkingClock_;

    view::SteadyFrameClock clock_;
    std::unique_ptr<WindowPresenter> presenter_;
    std::unique_ptr<view::PacedPresenter> paced_;
    // Display-rate ticks while something changes, and a slow check that
    // restarts the melody when it has run out.
    QTimer idleTimer_;
    QTimer melodyTimer_;
    ShowQueue shows_{[this] { shown(); }};
    AnswerInbox answers_{[this](const std::function<void()>& answer) { run(answer); }};
    view::IdleFrames idleFrames_;
    // The scene's pictures at other square sizes. A resize settles for a
    // moment before they are drawn; meanwhile the last frame is scaled.
    std::unique_ptr<view::ArtSource> art_;
    std::unique_ptr<view::SceneSizer> sizer_;
    QTimer refitTimer_;
    int wantedCell_ = 0;

    QAction* fullScreenAction_ = nullptr;
    bool protocolShown_ = false;
    QString startFile_;
    bool activated_ = false;
    bool melodyOpened_ = false;
    bool minimized_ = false;
    bool resultShown_ = false;           // the end-of-game fade is on the board
    bool navigationInAnalysis_ = false;  // the "Ходы" items follow a variation
};

}  // namespace shashki::ui
