// Start-up reads every picture of the data folder; one that is missing
// stops it with a message naming the file.

#include "frm_main/start_up.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <new>
#include <system_error>

namespace shashki::ui {
namespace {

// Qt turns X shared memory off when QT_XCB_NO_MITSHM is set at all; the
// game sets it unless the player did, and a player's "0" asks for shared
// memory after all.
TEST(PrepareApplication, SendsFramesThroughTheSocketUnlessThePlayerSaysOtherwise) {
    struct Case {
        const char* before;  // nullptr: not set
        const char* after;
    };
    const QByteArray saved = qgetenv("QT_XCB_NO_MITSHM");
    const bool wasSet = qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
    for (const Case& c :
         {Case{nullptr, "1"}, Case{"1", "1"}, Case{"0", nullptr}, Case{"yes", "yes"}}) {
        if (c.before)
            qputenv("QT_XCB_NO_MITSHM", c.before);
        else
            qunsetenv("QT_XCB_NO_MITSHM");
        prepareApplication();
        const char* shown = c.before ? c.before : "(unset)";
        if (c.after) {
            EXPECT_EQ(qgetenv("QT_XCB_NO_MITSHM"), QByteArray(c.after)) << shown;
        } else {
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) << shown;
        }
    }
    if (wasSet)
        qputenv("QT_XCB_NO_MITSHM", saved);
    else
        qunsetenv("QT_XCB_NO_MITSHM");
}

class MissingPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(MissingPicture, IsNamedInTheError) {
    QTemporaryDir copy;
    const QDir source(QString::fromStdString(dataDirectory()));
    for (const QString& name : source.entryList(QDir::Files)) {
        if (name != GetParam()) {
            ASSERT_TRUE(QFile::copy(source.filePath(name), copy.filePath(name)));
        }
    }
    try {
        loadStartupData(copy.path().toStdString());
        ADD_FAILURE() << "start-up went on without " << GetParam();
    } catch (const StartupError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam()), std::string::npos) << e.what();
        // The box is the player's: Russian words around the file's name.
        QString words = QString::fromUtf8(e.what());
        words.remove(copy.path() + "/" + GetParam()).remove(copy.path());
        EXPECT_FALSE(words.contains(QRegularExpression("[A-Za-z]"))) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, MissingPicture,
                         ::testing::Values("figures.bmp", "trans_fig.bmp", "select.bmp",
                                           "cursor.bmp", "mavo.bmp", "font.bmp", "pc_win.jpg",
                                           "human_win.jpg", "about.bmp", "icon.png"));

// The box shown for an error names the file concerned in Russian words;
// the libraries' English goes no further than the console.
TEST(StartUp, ErrorsAreToldToThePlayerInRussian) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        QString text;
    };
    const Case cases[] = {
        {"start-up", [] { throw StartupError("Нет папки с файлами игры."); },
         "Нет папки с файлами игры."},
        {"picture", [] { throw view::SceneLoadError("/data/figures.bmp", "bad header"); },
         "Не читается картинка «/data/figures.bmp»."},
        {"file",
         [] {
             throw std::filesystem::filesystem_error(
                 "cannot rename", "/games/a.dv",
                 std::make_error_code(std::errc::permission_denied));
         },
         "Не удалось работать с файлом «/games/a.dv»."},
        {"memory", [] { throw std::bad_alloc(); }, "Не хватило памяти."},
        {"anything else", [] { throw std::logic_error("no classic pictures to scale"); },
         "Внутренняя ошибка программы."},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << c.name;
        } catch (const std::exception& e) {
            EXPECT_EQ(errorTextForPlayer(e), c.text) << c.name;
        }
    }
}

TEST(StartUp, CompleteFolderLoads) {
    StartupData data = loadStartupData(dataDirectory());
    ASSERT_NE(data.scene, nullptr);
    EXPECT_EQ(data.aboutPicture.size(), QSize(300, 240));
    EXPECT_FALSE(data.icon.isNull());
}

}  // namespace
}  // namespace shashki::ui
