#pragma once
// Where the settings file and the saved games live. A folder that holds
// "damvar.ini" beside a "data" folder keeps both, as the game always did
// (the portable layout); otherwise they go where the desktop keeps a
// user's files: the settings in the configuration folder
// (~/.config/shashki), the games in a folder of the documents folder.

#include <QString>

namespace shashki::ui {

struct UserFolders {
    bool portable = false;
    QString settingsDir;  // holds damvar.ini; may not exist yet
    QString gamesDir;     // where the save and load choosers open; may not exist yet
};

// The folders for a game started in `startDir`.
UserFolders userFolders(const QString& startDir);

// The folder of saved games inside the documents folder.
inline constexpr const char* kGamesFolderName = "Шашки";

}  // namespace shashki::ui
