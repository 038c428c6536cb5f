#include "frm_main/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QWindowStateChangeEvent>
#include <exception>

#include "frm_main/coord_frame.h"
#include "frm_main/look.h"
#include "frm_main/user_folders.h"
#include "settings/settings.h"
#include "sound/sdl_audio.h"
#include "view/scene.h"

namespace shashki::ui {

namespace {

// Thrown out of a frame when the window was asked to close in the middle
// of a handler: it unwinds the search or animation back to handle().
struct WindowClosing {};

}  // namespace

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
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    client_ = new QWidget(this);
    client_->setFixedSize(view::kBoardPixels, view::kBoardPixels);
    client_->setMouseTracking(true);
    client_->setAutoFillBackground(true);
    // Coordinates need this much frame around the board.
    constexpr int kCoordMargin = 20;
    coordFrame_ = new CoordFrame(client_, view::kBoardPixels, kCoordMargin);
    coordFrame_->hide();
    board_ = new BoardView(client_);
    board_->move(0, 0);
    buildPanel(client_);
    setCentralWidget(client_);
    buildMenu();
    connectMenu();
    connectViewMenu();
    addKeyboardAccess();
    // The window follows the client area: fixed, not resizable.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    board_->installEventFilter(this);
    client_->installEventFilter(this);

    data_.scene->pointer = board_;
    presenter_ = std::make_unique<WindowPresenter>(*board_, [this] { keepAlive(); });
    paced_ = std::make_unique<view::PacedPresenter>(*presenter_, clock_);
    VRG::setPresenter(paced_.get());

    audio_ = std::make_unique<Audio>(devices, data_.dataDir, [this](const std::string& text, const std::string& caption) {
        dialogs_.message(QString::fromStdString(text), QString::fromStdString(caption));
    });
    registerGameSounds(audio_->sounds, data_.dataDir);

    Board start{};
    setStartPosition(start);
    game_.setBoard(start);

    // The idle redraw at the display's pace; installed by the activation.
    idleTimer_.setInterval(std::chrono::milliseconds(16));
    idleTimer_.setTimerType(Qt::PreciseTimer);
    connect(&idleTimer_, &QTimer::timeout, this, [this] {
        // The Master thinks on its own thread; once it is done, its move
        // (or the hint) is taken up like any other command.
        if (!busy_ && (game_.masterMovePending() || game_.hintThinking()))
            handle([this] { game_.thinkingTick(); });
        if (!busy_ || aboutOpen_) process();
    });
}

TfrmMain::~TfrmMain() {
    idleTimer_.stop();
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
    for (QLabel* counter : {lblMoveCurr_, lblMoveMax_}) counter->setFixedWidth(24);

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
    for (QWidget* w : std::initializer_list<QWidget*>{lblMoveLabel_, lblMoveCurr_, lblMoveLabel2_, lblMoveMax_,
                                                      lblPos_, memoList_})
        panelPlaces_.emplace_back(w, w->pos());
}

void TfrmMain::handle(const std::function<void()>& body) {
    // Input waits while a handler runs, so this is only reached from a
    // dialog's own event loop inside a handler; such input is dropped.
    if (busy_) return;
    busy_ = true;
    try {
        body();
        refreshPlayerItems();
        refreshStatus();
    } catch (const WindowClosing&) {
        // The close request is carried out below.
    } catch (const std::exception& e) {
        busy_ = false;
        dialogs_.message(QString::fromUtf8(e.what()), windowTitle());
    }
    busy_ = false;
    // Clicks on the board that waited in the queue while the handler ran
    // were aimed at a position the player no longer sees: drop them before
    // anything else is handled. Other input (menus, keys) goes on as usual.
    const bool wasDropping = droppingClicks_;
    droppingClicks_ = true;
    QCoreApplication::processEvents();
    droppingClicks_ = wasDropping;
    if (closeRequested_) close();
}

void TfrmMain::keepAlive() {
    if (!busy_ || aboutOpen_) return;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (closeRequested_) throw WindowClosing{};
}

bool TfrmMain::event(QEvent* event) {
    // The activation runs once the window is up and the event loop turns,
    // never inside the show itself: it may open the modal about box.
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) && !activated_)
        QTimer::singleShot(0, this, [this] { formActivate(); });
    return QMainWindow::event(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched != board_ && watched != client_) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        if (droppingClicks_) return true;
        // Every button acts alike, and the second press of a double click
        // is a click like the first.
        QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        // Beside the board the point is taken from the board's corner.
        if (watched == client_) at -= QPoint(boardLeft(), boardLeft());
        handle([this, at] { game_.formMouseDown(at.x(), at.y()); });
        return true;
    }
    case QEvent::MouseMove: {
        QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == client_) at -= QPoint(boardLeft(), boardLeft());
        lblPos_->setText(QString::fromStdString(game_.squareLabelAt(at.x(), at.y())));
        return true;
    }
    default:
        return QMainWindow::eventFilter(watched, event);
    }
}

void TfrmMain::process() {
    redraw();
    loopMelody();
}

void TfrmMain::formActivate() {
    if (activated_) return;
    activated_ = true;
    busy_ = true;
    try {
        idleTimer_.start();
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
        checkLevelItem(game_.searchDepth);
        if (settings.master != 0) {
            game_.masterSeconds = settings.master;
            checkMasterItem(settings.master);
        }
        checkAnimItem(settings.anim);
        game_.animStep = animSteps[settings.anim];
        const ViewOptions view = readViewOptions(game_.workDir);
        applyViewOptions(view);
        if (view.color != 0)
            game_.mnPlayAsClick(SIDE_UPPER);
        else
            game_.mnFirstClick();
        refreshPlayerItems();
        game_.refreshProtocol();
        audio_->player.Open();
        process();
        if (!startFile_.isEmpty()) {
            game_.loadGame(startFile_.toStdString());
            process();
        }
    } catch (const WindowClosing&) {
    }
    busy_ = false;
    if (closeRequested_) close();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (busy_ && !aboutOpen_) {
        // The running handler ends at its next frame; the close follows.
        closeRequested_ = true;
        event->ignore();
        return;
    }
    formClose();
    idleTimer_.stop();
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
    const ClosingOptions options{musicChecked(), menu_.mnSoundWav->isChecked(), checkedAnimIndex(),
                                 game_.searchDepth, game_.gameType(), game_.masterSeconds};
    const bool written =
        writeSettings(game_.workDir, options, [this](const std::string& text, const std::string& caption) {
            dialogs_.message(QString::fromStdString(text), QString::fromStdString(caption));
        });
    if (written) writeViewOptions(game_.workDir, viewOptions());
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

void TfrmMain::setProtocolShown(bool /*shown*/) { layoutClient(); }

int TfrmMain::boardLeft() const { return coordFrame_->isVisible() ? coordFrame_->margin() : 0; }

void TfrmMain::layoutClient() {
    const bool coords = menu_.mnCoords && menu_.mnCoords->isChecked();
    coordFrame_->setVisible(coords);
    const int margin = coords ? coordFrame_->margin() : 0;
    coordFrame_->move(0, 0);
    board_->move(margin, margin);
    // The panel keeps its distance from the board's right edge.
    for (auto& [widget, place] : panelPlaces_) widget->move(place + QPoint(2 * margin, margin));
    const bool protocol = menu_.mnProtocol && menu_.mnProtocol->isChecked();
    const int width = (protocol ? kProtocolClientWidth : view::kBoardPixels) + 2 * margin;
    client_->setFixedSize(width, view::kBoardPixels + 2 * margin);
}

}  // namespace shashki::ui
