#include "frm_main/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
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

TfrmMain::TfrmMain(StartupData data, SoundDevices devices) : data_(std::move(data)), game_(*this) {
    dialogs_ = platformDialogs();
    setWindowIcon(data_.icon);
    setWindowTitle(QString::fromStdString(game_.caption()));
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
    buildPanel(client_);
    panel_ = new AnalysisPanel(
        game_, [this](const std::function<void()>& command) { handle(command); }, this);
    setCentralWidget(client_);
    buildMenu();
    buildWindowActions();
    board_->installEventFilter(this);
    client_->installEventFilter(this);
    memoList_->viewport()->installEventFilter(this);
    // The window opens with the board at its 512 pixels and may then be
    // sized freely down to a small board.
    client_->setMinimumSize(kDefaultBoardSide, kDefaultBoardSide);
    adjustSize();
    client_->setMinimumSize(kMinimumBoardSide, kMinimumBoardSide);
    layoutClient();

    data_.scene->pointer = board_;
    // Only the scene draws into its back buffer, and everything it draws it
    // presents: the idle frames may redraw just what changed.
    data_.scene->patchIdleFrames = true;
    presenter_ = std::make_unique<WindowPresenter>(*board_);
    paced_ = std::make_unique<view::PacedPresenter>(*presenter_, clock_);
    VRG::setPresenter(paced_.get());

    audio_ = std::make_unique<Audio>(
        devices, data_.dataDir, [this](const std::string& text, const std::string& caption) {
            dialogs_.message(QString::fromStdString(text), QString::fromStdString(caption));
        });
    registerGameSounds(audio_->sounds, data_.dataDir);

    Board start{};
    setStartPosition(start);
    game_.setBoard(start);

    // The idle redraw at the display's pace, on demand; the melody check a
    // few times a second whatever is drawn. Both start with the activation.
    idleTimer_.setInterval(std::chrono::milliseconds(16));
    idleTimer_.setTimerType(Qt::PreciseTimer);
    connect(&idleTimer_, &QTimer::timeout, this, [this] { idleTick(); });
    art_ = std::make_unique<artgen::GeneratedArt>(data_.dataDir);
    sizer_ = std::make_unique<view::SceneSizer>(art_.get());
    refitTimer_.setSingleShot(true);
    refitTimer_.setInterval(std::chrono::milliseconds(120));
    connect(&refitTimer_, &QTimer::timeout, this, [this] {
        const int cell = board_->wantedFramePixels() / 8;
        if (cell == wantedCell_) return;
        wantedCell_ = cell;
        idleFrames_.invalidate();
        requestFrame();
    });
    melodyTimer_.setInterval(std::chrono::milliseconds(250));
    connect(&melodyTimer_, &QTimer::timeout, this, [this] { loopMelody(); });
}

TfrmMain::~TfrmMain() {
    idleTimer_.stop();
    melodyTimer_.stop();
    if (VRG::presenter() == paced_.get()) VRG::setPresenter(nullptr);
    data_.scene->pointer = nullptr;
}

MediaPlayer& TfrmMain::melody() { return audio_->player; }
CSound& TfrmMain::sounds() { return audio_->sounds; }

