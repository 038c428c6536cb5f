// «Сервис → Базы окончаний…»: the player names a folder (kept in the
// settings), sees what the chosen tables cost, builds them in the
// background while the game goes on, and the game reads them at once; a
// cancelled build keeps what it finished.

#include "frm_main/endgame_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "egtb/build_job.h"
#include "frm_main/window_fixture.h"

namespace shashki::ui::testing {
namespace {

class EndgameWindowTest : public WindowTest {
  protected:
    EndgameTablesWindow& openTablesWindow() {
        writeSettings("about=0\n");
        open();
        trigger("mnEndgameTables");
        auto* found = window->findChild<QWidget*>("endgameTables");
        EXPECT_NE(found, nullptr);
        EXPECT_TRUE(found && found->isVisible() && found->isWindow());
        return *static_cast<EndgameTablesWindow*>(found);
    }
    // Runs the event loop until the build has ended (reports arrive through it).
    static void waitForBuild(EndgameTablesWindow& tables) {
        QElapsedTimer timer;
        timer.start();
        while (tables.building() && timer.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(tables.building());
    }
    QTemporaryDir tablesFolder;
};

TEST_F(EndgameWindowTest, ChosenFolderIsKeptAndABuildIsReadByTheGame) {
    EndgameTablesWindow& tables = openTablesWindow();
    chosenFolder = tablesFolder.path();
    tables.chooseFolder();
    EXPECT_TRUE(tables.folderText().contains(tablesFolder.path()));
    EXPECT_NE(readSettingsFile().find("egtbdir=" + tablesFolder.path().toStdString()),
              std::string::npos);

    // Official rules, Russian draughts, up to three pieces.
    window->game().setRules(RuleSet::Official);
    tables.setChosen({false, false, true, false});
    tables.setPieces(3);
    EXPECT_TRUE(tables.needText().contains(QString::fromUtf8("Нужно:")))
        << tables.needText().toStdString();
    EXPECT_EQ(window->game().computer().endgameTables(), nullptr);
    tables.startBuild();
    ASSERT_TRUE(tables.building());
    waitForBuild(tables);
    EXPECT_TRUE(tables.stateText().startsWith(QString::fromUtf8("Готово")))
        << tables.stateText().toStdString();
    EXPECT_TRUE(
        tables.haveText().contains(QString::fromUtf8("Официальные правила, шашки: до 3 фигур")))
        << tables.haveText().toStdString();
    EXPECT_TRUE(tables.needText().contains(QString::fromUtf8("уже построено")));
    EXPECT_TRUE(QDir(tablesFolder.filePath("official-standard")).exists());
    // The game reads the new tables without a restart.
    const auto read = window->game().computer().endgameTables();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->completePieces(), 3);

    // Back to the default folder: the key is emptied.
    tables.useDefaultFolder();
    EXPECT_FALSE(tables.folderText().contains(tablesFolder.path()));
    EXPECT_NE(readSettingsFile().find("egtbdir=\n"), std::string::npos);
}

// A folder the tables cannot be written to: the window says so in
// Russian, naming the folder, with none of the library's English.
TEST_F(EndgameWindowTest, AFailedBuildIsToldInRussian) {
    EndgameTablesWindow& tables = openTablesWindow();
    const QString unwritable = "/proc/shashki-no-such-folder";
    chosenFolder = unwritable;
    tables.chooseFolder();
    window->game().setRules(RuleSet::Official);
    tables.setChosen({false, false, true, false});
    tables.setPieces(2);
    tables.startBuild();
    ASSERT_TRUE(tables.building());
    waitForBuild(tables);
    const QString state = tables.stateText();
    EXPECT_TRUE(
        state.startsWith(QString::fromUtf8("Не удалось построить базы: не удаётся записать")))
        << state.toStdString();
    EXPECT_TRUE(state.contains("«" + unwritable + "»")) << state.toStdString();
    QString words = state;
    words.remove(unwritable);
    EXPECT_FALSE(words.contains(QRegularExpression("[A-Za-z]"))) << state.toStdString();
}

TEST_F(EndgameWindowTest, CancelKeepsTheFinishedPartsAndClosingCancels) {
    EndgameTablesWindow& tables = openTablesWindow();
    chosenFolder = tablesFolder.path();
    tables.chooseFolder();
    tables.setChosen({false, false, false, true});
    tables.setPieces(4);
    const egtb::BuildPlan plan{
        tablesFolder.path().toStdString(), {Rules::official(GAME_GIVEAWAY)}, 4};
    const int before = egtb::estimateBuild(plan).classes;
    tables.startBuild();
    tables.cancelBuild();
    waitForBuild(tables);
    EXPECT_TRUE(tables.stateText().contains(QString::fromUtf8("прервано")))
        << tables.stateText().toStdString();
    EXPECT_GT(egtb::estimateBuild(plan).classes, 0);
    EXPECT_LE(egtb::estimateBuild(plan).classes, before);

    // Closing the window while it builds stops the build too.
    tables.startBuild();
    ASSERT_TRUE(tables.building());
    tables.close();
    waitForBuild(tables);
    EXPECT_GT(egtb::estimateBuild(plan).classes, 0);
}

TEST(EndgameWindowTexts, SizesAndTimesReadInRussian) {
    EXPECT_EQ(sizeText(1200), QString::fromUtf8("1 КБ"));
    EXPECT_EQ(sizeText(31.9e6), QString::fromUtf8("31,9 МБ"));
    EXPECT_EQ(sizeText(1.24e9), QString::fromUtf8("1,2 ГБ"));
    EXPECT_EQ(durationText(5), QString::fromUtf8("меньше минуты"));
    EXPECT_EQ(durationText(169), QString::fromUtf8("около 3 мин"));
    EXPECT_EQ(durationText(5400), QString::fromUtf8("около 1,5 ч"));
}

}  // namespace
}  // namespace shashki::ui::testing
