#include "frm_main/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <exception>

#include "artgen/scene_art.h"
#include "frm_main/analysis_panel.h"
#include "frm_main/client_layout.h"
#include "frm_main/coord_frame.h"
#include "frm_main/look.h"
#include "frm_main/start_up.h"
#include "frm_main/user_folders.h"
#include "settings/settings.h"
#include "sound/sdl_audio.h"
#include "view/scene.h"

namespace shashki::ui {

// The sound devices and the two players on them, in the order they have to
// be made and unmade.
struct TfrmMain::Audio {
    Audio(const SoundDevices& devices, const std::string& dataDir, MessageFn tell)
        : effects(devices.effects ? *devices.effects : sdlEffects),
          music(devices.music ? *devices.music : sdlMusic),
          sounds(effects, std::move(tell)),
          player(music, dataDir + "/melody.MID") {}

    SdlAudio device;
    SdlEffectPlayer sdlEffects{device};
    SdlMusic sdlMusic{device};
    EffectPlayer& effects;
    MusicBackend& music;
    CSound sounds;
    MediaPlayer player;
};

TfrmMain::TfrmMain(StartupData data, SoundDevices devices) : data_(std::move(data)) {
    dialogs_ = platformDialogs();
    setWindowIcon(data_.icon);
    refreshTitle();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);

    client_ = new QWidget(this);
    client_->setMouseTracking(true);
    client_->setAutoFillBackground(true);
    // Coordinates need this much frame around the board.
    constexpr int kCoordMargin = 20;
    coordFrame_ = new CoordFrame(client_, view::kBoardPixels, kCoordMargin);
    coordFrame_->hide();
    board_ = new BoardView(client_);
    board_->move(0, 0);
    protocol_ = std::make_unique<ProtocolPanel>(client_);
    panel_ = new AnalysisPanel(
        game_, [this](const std::function<void()>& command) { handle(command); }, this);
    setCentralWidget(client_);
    menus_.build();
    buildWindowActions();
    board_->installEventFilter(this);
    client_->installEventFilter(this);
    protocol_->listViewport()->installEventFilter(this);
    // The window opens with the board at its 512 pixels and may then be
    // sized freely down to a small board.
    client_->setMinimumSize(kDefaultBoardSide, kDefaultBoardSide);
    adjustSize();
    client_->setMinimumSize(kMinimumBoardSide, kMinimumBoardSide);
    layoutClient();

    data_.scene->pointer = board_;
    // Only the scene draws into its back buffer: the idle frames may redraw
    // just what changed.
    data_.scene->patchIdleFrames = true;
    frames_ = std::make_unique<BoardFrames>(*this, *board_, data_.dataDir);

    audio_ = std::make_unique<Audio>(
        devices, data_.dataDir, [this](const std::string& text, const std::string& caption) {
            dialogs_.message(QString::fromStdString(text), QString::fromStdString(caption));
        });
    registerGameSounds(audio_->sounds, data_.dataDir);

    Board start{};
    setStartPosition(start);
    game_.setBoard(start);

    // The melody check a few times a second whatever is drawn; it starts
    // with the activation.
    melodyTimer_.setInterval(std::chrono::milliseconds(250));
    connect(&melodyTimer_, &QTimer::timeout, this, [this] { host_.loopMelody(); });
}

TfrmMain::~TfrmMain() {
    melodyTimer_.stop();
    frames_.reset();
    data_.scene->pointer = nullptr;
}

MediaPlayer& TfrmMain::melody() { return audio_->player; }
CSound& TfrmMain::sounds() { return audio_->sounds; }

void TfrmMain::handle(const std::function<void()>& body) {
    // A command that reaches the window through an open box (its keys go
    // to the window's shortcuts) waits for the box: it is dropped.
    if (QApplication::activeModalWidget()) return;
    run(body);
}

void TfrmMain::run(const std::function<void()>& body) {
    // Every command and click returns at once: a computer player thinks on
    // its own thread and answers through post(), and what the game shows
    // meanwhile waits in the playback for the display ticks.
    try {
        body();
        menus_.refreshPlayerItems();
        menus_.refreshCommandItems();
        menus_.syncSetupItems();
        refreshStatus();
        panel_->refresh();
        refreshClocks();
    } catch (const std::exception& e) {
        dialogs_.message(errorTextForPlayer(e), windowTitle());
    }
    shows_.start();
    // Whatever the handler changed is drawn by the next idle step.
    frames_->request();
}

