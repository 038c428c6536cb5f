// The game's entry point: reads the pictures, makes the window and runs the
// event loop. The data folder is found wherever the game starts (see
// locate/data_folder.h); settings and saved games live in the user's
// folders unless the starting folder has the portable layout (see
// frm_main/user_folders.h).
//
// An optional argument names a saved game to open (the desktop passes the
// file the player opened). SHASHKI_CLOSE_AFTER_START, when set, makes the
// game close itself as soon as it is up, answering any box on the way, so
// that scripts can check an installed game; players never set it.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "frm_main/frm_main.h"
#include "frm_main/start_up.h"

namespace {

// Closes whatever modal box is up, then the main window once its
// activation has run to its end.
void closeAfterStart(QTimer& timer, shashki::ui::TfrmMain*& window) {
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&window] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
            return;
        }
        if (window && window->activated()) window->close();
    });
    timer.start();
}

}  // namespace

int main(int argc, char** argv) {
    shashki::ui::prepareApplication();
    QApplication app(argc, argv);
    shashki::ui::setUpApplication();
    shashki::ui::installQtTranslations(QLocale::system());

    shashki::ui::TfrmMain* shown = nullptr;
    QTimer closer;
    if (!qEnvironmentVariableIsEmpty("SHASHKI_CLOSE_AFTER_START")) closeAfterStart(closer, shown);

    shashki::ui::StartupData data;
    try {
        data = shashki::ui::loadStartupData(shashki::ui::dataDirectory());
    } catch (const std::exception& e) {
        if (dynamic_cast<const shashki::ui::StartupError*>(&e))
            std::fprintf(stderr, "shashki: %s\n", e.what());
        QMessageBox::critical(nullptr, "Шашки", shashki::ui::errorTextForPlayer(e));
        return 1;
    }
    try {
        shashki::ui::TfrmMain window(std::move(data));
        // Qt has taken its own options out; a saved game is the first
        // argument that is not an option.
        const QStringList arguments = QCoreApplication::arguments().mid(1);
        for (const QString& argument : arguments) {
            if (argument.startsWith('-')) continue;
            window.setStartFile(argument);
            break;
        }
        shown = &window;
        window.show();
        const int status = app.exec();
        shown = nullptr;
        return status;
    } catch (const std::exception& e) {
        if (dynamic_cast<const shashki::ui::StartupError*>(&e))
            std::fprintf(stderr, "shashki: %s\n", e.what());
        QMessageBox::critical(nullptr, "Шашки", shashki::ui::errorTextForPlayer(e));
        return 0;
    }
}
