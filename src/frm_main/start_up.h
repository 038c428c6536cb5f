#pragma once
// What the window needs before it can exist: every picture of the data
// folder, read once at start-up. A file that cannot be read stops the start
// with a message naming it.

#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <stdexcept>
#include <string>

#include "view/scene.h"

namespace shashki::ui {

class StartupError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct StartupData {
    std::string dataDir;  // folder of pictures, sounds and the melody
    std::unique_ptr<view::Scene> scene;
    QImage aboutPicture;  // 300x240 title picture of the about box
    QIcon icon;
};

// What must be settled before the application object exists: the desktop's
// own scale factor, fractions too (the board is drawn at the screen's real
// pixel size, so it stays sharp at 1.5 as at 2), and how frames reach an X
// server (see start_up.cpp).
void prepareApplication();

// The application's name (which names its configuration folder), its link
// to the desktop launcher and the forms' font (DejaVu Sans 8 pt for MS Sans
// Serif); call once the application object exists.
void setUpApplication();

// Qt's own texts (file dialogs, message box buttons, context menus) in the
// system's language when Qt has a translation for it, else in Russian like
// the rest of the game. The translator installed (owned by the
// application), or null when Qt's translations are not there.
QTranslator* installQtTranslations(const QLocale& locale);

// The data folder (see locate/data_folder.h): SHASHKI_DATA_DIR when set,
// else the first of ./data, the build tree's and the installed one that
// exists; throws StartupError naming every place looked at.
std::string dataDirectory();

// Installs the picture decoder and reads everything; throws StartupError.
StartupData loadStartupData(const std::string& dataDir);

// What a box tells the player of an error that stopped the start or a
// command. The game's own errors (StartupError) are Russian already; the
// libraries' English ones are told by their kind (a file, the memory, a
// picture), and their own text goes to the console for whoever reports
// the fault.
QString errorTextForPlayer(const std::exception& error);

}  // namespace shashki::ui
