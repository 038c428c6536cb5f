// The game's entry point: reads the pictures, makes the window and runs the
// event loop. SHASHKI_DATA_DIR may name the data folder; by default it is
// "data" below the directory the game starts in, which also keeps the
// settings file and the saved games.

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "frm_main/frm_main.h"
#include "frm_main/start_up.h"

int main(int argc, char** argv) {
    // The desktop's own scale factor, fractions too: the board is drawn at
    // the screen's real pixel size, so it stays sharp at 1.5 as at 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    shashki::ui::setUpApplication();

    shashki::ui::StartupData data;
    try {
        data = shashki::ui::loadStartupData(shashki::ui::dataDirectory());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shashki: %s\n", e.what());
        QMessageBox::critical(nullptr, "Шашки", QString::fromUtf8(e.what()));
        return 1;
    }
    try {
        shashki::ui::TfrmMain window(std::move(data));
        window.show();
        return app.exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "shashki: %s\n", e.what());
        QMessageBox::critical(nullptr, "Шашки", QString::fromUtf8(e.what()));
        return 0;
    }
}
