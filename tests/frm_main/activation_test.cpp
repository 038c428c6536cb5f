// The first activation of the window against the settings file, and the
// file written back at the close.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "frm_main/window_fixture.h"
#include "rules/board.h"
#include "rules/move.h"

namespace shashki::ui::testing {
namespace {

struct ActivationCase {
    const char* name;
    const char* settings;  // nullptr: no file
    bool music;
    bool effects;
    const char* levelItem;
    int level;
    const char* animItem;
    int animStep;
    const char* caption;
    int showFinal;
    int showBrain;
};

std::ostream& operator<<(std::ostream& out, const ActivationCase& c) { return out << c.name; }

class Activation : public WindowTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(Activation, AppliesTheSettings) {
    const ActivationCase& c = GetParam();
    const bool aboutExpected = c.settings == nullptr;
    if (c.settings) writeSettings(c.settings);
    open(aboutExpected);
    EXPECT_EQ(aboutBoxesClosed, aboutExpected ? 1 : 0);
    // Only the about box makes a sound at start; checking the level item
    // does not play the level's sound.
    EXPECT_EQ(effects.names(), aboutExpected && c.effects ? std::vector<std::string>{"start.wav"}
                                                          : std::vector<std::string>{});
    EXPECT_EQ(action("mnSoundMidi")->isChecked(), c.music);
    EXPECT_EQ(action("mnSoundWav")->isChecked(), c.effects);
    EXPECT_EQ(window->sounds().enabled, c.effects);
    EXPECT_EQ(music.playing(), c.music);
    EXPECT_TRUE(action(c.levelItem)->isChecked());
    EXPECT_EQ(window->game().searchDepth, c.level);
    EXPECT_TRUE(action(c.animItem)->isChecked());
    EXPECT_EQ(window->game().animStep, c.animStep);
    EXPECT_EQ(window->windowTitle(), c.caption);
    const bool standard = QString(c.caption) == "Шашки";
    EXPECT_EQ(window->game().gameType(), standard ? GAME_STANDARD : GAME_GIVEAWAY);
    EXPECT_EQ(action(standard ? "mnDamvar" : "mnPoddavky")->isChecked(), true);
    EXPECT_EQ(window->game().showFinal, c.showFinal);
    EXPECT_EQ(window->game().showBrain, c.showBrain);
    // Settings beside the data folder keep the game in the working folder;
    // without them the game keeps its settings in the configuration folder.
    EXPECT_EQ(window->workDir(), (c.settings ? QDir::currentPath() : configFolder()).toStdString());
    // The first game waits for the human's first click.
    const Select& s = window->game().selection();
    EXPECT_TRUE(s.inputEnabled);
    EXPECT_TRUE(s.canStartMove);
    EXPECT_FALSE(s.hasSelection);
    EXPECT_EQ(window->game().sideToMove(), SIDE_LOWER);
    EXPECT_EQ(window->game().moveList().count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Activation,
    ::testing::Values(ActivationCase{"NoFile", nullptr, true, true, "mnLevel4", 4, "mnAnime1", 2,
                                     "Шашки", 1, 1},
                      ActivationCase{"MasterExaggerated", "about=0\nlevel=7\nanim=3\n", true, true,
                                     "mnLevel7", 7, "mnAnime3", 10, "Шашки", 1, 1},
                      ActivationCase{"Giveaway", "about=0\ntype=0\n", true, true, "mnLevel4", 4,
                                     "mnAnime1", 2, "Поддавки", 1, 1},
                      ActivationCase{"OddTypeIsGiveaway", "about=0\ntype=5\n", true, true,
                                     "mnLevel4", 4, "mnAnime1", 2, "Поддавки", 1, 1},
                      ActivationCase{"AllOff", "about=0\nmidi=0\nwav=0\nfinal=0\nbrain=0\nanim=0\n",
                                     false, false, "mnLevel4", 4, "mnAnime0", 0, "Шашки", 0, 0},
                      ActivationCase{"OutOfRangeFallsBack", "about=0\nlevel=12\nanim=9\n", true,
                                     true, "mnLevel4", 4, "mnAnime1", 2, "Шашки", 1, 1},
                      ActivationCase{"NotANumberFallsBack", "about=0\nlevel=abc\nmidi=x\n", true,
                                     true, "mnLevel4", 4, "mnAnime1", 2, "Шашки", 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, FirstCloseWritesTheFiveKeysInOrder) {
    open(true);
    trigger("mnLevel2");
    trigger("mnAnime3");
    trigger("mnSoundMidi");
    window->close();
    EXPECT_EQ(readSettingsFile(), "[start]\nmidi=0\nwav=1\nanim=3\nlevel=2\ntype=1\n");
}

TEST_F(WindowTest, CloseKeepsKeysNoMenuSets) {
    writeSettings("final=0\nbrain=0\nabout=0\ntype=0\n");
    open();
    window->close();
    EXPECT_EQ(readSettingsFile(),
              "[start]\nfinal=0\nbrain=0\nabout=0\ntype=0\nmidi=1\nwav=1\nanim=1\nlevel=4\n");
}

TEST_F(WindowTest, UnwritableSettingsAreReportedAndTheWindowStillCloses) {
    writeSettings("about=0\ntype=0\n");
    open();
    // A folder where the file should be cannot be opened for writing.
    QFile::remove(folder.filePath("damvar.ini"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("damvar.ini"));
    window->close();
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Невозможно записать файл настройки");
    EXPECT_EQ(messages[0].caption, "Поддавки");
}

}  // namespace
}  // namespace shashki::ui::testing

namespace shashki::ui::testing {
namespace {

// "Тип игры → Правила": the rule set starts from the settings file, the
// items switch it, and the key is written back once it has been chosen.
TEST_F(WindowTest, RulesItemsFollowTheFileAndAreStoredOnClose) {
    writeSettings("about=0\nrules=1\n");
    open();
    EXPECT_EQ(window->game().rules(), RuleSet::Official);
    EXPECT_TRUE(action("mnRulesOfficial")->isChecked());
    EXPECT_EQ(action("mnRulesHouse")->text(), "&Домашние");
    EXPECT_EQ(action("mnRulesOfficial")->text(), "&Официальные");
    trigger("mnRulesHouse");
    EXPECT_EQ(window->game().rules(), RuleSet::House);
    EXPECT_TRUE(action("mnRulesHouse")->isChecked());
    EXPECT_FALSE(action("mnRulesOfficial")->isChecked());
    window->close();
    EXPECT_EQ(readSettingsFile(),
              "[start]\nabout=0\nrules=0\nmidi=1\nwav=1\nanim=1\nlevel=4\ntype=1\n");
}

TEST_F(WindowTest, OfficialRulesChosenInTheMenuAreStoredOnClose) {
    open(true);
    EXPECT_EQ(window->game().rules(), RuleSet::House);
    trigger("mnRulesOfficial");
    EXPECT_EQ(window->game().rules(), RuleSet::Official);
    window->close();
    EXPECT_EQ(readSettingsFile(), "[start]\nmidi=1\nwav=1\nanim=1\nlevel=4\ntype=1\nrules=1\n");
}

// Unticking «Показывать при запуске» in the about box writes about=0 at
// once; the next start opens no box. A box closed untouched writes nothing.
TEST_F(WindowTest, ShowAtStartUntickedKeepsTheAboutBoxClosedNextTime) {
    open(true);
    EXPECT_EQ(aboutBoxesClosed, 1);
    EXPECT_FALSE(settingsFileExists());
    QTimer untick;
    untick.setInterval(0);
    QObject::connect(&untick, &QTimer::timeout, [&untick] {
        if (QWidget* about = QApplication::activeModalWidget()) {
            untick.stop();
            auto* box = about->findChild<QCheckBox*>("showAtStart");
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isChecked());
            box->click();
            QTest::keyClick(about, Qt::Key_Return);
        }
    });
    untick.start();
    window->mnHelpClick();
    ASSERT_TRUE(settingsFileExists());
    EXPECT_NE(readSettingsFile().find("about=0"), std::string::npos);

    window.reset();
    aboutBoxesClosed = 0;
    open(false);
    EXPECT_EQ(aboutBoxesClosed, 0);
}

// «Опции → Имя игрока…»: the name is kept at once, read at the next start
// and written into exported games; an empty answer is «Игрок» again.
TEST_F(WindowTest, PlayerNameIsKeptAndNamesTheHumanInPdn) {
    writeSettings("about=0\n");
    open();
    inputAnswer = QString::fromUtf8("  Анна  Петрова ");
    trigger("mnPlayerName");
    EXPECT_EQ(window->game().playerName, "Анна Петрова");
    EXPECT_NE(readSettingsFile().find("playername=Анна Петрова"), std::string::npos);
    window.reset();
    open();
    EXPECT_EQ(window->game().playerName, "Анна Петрова");
    EXPECT_EQ(*window->game().files().pdnGame().tag("White"), "Анна Петрова");
    inputAnswer = "";
    trigger("mnPlayerName");
    EXPECT_EQ(window->game().playerName, "Игрок");
}

}  // namespace
}  // namespace shashki::ui::testing
