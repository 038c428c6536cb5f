// shashki_gallery FOLDER: pictures of the window with each board aid
// switched on, for the README's gallery. Every picture starts the window in
// a scratch folder of its own with the settings it needs, plays a few moves
// with synthesized clicks at level 1 (the same game in every run) and saves
// the window. scripts/gallery.sh runs it under Xvfb.

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

#include "frm_main/frm_main.h"
#include "frm_main/start_up.h"
#include "frm_main/tool_window.h"

namespace {

using shashki::ui::TfrmMain;

// Clicks where the squares have their places on the screen, turned or not.
void clicks(TfrmMain& window, std::initializer_list<const char*> squares) {
    for (const char* s : squares) shashki::ui::clickSquare(window, s);
}

void settle(TfrmMain& window) {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        window.process();
    }
}

QPixmap grab(QWidget& widget) {
    QPixmap shot;
    if (QScreen* screen = widget.screen()) {
        const QRect area = widget.frameGeometry();
        shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    }
    if (shot.isNull()) shot = widget.grab();
    return shot;
}

struct Picture {
    const char* file;
    const char* settings;  // lines after "[start]\n"
    std::function<void(TfrmMain&)> play;
    bool grabAfter = true;  // false: the picture saves itself
};

void take(const QString& folder, const Picture& picture) {
    shashki::ui::ToolWindow tool(std::string("about=0\nlevel=1\nanim=0\nmidi=0\nwav=0\n") +
                                 picture.settings);
    TfrmMain& window = tool.window();
    window.dialogs().message = [](const QString&, const QString&) {};
    // The pointer stays off the board unless a picture puts it there.
    QCursor::setPos(window.mapToGlobal(QPoint(-300, -300)));
    picture.play(window);
    settle(window);
    const QString out = QDir(folder).absoluteFilePath(picture.file);
    if (picture.grabAfter && !grab(window).save(out))
        throw std::runtime_error("cannot write " + out.toStdString());
    window.close();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: shashki_gallery FOLDER\n");
        return 2;
    }
    shashki::ui::prepareApplication();
    QApplication app(argc, argv);
    shashki::ui::setUpApplication();
    const QString folder = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder);
    const std::vector<Picture> pictures = {
        // The computer's answer to A3:B4 takes back with a capture; its
        // squares and the piece it took stay marked.
        {"lastmove.png", "lastmove=1\n",
         [](TfrmMain& w) {
             clicks(w, {"C3", "D4", "D4", "C5", "A3", "B4"});
         }},
        // A picked piece shows its landing squares; then a capture is due
        // and the piece picked cannot take, so the one that can is marked.
        {"hints-targets.png", "hints=1\n",
         [](TfrmMain& w) {
             clicks(w, {"C3", "D4", "G3"});
         }},
        {"hints-must-capture.png", "hints=1\n",
         [](TfrmMain& w) {
             clicks(w, {"C3", "D4", "D4", "C5", "A3"});
         }},
        {"coords.png", "coords=1\nlastmove=1\n",
         [](TfrmMain& w) {
             clicks(w, {"C3", "D4", "G3", "H4"});
         }},
        {"status.png", "status=1\n",
         [](TfrmMain& w) {
             clicks(w, {"C3", "D4", "G3", "H4"});
         }},
        // Red at the bottom; the computer opened with ivory.
        {"red.png", "color=1\ncoords=1\nlastmove=1\n",
         [](TfrmMain& w) {
             clicks(w, {"C3", "D4"});
         }},
        {"two-players.png", "flip=1\nstatus=1\nlastmove=1\n",
         [](TfrmMain& w) {
             w.findChild<QAction*>("mnTwoPlayers")->trigger();
             clicks(w, {"C3", "D4", "C3", "D4"});
         }},
        {"giveaway.png", "type=0\nlastmove=1\nhints=1\nstatus=1\n",
         [](TfrmMain& w) {
             clicks(w, {"C3", "D4", "E3", "F4", "G3"});
         }},
    };
    try {
        for (const Picture& p : pictures) take(folder, p);
        // The question before a game in progress is dropped, over the board.
        take(folder, {"confirm.png", "",
                      [&](TfrmMain& w) {
                          clicks(w, {"C3", "D4"});
                          settle(w);
                          w.dialogs().ask = [&](const QString& text, const QString& caption) {
                              QMessageBox box(QMessageBox::Question, caption, text,
                                              QMessageBox::Yes | QMessageBox::No, &w);
                              box.button(QMessageBox::Yes)->setText("Да");
                              box.button(QMessageBox::No)->setText("Нет");
                              QTimer::singleShot(300, [&] {
                                  settle(w);
                                  const QPixmap board = grab(w);
                                  const QPixmap question = grab(box);
                                  QPixmap both(board.size());
                                  both.fill(Qt::black);
                                  QPainter p(&both);
                                  p.drawPixmap(0, 0, board);
                                  const QPoint at =
                                      box.frameGeometry().topLeft() - w.frameGeometry().topLeft();
                                  p.drawPixmap(at, question);
                                  p.end();
                                  both.save(QDir(folder).absoluteFilePath("confirm.png"));
                                  box.reject();
                              });
                              box.exec();
                              return false;
                          };
                          w.findChild<QAction*>("mnFirst")->trigger();
                      },
                      false});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shashki_gallery: %s\n", e.what());
        return 1;
    }
    return 0;
}
