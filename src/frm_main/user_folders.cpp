#include "frm_main/user_folders.h"

#include <QDir>
#include <QStandardPaths>

#include "locate/data_folder.h"

namespace shashki::ui {

UserFolders userFolders(const QString& startDir) {
    UserFolders folders;
    folders.portable = locate::isPortableLayout(startDir.toStdString());
    if (folders.portable) {
        folders.settingsDir = startDir;
        folders.gamesDir = QDir(startDir).filePath("games");
        return folders;
    }
    folders.settingsDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    folders.gamesDir = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                           .filePath(kGamesFolderName);
    return folders;
}

}  // namespace shashki::ui