bool TfrmMain::event(QEvent* event) {
    // The activation runs once the window is up and the event loop turns,
    // never inside the show itself: it may open the modal about box.
    // Before then the first showing fits the window to the screen it is on.
    if (event->type() == QEvent::Show && !activated_) fitFirstWindowToScreen();
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) && !activated_)
        QTimer::singleShot(0, this, [this] { formActivate(); });
    // The drawn pointer shows only while the window is the active one.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        frames_->request();
    return QMainWindow::event(event);
}

std::optional<Square> TfrmMain::boardSquare(QObject* watched, QPointF at) const {
    // Clicks beside the board arrive on the client area; both map through
    // the board's own geometry, turned as the board is drawn.
    if (watched == client_) at = QPointF(board_->mapFrom(client_, at.toPoint()));
    const view::Point onBoard = board_->toBoard(at);
    return view::BoardGeometry(view::BoardGeometry::kClassicCell, game_.boardTurned())
        .squareAt(onBoard.x, onBoard.y);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == protocol_->listViewport() && event->type() == QEvent::MouseButtonPress) {
        const auto line = protocol_->lineAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (line) handle([this, line] { game_.goToLine(*line); });
        return true;
    }
    if (watched != board_ && watched != client_) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A click made while the last moves are still being shown is aimed
            // at a board the player does not see yet: it is dropped.
            if (!shows_.idle()) return true;
            // Every button acts alike (but the right one empties a square
            // while setting up), and the second press of a double click is a
            // click like the first.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const std::optional<Square> square = boardSquare(watched, mouse->position());
            if (mouse->button() == Qt::RightButton)
                handle([this, square] { game_.rightClickSquare(square); });
            else
                handle([this, square] { game_.clickSquare(square); });
            return true;
        }
        case QEvent::MouseMove: {
            board_->pointerMoved(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            const std::optional<Square> square =
                boardSquare(watched, static_cast<QMouseEvent*>(event)->position());
            protocol_->showSquare(QString::fromStdString(squareCaption(square)));
            frames_->request();
            return true;
        }
        case QEvent::Resize:
            if (watched == client_) layoutClient();
            if (watched == board_) frames_->boardResized();
            return QMainWindow::eventFilter(watched, event);
        case QEvent::Enter:
        case QEvent::Leave:
            // Where to, a leave does not say: into the space beside the board or
            // out of the window. One question settles it.
            board_->pointerMoved(QCursor::pos());
            frames_->request();
            return QMainWindow::eventFilter(watched, event);
        default:
            return QMainWindow::eventFilter(watched, event);
    }
}

void TfrmMain::openMelody() {
    if (melodyOpened_) return;
    melodyOpened_ = true;
    audio_->player.Open();
}

void TfrmMain::formActivate() {
    if (activated_) return;
    activated_ = true;
    {
        frames_->start();
        melodyTimer_.start();
        process();
        settings_.load();
        menus_.refreshPlayerItems();
        game_.refreshProtocol();
        refreshClocks();
        // With the melody off the audio device stays closed until a sound
        // is wanted: the melody opens when it is first switched on.
        if (menus_.musicChecked()) openMelody();
        process();
        if (!startFile_.isEmpty()) {
            game_.files().loadGame(startFile_.toStdString());
            process();
        }
    }
    shows_.start();
    frames_->request();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // With «Предлагать сохранить партию при выходе» the player may save the
    // game first, or stay.
    if (activated_ && menus_.items().mnOfferSave->isChecked() && !mayCloseWithGame()) {
        event->ignore();
        return;
    }
    // Nothing runs long on this thread, so a close is carried out at once:
    // what was still to be shown is dropped, and a player still thinking is
    // stopped when the game goes with the window.
    formClose();
    frames_->stop();
    melodyTimer_.stop();
    shows_.clear();
    event->accept();
}

void TfrmMain::mnExitClick() {
    // Leaving by the menu keeps the options exactly as closing the window.
    leaving_ = true;
    formClose();
    dialogs_.terminate();
}

void TfrmMain::formClose() {
    if (activated_) settings_.save();
}

void TfrmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        // Minimising pauses a playing melody, restoring lets it go on.
        const bool minimized = isMinimized();
        if (minimized != minimized_) {
            minimized_ = minimized;
            appPauseMelody(audio_->player);
        }
    }
    QMainWindow::changeEvent(event);
}

bool TfrmMain::mayCloseWithGame() {
    // "Выход" has asked already; a box open over the window keeps it open.
    if (leaving_) return true;
    if (QApplication::activeModalWidget()) return false;
    bool leave = false;
    run([this, &leave] { leave = game_.files().offerSaveBeforeLeaving(); });
    return leave;
}

