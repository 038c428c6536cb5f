#include "frm_main/start_up.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <cstdio>
#include <filesystem>
#include <new>

#include "frm_main/look.h"
#include "gfx/qt/qt_image_io.h"
#include "locate/data_folder.h"
#include "locate/install_dirs.h"
#include "view/data_files.h"

namespace shashki::ui {

void prepareApplication() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // While a piece is selected the board repaints one square sixty times a
    // second. Through shared memory, Qt waits for the X server to finish
    // with the image before it may paint the same square again: a round
    // trip per frame that costs more than sending a square's pixels down
    // the socket. Qt turns shared memory off when the variable is set at
    // all, so a player's "0" brings it back by taking the variable away.
    // Other platforms ignore it.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    else if (qgetenv("QT_XCB_NO_MITSHM") == "0")
        qunsetenv("QT_XCB_NO_MITSHM");
}

void setUpApplication() {
    // A plain ASCII name: it becomes the folder under ~/.config and the
    // window's class; the player sees the captions, never this name.
    QCoreApplication::setApplicationName("shashki");
    QGuiApplication::setDesktopFileName(locate::kAppId);
    QApplication::setFont(QFont(kFormFontFamily, 8));
}

QTranslator* installQtTranslations(const QLocale& locale) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, "qtbase", "_", folder) ||
        translator->load(QLocale(QLocale::Russian, QLocale::Russia), "qtbase", "_", folder)) {
        QCoreApplication::installTranslator(translator);
        return translator;
    }
    delete translator;
    return nullptr;
}

std::string dataDirectory() {
    try {
        return locate::findDataFolder(locate::currentSearch());
    } catch (const locate::DataNotFound& e) {
        throw StartupError(e.what());
    }
}

namespace {

QImage readPicture(const std::string& dataDir, const char* name) {
    const QString path = QString::fromStdString(dataDir + "/" + name);
    QImage image(path);
    if (image.isNull()) throw StartupError("Не читается картинка " + path.toStdString());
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
        // The reason is the image library's, in English: the console has
        // it, the box names the file.
        std::fprintf(stderr, "shashki: %s\n", e.what());
        throw StartupError("Файлы игры в папке «" + dataDir +
                           "» не читаются:\nне читается картинка «" + e.path() + "».");
    }
    data.aboutPicture = readPicture(dataDir, view::files::kAbout);
    data.icon = QIcon(QPixmap::fromImage(readPicture(dataDir, view::files::kIcon)));
    return data;
}

QString errorTextForPlayer(const std::exception& error) {
    if (dynamic_cast<const StartupError*>(&error)) return QString::fromUtf8(error.what());
    std::fprintf(stderr, "shashki: %s\n", error.what());
    if (const auto* picture = dynamic_cast<const view::SceneLoadError*>(&error))
        return QString::fromUtf8("Не читается картинка «%1».")
            .arg(QString::fromStdString(picture->path()));
    if (const auto* file = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) {
        if (!file->path1().empty())
            return QString::fromUtf8("Не удалось работать с файлом «%1».")
                .arg(QString::fromStdString(file->path1().string()));
        return QString::fromUtf8("Не удалось работать с файлом.");
    }
    if (dynamic_cast<const std::bad_alloc*>(&error)) return QString::fromUtf8("Не хватило памяти.");
    return QString::fromUtf8("Внутренняя ошибка программы.");
}

}  // namespace shashki::ui
