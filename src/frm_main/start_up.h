#pragma once
// What the window needs before it can exist: every picture of the data
// folder, read once at start-up. A file that cannot be read stops the start
// with a message naming it.

#include <QIcon>
#include <QImage>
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

// The application's name and the forms' font (DejaVu Sans 8 pt for MS Sans
// Serif); call once the application object exists.
void setUpApplication();

// SHASHKI_DATA_DIR when set, else "data" below the working directory.
std::string dataDirectory();

// Installs the picture decoder and reads everything; throws StartupError.
StartupData loadStartupData(const std::string& dataDir);

}  // namespace shashki::ui