void TfrmMain::refreshTitle() {
    // The variant's name, and the saved game the board shows once there is
    // one: «Шашки — 2026-12-18 Мастер.dv».
    QString title = QString::fromStdString(game_.caption());
    const std::string& file = game_.files().currentFile();
    if (!file.empty())
        title += QString::fromUtf8(" — ") + QFileInfo(QString::fromStdString(file)).fileName();
    setWindowTitle(title);
}

void TfrmMain::setProtocolShown(bool shown) {
    protocolShown_ = shown;
    fitWindowToBoard();
}

void TfrmMain::setFullRecord(bool on) {
    if (fullRecord_ == on) return;
    fullRecord_ = on;
    protocol_->setFull(on);
    layoutClient();
}

void TfrmMain::fitFirstWindowToScreen() {
    const QScreen* where = screen();
    if (!where) return;
    // At a large scale factor the 512-pixel board can make the window taller
    // than the screen; then the board shrinks until the window fits. The
    // frame the window manager adds is not known before the window shows,
    // so room is left for a usual title bar.
    constexpr int kTitleBarRoom = 40;
    const QSize available = where->availableGeometry().size() - QSize(0, kTitleBarRoom);
    const int side = boardSideToFit(kDefaultBoardSide, size(), available, kMinimumBoardSide);
    if (side == kDefaultBoardSide) return;
    resize(size() - QSize(kDefaultBoardSide - side, kDefaultBoardSide - side));
    // The client area takes its new size now, so that the board is placed
    // in it before anything asks the board's side.
    if (layout()) layout()->activate();
    layoutClient();
}

int TfrmMain::coordMargin() const {
    return menus_.items().mnCoords && menus_.items().mnCoords->isChecked() ? coordFrame_->margin()
                                                                           : 0;
}

void TfrmMain::refreshClocks() {
    // The clocks' bar comes and goes beside the board: a window of free
    // size widens or narrows by it, so the board keeps its side.
    const int grow = clocks_.refresh();
    if (grow != 0 && !isMaximized() && !isFullScreen()) resize(width() + grow, height());
}

void TfrmMain::fitWindowToBoard() {
    const int margin = coordMargin();
    const int minimumPanel = protocolShown_ ? kProtocolPanelWidth : 0;
    client_->setMinimumSize(kMinimumBoardSide + 2 * margin + minimumPanel,
                            kMinimumBoardSide + 2 * margin);
    // A window of free size grows or shrinks by what was put round the
    // board (panel, coordinates, status line), keeping the board as it is;
    // a maximised or full-screen one gives the board what is left.
    if (!isMaximized() && !isFullScreen()) {
        const int side = board_->width();
        if (layout()) layout()->activate();
        const int panel = protocolShown_ ? protocolPanelWidth(side + 2 * margin, fullRecord_) : 0;
        const QSize wanted(side + 2 * margin + panel, side + 2 * margin);
        if (client_->size() != wanted) resize(size() + wanted - client_->size());
    }
    layoutClient();
}

void TfrmMain::buildWindowActions() {
    // Full screen on F11 and back; an action of the window itself, so it
    // works whatever the menus hold.
    fullScreenAction_ = new QAction("Во весь &экран", this);
    fullScreenAction_->setObjectName("mnFullScreen");
    fullScreenAction_->setShortcut(QKeySequence(Qt::Key_F11));
    fullScreenAction_->setCheckable(true);
    addAction(fullScreenAction_);
    connect(fullScreenAction_, &QAction::triggered, this, [this](bool on) {
        if (on)
            setWindowState(windowState() | Qt::WindowFullScreen);
        else
            setWindowState(windowState() & ~Qt::WindowFullScreen);
    });
}

void TfrmMain::layoutClient() {
    const int margin = coordMargin();
    coordFrame_->setVisible(margin > 0);
    const ClientPlaces places = placeClient(client_->size(), protocolShown_, fullRecord_);
    // The coordinates frame takes the square placed for the board, and the
    // board sits inside it.
    coordFrame_->setGeometry(places.board);
    board_->setGeometry(places.board.adjusted(margin, margin, -margin, -margin));
    // The panel's widgets keep their places relative to its left edge and
    // the top of the board.
    protocol_->place(places.panelLeft - kDefaultBoardSide, margin, places.panelHeight,
                     places.panelWidth);
}

}  // namespace shashki::ui
