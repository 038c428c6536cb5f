// Where the window keeps its settings and saved games: the starting folder
// in the portable layout, else the user's configuration and documents
// folders, with nothing left in the starting folder.

#include "frm_main/user_folders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "frm_main/window_fixture.h"
#include "rules/board.h"

namespace shashki::ui::testing {
namespace {

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

void writeFile(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

using UserFoldersTest = WindowTest;

TEST_F(UserFoldersTest, WithoutPortableLayoutSettingsGoToTheConfigurationFolder) {
    const QStringList before = entries(folder.path());
    open(true);
    EXPECT_EQ(aboutBoxesClosed, 1);
    trigger("mnLevel2");
    window->close();
    EXPECT_EQ(readSettingsFile(), "[start]\nmidi=1\nwav=1\nanim=1\nlevel=2\ntype=1\n");
    EXPECT_EQ(QFileInfo(settingsFile()).absolutePath(), configFolder());
    // The starting folder gains nothing: no settings file, no games folder.
    EXPECT_EQ(entries(folder.path()), before);
}

TEST_F(UserFoldersTest, SettingsAreReadBackFromTheConfigurationFolder) {
    writeFile(configFolder() + "/damvar.ini", "[start]\nabout=0\nlevel=7\ntype=0\n");
    open();
    EXPECT_EQ(window->game().searchDepth, 7);
    EXPECT_EQ(window->windowTitle(), "Поддавки");
}

TEST_F(UserFoldersTest, PortableLayoutKeepsEverythingInTheStartingFolder) {
    writeSettings("about=0\n");
    open();
    trigger("mnLevel6");
    window->close();
    EXPECT_EQ(settingsFile(), folder.filePath("damvar.ini"));
    EXPECT_NE(readSettingsFile().find("level=6"), std::string::npos);
    EXPECT_FALSE(QDir(configFolder()).exists());
}

TEST_F(UserFoldersTest, SettingsFileWithoutDataFolderIsNotThePortableLayout) {
    ASSERT_TRUE(QDir(folder.path()).rmdir("data"));
    writeSettings("about=0\nlevel=3\n");
    writeFile(configFolder() + "/damvar.ini", "[start]\nabout=0\nlevel=6\n");
    open();
    EXPECT_EQ(window->game().searchDepth, 6);
    window->close();
    // The stray file in the starting folder is left as it was.
    QFile stray(folder.filePath("damvar.ini"));
    ASSERT_TRUE(stray.open(QIODevice::ReadOnly));
    EXPECT_EQ(stray.readAll(), QByteArray("[start]\nabout=0\nlevel=3\n"));
}

TEST_F(UserFoldersTest, GamesFolderIsMadeInTheDocumentsOnFirstSave) {
    writeFile(configFolder() + "/damvar.ini", "[start]\nabout=0\n");
    open();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(documents.startsWith(userHome.path()));
    const QString games = QDir(documents).filePath(kGamesFolderName);

    // Loading before any save opens in the nearest folder there is and
    // makes nothing.
    trigger("mnLoad");
    ASSERT_EQ(chooserFolders.size(), 1u);
    EXPECT_TRUE(QDir(chooserFolders[0]).exists());
    EXPECT_TRUE(games.startsWith(chooserFolders[0]));
    EXPECT_FALSE(QDir(games).exists());

    chosenFile = QDir(games).filePath("first");
    trigger("mnSave");
    ASSERT_EQ(chooserFolders.size(), 2u);
    EXPECT_EQ(chooserFolders[1], games);
    EXPECT_TRUE(QFile::exists(games + "/first.dv"));
    chosenFile = QDir(games).filePath("first.dv");
    trigger("mnLoad");
    EXPECT_EQ(chooserFolders.at(2), games);
    EXPECT_TRUE(messages.empty());
}

TEST_F(UserFoldersTest, StartFileIsLoadedAfterTheFirstGameIsSetUp) {
    writeSettings("about=0\nlevel=1\nanim=0\n");
    open();
    play("C3:D4");
    const QString saved = folder.filePath("opened.dv");
    ASSERT_TRUE(window->game().files().saveGame(saved.toStdString()));
    const int entriesSaved = window->game().moveList().count();
    ASSERT_GT(entriesSaved, 0);
    const Board board = window->game().board();
    const QStringList lines = protocolLines();
    window->close();
    window.reset();

    startFile = saved;
    open();
    EXPECT_EQ(window->game().moveList().count(), entriesSaved);
    EXPECT_EQ(window->game().board(), board);
    EXPECT_EQ(protocolLines(), lines);
    EXPECT_TRUE(messages.empty());
}

TEST_F(UserFoldersTest, UnreadableStartFileIsReportedAndTheNewGameStays) {
    writeSettings("about=0\n");
    startFile = folder.filePath("missing.dv");
    open();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("missing.dv"));
    EXPECT_EQ(window->game().moveList().count(), 0);
    EXPECT_TRUE(window->game().selection().inputEnabled);
}

}  // namespace
}  // namespace shashki::ui::testing

namespace shashki::ui::testing {
namespace {

// Every chooser, PDN's as well as the saved games', starts in the games
// folder in the documents, then in the folder of the last file chosen.
TEST_F(UserFoldersTest, EveryChooserStartsWhereTheGamesAreThenWhereTheLastFileWas) {
    writeFile(configFolder() + "/damvar.ini", "[start]\nabout=0\n");
    open();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString games = QDir(documents).filePath(kGamesFolderName);
    std::vector<QString> pdnFolders;
    std::optional<QString> pdnChoice;
    window->dialogs().choosePdnFile = [&](bool, const QString& dir) {
        pdnFolders.push_back(dir);
        return pdnChoice;
    };
    trigger("mnExportPdn");
    ASSERT_EQ(pdnFolders.size(), 1u);
    EXPECT_EQ(pdnFolders[0], games);
    EXPECT_FALSE(pdnFolders[0].contains("/.config/"));

    QTemporaryDir elsewhere;
    pdnChoice = QDir(elsewhere.path()).filePath("game.pdn");
    trigger("mnExportPdn");
    EXPECT_TRUE(QFile::exists(*pdnChoice));
    pdnChoice.reset();
    trigger("mnImportPdn");
    ASSERT_EQ(pdnFolders.size(), 3u);
    EXPECT_EQ(pdnFolders[2], elsewhere.path());
    trigger("mnLoad");
    ASSERT_FALSE(chooserFolders.empty());
    EXPECT_EQ(chooserFolders.back(), elsewhere.path());
}

}  // namespace
}  // namespace shashki::ui::testing