void TfrmMain::buildPanel(QWidget* client) {
    auto label = [client](const char* name, const QString& text, int left, int top, int cell) {
        auto* l = new QLabel(text, client);
        l->setObjectName(name);
        l->setFont(fontForCell(kFormFontFamily, cell));
        l->move(left, top);
        l->adjustSize();
        return l;
    };
    lblMoveLabel_ = label("lblMoveLabel", "Ход:", 521, 40, 21);
    lblMoveCurr_ = label("lblMoveCurr", "0", 592, 40, 21);
    lblMoveLabel2_ = label("lblMoveLabel2", "из", 616, 40, 21);
    lblMoveMax_ = label("lblMoveMax", "0", 656, 40, 21);
    lblPos_ = label("lblPos", "", 520, 16, 28);
    lblPos_->setFixedWidth(120);
    // The square's name in the desktop background colour of the classic
    // desktop, a muted blue.
    QPalette posColours = lblPos_->palette();
    posColours.setColor(QPalette::WindowText, QColor(0x3a, 0x6e, 0xa5));
    lblPos_->setPalette(posColours);

    memoList_ = new QPlainTextEdit(client);
    memoList_->setObjectName("memoList");
    memoList_->setGeometry(520, 80, 153, 425);
    memoList_->setReadOnly(true);
    memoList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoList_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont memoFont = fontForCell(kMemoFontFamily, 13);
    memoFont.setItalic(true);
    memoList_->setFont(memoFont);
    QPalette memoColours = memoList_->palette();
    memoColours.setColor(QPalette::Base, Qt::white);
    memoColours.setColor(QPalette::Text, QColor(0, 0, 128));
    memoList_->setPalette(memoColours);
}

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
        refreshPlayerItems();
        refreshCommandItems();
        syncSetupItems();
        refreshStatus();
        panel_->refresh();
    } catch (const std::exception& e) {
        dialogs_.message(QString::fromUtf8(e.what()), windowTitle());
    }
    shows_.start();
    // Whatever the handler changed is drawn by the next idle step.
    requestFrame();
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
        requestFrame();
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
    if (watched == memoList_->viewport() && event->type() == QEvent::MouseButtonPress) {
        memoListPressed(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    }
    if (watched != board_ && watched != client_) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // A click made while the last moves are still being shown is aimed
            // at a board the player does not see yet: it is dropped.
            if (!shows_.idle()) return true;
            // Every button acts alike, and the second press of a double click
            // is a click like the first.
            const std::optional<Square> square =
                boardSquare(watched, static_cast<QMouseEvent*>(event)->position());
            handle([this, square] { game_.clickSquare(square); });
            return true;
        }
        case QEvent::MouseMove: {
            board_->pointerMoved(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            const std::optional<Square> square =
                boardSquare(watched, static_cast<QMouseEvent*>(event)->position());
            lblPos_->setText(QString::fromStdString(squareCaption(square)));
            requestFrame();
            return true;
        }
        case QEvent::Resize:
            if (watched == client_) layoutClient();
            if (watched == board_) {
                idleFrames_.invalidate();
                requestFrame();
                refitTimer_.start();
            }
            return QMainWindow::eventFilter(watched, event);
        case QEvent::Enter:
        case QEvent::Leave:
            // Where to, a leave does not say: into the space beside the board or
            // out of the window. One question settles it.
            board_->pointerMoved(QCursor::pos());
            requestFrame();
            return QMainWindow::eventFilter(watched, event);
        default:
            return QMainWindow::eventFilter(watched, event);
    }
}

view::IdleView TfrmMain::idleView() const {
    const Select& s = game_.shownSelection();
    return view::IdleView{game_.shownBoard(),
                          s.hasSelection,
                          s.inputEnabled,
                          s.col,
                          s.row,
                          view::pointerOnBoard(*data_.scene),
                          game_.overlay()};
}

void TfrmMain::process() {
    const view::IdleView now = idleView();
    if (idleFrames_.needed(now, board_->framesShown())) {
        redraw();
        idleFrames_.drawn(now, board_->framesShown());
    }
    loopMelody();
}

void TfrmMain::requestFrame() {
    // Restarting a running timer would put the tick off for as long as the
    // pointer keeps moving.
    if (activated_ && !idleTimer_.isActive()) idleTimer_.start();
}

void TfrmMain::fitScene() {
    if (wantedCell_ == 0) wantedCell_ = board_->wantedFramePixels() / 8;
    try {
        sizer_->fit(*data_.scene, wantedCell_);
    } catch (const std::exception&) {
        // Pictures that cannot be drawn at this size: the board stays at the
        // size it has, scaled to the window.
        wantedCell_ = data_.scene->geometry.cell();
    }
    turnScene();
}

void TfrmMain::turnScene() {
    // The scene draws the game's own squares; its geometry alone places
    // them on a board drawn turned.
    view::Scene& scene = *data_.scene;
    scene.geometry = scene.geometry.turnedTo(game_.boardTurned());
}

void TfrmMain::openMelody() {
    if (melodyOpened_) return;
    melodyOpened_ = true;
    audio_->player.Open();
}

void TfrmMain::idleTick() {
    // While the playback shows the game's last moves it owns the board.
    if (!shows_.idle()) return;
    if (game_.masterMovePending()) {
        // The Master's counter of positions searched moves on by itself,
        // like the pulsing marker: every tick draws.
        redraw();
        loopMelody();
    } else {
        process();
    }
    // Only the pulsing marker and the Master's thinking need the next tick;
    // anything else that changes asks for one itself.
    if (!view::markerPulses(idleView()) && !game_.masterMovePending()) idleTimer_.stop();
}

