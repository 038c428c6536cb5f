#include "frm_main/start_up.h"

#include <QApplication>
#include <QFile>
#include <cstdlib>

#include "frm_main/look.h"
#include "gfx/qt/qt_image_io.h"
#include "view/data_files.h"

namespace shashki::ui {

void setUpApplication() {
    QCoreApplication::setApplicationName("Шашки");
    QApplication::setFont(QFont(kFormFontFamily, 8));
}

std::string dataDirectory() {
    const char* fromEnv = std::getenv("SHASHKI_DATA_DIR");
    return fromEnv && *fromEnv ? std::string(fromEnv) : std::string("data");
}

namespace {

QImage readPicture(const std::string& dataDir, const char* name) {
    const QString path = QString::fromStdString(dataDir + "/" + name);
    QImage image(path);
    if (image.isNull()) throw StartupError("cannot load picture " + path.toStdString());
    return image;
}

}  // namespace

StartupData loadStartupData(const std::string& dataDir) {
    VRG::installQtImageDecoder();
    StartupData data;
    data.dataDir = dataDir;
    try {
        data.scene = view::loadScene(dataDir);
    } catch (const view::SceneLoadError& e) {
        throw StartupError(e.what());
    }
    data.aboutPicture = readPicture(dataDir, view::files::kAbout);
    data.icon = QIcon(QPixmap::fromImage(readPicture(dataDir, view::files::kIcon)));
    return data;
}

}  // namespace shashki::ui
