// What the game remembers of its files: the name the save choosers offer,
// the saved game the board shows, and the folder of the last file chosen.

#include <filesystem>
#include <fstream>

#include "game/fixture.h"

namespace shashki {
namespace {

namespace fs = std::filesystem;

class FileMemory : public testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        dir =
            fs::temp_directory_path() /
            ("shashki-memory-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "sub");
        game.workDir = dir.string();
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

TEST_F(FileMemory, SaveChoosersOfferTodayAndTheOpponent) {
    struct Case {
        const char* what;
        int level;
        int masterSeconds;
        bool twoPlayers;
        const char* saved;
        const char* pdn;
    };
    const Case cases[] = {
        {"a level", 4, 0, false, "2024-03-05 Уровень 4.dv", "2024-03-05 Уровень 4.pdn"},
        {"the Master", 4, 3, false, "2024-03-05 Мастер.dv", "2024-03-05 Мастер.pdn"},
        {"two players", 7, 3, true, "2024-03-05 Два игрока.dv", "2024-03-05 Два игрока.pdn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game.searchDepth = c.level;
        game.masterSeconds = c.masterSeconds;
        if (c.twoPlayers)
            game.newTwoPlayerGame();
        else
            game.newGameHumanFirst();
        host.suggestedNames.clear();
        host.nextFile.reset();
        host.nextPdnFile.reset();
        game.files().saveToChosenFile();
        game.files().exportPdnToChosenFile();
        EXPECT_EQ(host.suggestedNames, (std::vector<std::string>{c.saved, c.pdn}));
    }
}

TEST_F(FileMemory, SavedOrLoadedFileIsNamedUntilANewGame) {
    play({"c3", "d4"});
    host.nextFile = path("first");
    game.files().saveToChosenFile();
    EXPECT_EQ(game.files().currentFile(), path("first.dv"));
    game.newGameHumanFirst();
    EXPECT_EQ(game.files().currentFile(), "");
    ASSERT_TRUE(game.files().loadGame(path("first.dv")));
    settle();
    EXPECT_EQ(game.files().currentFile(), path("first.dv"));
    EXPECT_EQ(host.gameFiles, (std::vector<std::string>{path("first.dv"), "", path("first.dv")}));
}

TEST_F(FileMemory, FilesThatFailNameNothing) {
    // A save that cannot be written and a load that cannot be read leave
    // the name as it was.
    host.nextFile = path("missing/folder/game");
    game.files().saveToChosenFile();
    EXPECT_FALSE(game.files().loadGame(path("nothing.dv")));
    EXPECT_EQ(game.files().currentFile(), "");
    EXPECT_TRUE(host.gameFiles.empty());
}

TEST_F(FileMemory, ImportedPdnDropsTheSavedGameName) {
    ASSERT_TRUE(game.files().saveGame(path("game.dv")));
    std::ofstream(path("game.pdn")) << "[Event \"x\"]\n1. c3-d4 f6-g5 *\n";
    host.nextPdnFile = path("game.pdn");
    game.files().importPdnFromChosenFile();
    EXPECT_EQ(game.files().currentFile(), "");
}

TEST_F(FileMemory, FolderOfEachChosenFileIsReportedOnceAndUsedNext) {
    host.nextFile = path("sub/a");
    game.files().saveToChosenFile();
    host.nextFile = path("sub/b");
    game.files().saveToChosenFile();
    host.nextPdnFile = path("c.pdn");
    game.files().exportPdnToChosenFile();
    EXPECT_EQ(host.rememberedFolders, (std::vector<std::string>{path("sub"), dir.string()}));
    game.files().loadFromChosenFile();
    EXPECT_EQ(host.lastChooserDir, dir.string());
}

TEST_F(FileMemory, FolderFromAnEarlierRunOpensTheChoosers) {
    game.files().setLastFolder(path("sub"));
    game.files().loadFromChosenFile();
    EXPECT_EQ(host.lastChooserDir, path("sub"));
    EXPECT_TRUE(host.rememberedFolders.empty());
}

TEST_F(FileMemory, LeavingOffersToSaveOnlyAGameInProgress) {
    EXPECT_TRUE(game.files().offerSaveBeforeLeaving());  // nothing played: no question
    EXPECT_TRUE(host.events.empty());
    play({"c3", "d4"});
    struct Case {
        const char* what;
        std::optional<bool> answer;
        std::optional<std::string> file;
        bool leaves;
    };
    const Case cases[] = {
        {"cancel", std::nullopt, path("x"), false},
        {"no", false, path("x"), true},
        {"yes, chooser cancelled", true, std::nullopt, false},
        {"yes and saved", true, path("kept"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.clear();
        host.answerOrCancel = c.answer;
        host.nextFile = c.file;
        EXPECT_EQ(game.files().offerSaveBeforeLeaving(), c.leaves);
        EXPECT_EQ(host.events.front(), "ask Сохранить партию перед выходом?");
    }
    EXPECT_TRUE(fs::exists(path("kept.dv")));
    EXPECT_FALSE(fs::exists(path("x.dv")));
}

}  // namespace
}  // namespace shashki