void TfrmMain::formActivate() {
    if (activated_) return;
    activated_ = true;
    {
        idleTimer_.start();
        melodyTimer_.start();
        process();
        const UserFolders folders = userFolders(QDir::currentPath());
        game_.workDir = folders.settingsDir.toStdString();
        game_.gamesDir = folders.gamesDir.toStdString();
        const StartSettings settings = readSettings(game_.workDir);
        menu_.mnSoundMidi->setChecked(settings.midi != 0);
        menu_.mnSoundWav->setChecked(settings.wav != 0);
        game_.showFinal = settings.final;
        game_.showBrain = settings.brain;
        game_.searchDepth = settings.level;
        audio_->sounds.enabled = menu_.mnSoundWav->isChecked();
        if (settings.about != 0) mnHelpClick();
        redraw();
        setVariant(settings.type == 1);
        setRules(ruleSetOfNumber(settings.rules).value_or(RuleSet::House));
        checkLevelItem(game_.searchDepth);
        if (settings.master != 0) {
            game_.masterSeconds = settings.master;
            checkMasterItem(settings.master);
        }
        checkAnimItem(settings.anim);
        game_.animStep = animSteps[settings.anim];
        setNotation(settings.notation == 1);
        const ViewOptions view = readViewOptions(game_.workDir);
        applyViewOptions(view);
        if (view.color != 0)
            game_.newGameAs(SIDE_UPPER);
        else
            game_.newGameHumanFirst();
        refreshPlayerItems();
        game_.refreshProtocol();
        // With the melody off the audio device stays closed until a sound
        // is wanted: the melody opens when it is first switched on.
        if (musicChecked()) openMelody();
        process();
        if (!startFile_.isEmpty()) {
            game_.files().loadGame(startFile_.toStdString());
            process();
        }
    }
    shows_.start();
    requestFrame();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Nothing runs long on this thread, so a close is carried out at once:
    // what was still to be shown is dropped, and a player still thinking is
    // stopped when the game goes with the window.
    formClose();
    idleTimer_.stop();
    melodyTimer_.stop();
    shows_.clear();
    event->accept();
}

void TfrmMain::mnExitClick() {
    // Leaving by the menu keeps the options exactly as closing the window.
    formClose();
    dialogs_.terminate();
}

void TfrmMain::formClose() {
    if (!activated_) return;
    // The configuration folder may not exist before the first close.
    QDir().mkpath(QString::fromStdString(game_.workDir));
    const ClosingOptions options{
        musicChecked(),   menu_.mnSoundWav->isChecked(), checkedAnimIndex(), game_.searchDepth,
        game_.gameType(), ruleSetNumber(game_.rules()),  game_.notation,     game_.masterSeconds};
    // The view options' keys live in the same file; a failure to write them
    // is told like one of the settings.
    writeClosingFiles(game_.workDir, options, viewOptions(),
                      [this](const std::string& text, const std::string& caption) {
                          dialogs_.message(QString::fromStdString(text),
                                           QString::fromStdString(caption));
                      });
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

void TfrmMain::setProtocolShown(bool shown) {
    protocolShown_ = shown;
    fitWindowToBoard();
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
    return menu_.mnCoords && menu_.mnCoords->isChecked() ? coordFrame_->margin() : 0;
}

void TfrmMain::fitWindowToBoard() {
    const int margin = coordMargin();
    const int panel = protocolShown_ ? kProtocolPanelWidth : 0;
    client_->setMinimumSize(kMinimumBoardSide + 2 * margin + panel, kMinimumBoardSide + 2 * margin);
    // A window of free size grows or shrinks by what was put round the
    // board (panel, coordinates, status line), keeping the board as it is;
    // a maximised or full-screen one gives the board what is left.
    if (!isMaximized() && !isFullScreen()) {
        const int side = board_->width();
        if (layout()) layout()->activate();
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
    const ClientPlaces places = placeClient(client_->size(), protocolShown_);
    // The coordinates frame takes the square placed for the board, and the
    // board sits inside it.
    coordFrame_->setGeometry(places.board);
    board_->setGeometry(places.board.adjusted(margin, margin, -margin, -margin));
    // The panel's widgets keep their places relative to its left edge and
    // the top of the board.
    const int shift = places.panelLeft - kDefaultBoardSide;
    lblPos_->move(520 + shift, 16 + margin);
    memoList_->setGeometry(520 + shift, 80 + margin, 153,
                           std::max(40, places.panelHeight - 87 - 2 * margin));
    arrangeCounters(shift, margin);
}

void TfrmMain::arrangeCounters(int shift, int down) {
    arrangeLine(
        {{lblMoveLabel_, 521}, {lblMoveCurr_, 592}, {lblMoveLabel2_, 616}, {lblMoveMax_, 656}},
        40 + down, shift);
}

}  // namespace shashki::ui
