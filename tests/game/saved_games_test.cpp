#include <filesystem>
#include <fstream>

#include "game/fixture.h"
#include "record/save_file.h"

namespace shashki {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class SavedGames : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        dir = fs::temp_directory_path() /
              ("shashki-saves-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        game.workDir = dir.string();
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    Bytes bytesOf(const std::string& file) const { return *readFileLimited(file, 1 << 20); }
    void write(const std::string& file, const Bytes& bytes) const {
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    fs::path dir;
};

TEST_F(SavedGames, NewGameSavesAsABareBoardAndLoadsBack) {
    host.nextFile = path("empty");
    game.mnSaveClick();
    EXPECT_EQ(host.lastChooserDir, dir.string() + "/games");
    Bytes bytes = bytesOf(path("empty.dv"));
    ASSERT_EQ(bytes.size(), 264u);
    EXPECT_EQ(bytes[256], 0);                                 // no hops
    EXPECT_EQ((Bytes{bytes.begin() + 260, bytes.end()}), (Bytes{0xff, 0xff, 0xff, 0xff}));  // -1
    play({"c3", "d4"});
    ASSERT_TRUE(game.loadGame(path("empty.dv")));
    Board start;
    setStartPosition(start);
    EXPECT_EQ(game.board(), start);
    EXPECT_EQ(game.moveList().count(), 0);
}

TEST_F(SavedGames, DoubleCaptureRoundTripsAsOneEntry) {
    position(boardWith({{"c3", MAN_LOWER}, {"a1", MAN_LOWER}, {"d4", MAN_UPPER}, {"f6", MAN_UPPER},
                        {"b8", MAN_UPPER}, {"h8", MAN_UPPER}}));
    play({"c3", "e5", "g7"});
    Strings before = history();
    Board board = game.board();
    int current = game.moveList().current();
    ASSERT_TRUE(game.saveGame(path("capture.dv")));
    Bytes bytes = bytesOf(path("capture.dv"));
    int hops = 0;
    for (int i = 0; i < game.moveList().count(); ++i) hops += game.moveList().entry(i)->hopCount();
    EXPECT_EQ(bytes.size(), 264u + 40u * hops);
    // The link field and the padding are written as zeros.
    for (int h = 0; h < hops; ++h)
        for (int b : {34, 35, 36, 37, 38, 39}) EXPECT_EQ(bytes[264 + 40 * h + b], 0) << h;

    game.mnFirstClick();
    host.nextFile = path("capture.dv");
    host.clear();
    game.mnLoadClick();
    EXPECT_EQ(history(), before);
    EXPECT_EQ(game.board(), board);
    EXPECT_EQ(game.moveList().current(), current);
    EXPECT_EQ(host.protocol.lines[1], "C3+E5+G7");
    const Select& s = game.selection();
    EXPECT_TRUE(s.inputEnabled && s.canStartMove && !s.hasSelection);
}

TEST_F(SavedGames, SteppedBackGameReplaysForwardAfterLoading) {
    play({"c3", "d4"});
    play({"g3", "h4"});
    Board end = game.board();
    game.mnMoveBackClick();
    Board shown = game.board();
    ASSERT_TRUE(game.saveGame(path("back.dv")));
    game.mnFirstClick();
    ASSERT_TRUE(game.loadGame(path("back.dv")));
    EXPECT_EQ(game.board(), shown);
    EXPECT_EQ(game.moveList().current(), 1);
    game.mnMoveNextClick();
    EXPECT_EQ(game.board(), end);
}

TEST_F(SavedGames, CancelledChoosersChangeNothing) {
    play({"c3", "d4"});
    Board board = game.board();
    host.nextFile.reset();
    game.mnSaveClick();
    game.mnLoadClick();
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(game.board(), board);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SavedGames, UnwritableTargetIsReportedAndLeavesNoFile) {
    EXPECT_FALSE(game.saveGame(path("missing-folder/x.dv")));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("Не удалось сохранить"), std::string::npos);
    EXPECT_EQ(host.captions[0], "Шашки");
    EXPECT_TRUE(fs::is_empty(dir));
}

// Every malformed file is rejected with a message and the game untouched.
TEST_F(SavedGames, MalformedFilesAreRejected) {
    play({"c3", "d4"});
    ASSERT_TRUE(game.saveGame(path("good.dv")));
    const Bytes good = bytesOf(path("good.dv"));
    auto setInt = [](Bytes b, size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
        return b;
    };
    auto setByte = [](Bytes b, size_t at, uint8_t v) {
        b[at] = v;
        return b;
    };
    const size_t hop0 = 264;
    struct Case {
        const char* name;
        Bytes bytes;
    };
    std::vector<Case> cases = {
        {"empty file", {}},
        {"shorter than the header", Bytes(good.begin(), good.begin() + 100)},
        {"one byte short", Bytes(good.begin(), good.end() - 1)},
        {"one byte long", [&] { Bytes b = good; b.push_back(0); return b; }()},
        {"negative hop count", setInt(good, 256, -1)},
        {"huge hop count", setInt(good, 256, 0x7fffffff)},
        {"cell code 6", setInt(good, 4, 6)},
        {"piece on a light square", setInt(good, 0, MAN_LOWER)},
        {"coordinate 8", setInt(good, hop0 + 8, 8)},
        {"negative coordinate", setInt(good, hop0 + 4, -1)},
        {"capture flag 2", setByte(good, hop0 + 32, 2)},
        {"promotion flag 7", setByte(good, hop0 + 33, 7)},
        {"captured code 0", setInt(good, hop0 + 28, 0)},
        {"captured code 6", setInt(good, hop0 + 28, 6)},
        {"current below -1", setInt(good, 260, -2)},
        {"current past the entries", setInt(good, 260, 2)},
    };
    // More entries than the history holds, none joining the one before.
    Bytes tooMany(good.begin(), good.begin() + 256);
    Bytes counts = setInt(setInt(Bytes(8, 0), 0, 501), 4, 0);
    tooMany.insert(tooMany.end(), counts.begin(), counts.end());
    for (int i = 0; i < 501; ++i) tooMany.insert(tooMany.end(), good.begin() + hop0, good.begin() + hop0 + 40);
    cases.push_back({"501 separate moves", tooMany});

    Board board = game.board();
    Strings record = history();
    for (const Case& c : cases) {
        write(path("bad.dv"), c.bytes);
        host.clear();
        EXPECT_FALSE(game.loadGame(path("bad.dv"))) << c.name;
        EXPECT_EQ(host.messages.size(), 1u) << c.name;
        EXPECT_EQ(game.board(), board) << c.name;
        EXPECT_EQ(history(), record) << c.name;
    }
    host.clear();
    EXPECT_FALSE(game.loadGame(path("no-such-file.dv")));
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(game.loadGame(path("good.dv")));
}

// The protocol of C3:D4, F6:E5 and D4+F6, before the computer answers.
TEST_F(SavedGames, LoadedRecordShowsTheWorkedProtocolExample) {
    CMoveList list;
    list.addMove(std::make_unique<CMove>(2, 5, 3, 4, 0, 0, 0, false, nullptr, CELL_EMPTY, false));
    list.addMove(std::make_unique<CMove>(5, 2, 4, 3, 0, 0, 0, false, nullptr, CELL_EMPTY, false));
    list.addMove(std::make_unique<CMove>(3, 4, 5, 2, 4, 3, 1, true, nullptr, MAN_UPPER, false));
    Board board;
    setStartPosition(board);
    write(path("example.dv"), saveGameBytes(board, list));
    ASSERT_TRUE(game.loadGame(path("example.dv")));
    EXPECT_EQ(host.protocol.lines, (Strings{"1", "C3:D4", "F6:E5", "3", "D4+F6"}));
    EXPECT_EQ(host.protocol.currentText, "3");
    EXPECT_EQ(host.protocol.totalText, "3");
}

// The rule set travels in the hop records' padding: a game saved under the
// official rules loads under them, and a house game's bytes stay as they
// always were (padding zero).
TEST_F(SavedGames, RuleSetIsMarkedInTheHopsAndRestoredOnLoading) {
    for (RuleSet rules : {RuleSet::Official, RuleSet::House}) {
        game.mnFirstClick();
        game.setRules(rules);
        play({"c3", "d4"});
        ASSERT_TRUE(game.saveGame(path("rules.dv")));
        Bytes bytes = bytesOf(path("rules.dv"));
        ASSERT_GE(bytes.size(), static_cast<size_t>(SAVE_HEADER_BYTES + 2 * SAVE_HOP_BYTES));
        for (int hop = 0; hop < 2; ++hop)
            EXPECT_EQ(bytes[SAVE_HEADER_BYTES + hop * SAVE_HOP_BYTES + 34],
                      rules == RuleSet::Official ? 1 : 0);
        game.setRules(rules == RuleSet::Official ? RuleSet::House : RuleSet::Official);
        ASSERT_TRUE(game.loadGame(path("rules.dv")));
        EXPECT_EQ(game.rules(), rules);
    }
}

TEST(SaveExtension, AppendsDvUnlessPresentInAnyCase) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (Case c : {Case{"game", "game.dv"}, Case{"game.dv", "game.dv"}, Case{"GAME.DV", "GAME.DV"},
                   Case{"game.txt", "game.txt.dv"}, Case{"dv", "dv.dv"}, Case{"a.Dv", "a.Dv"}})
        EXPECT_EQ(withSaveExtension(c.in), c.out) << c.in;
}

// A full history (500 entries, loaded from a file) still lets the game be
// played on: moves change the board but are not recorded, and a winning
// move that could not be recorded is not "taken back" through another entry.
class FullHistory : public SavedGames {
protected:
    void loadFull(Board board) {
        CMoveList list;
        // A1:B2 over and over: no entry starts where the one before ends.
        for (int i = 0; i < CMoveList::CAPACITY; ++i)
            ASSERT_EQ(list.addMove(std::make_unique<CMove>(0, 7, 1, 6, 0, 0, 0, false, nullptr,
                                                           CELL_EMPTY, false)),
                      nullptr);
        write(path("full.dv"), saveGameBytes(board, list));
        ASSERT_TRUE(game.loadGame(path("full.dv")));
        ASSERT_EQ(game.moveList().count(), CMoveList::CAPACITY);
        host.clear();
    }
};

TEST_F(FullHistory, MovesArePlayedButNotRecorded) {
    loadFull(boardWith({{"c3", MAN_LOWER}, {"h8", MAN_UPPER}}));
    play({"c3", "d4"});
    EXPECT_EQ(cell("d4"), MAN_LOWER);
    EXPECT_EQ(cell("h8"), CELL_EMPTY);  // the computer moved too
    EXPECT_EQ(game.moveList().count(), CMoveList::CAPACITY);
    EXPECT_EQ(game.moveList().current(), CMoveList::CAPACITY - 1);
    EXPECT_EQ(host.protocol.totalText, "500");
    EXPECT_EQ(moveNotation(*game.moveList().entry(CMoveList::CAPACITY - 1)), "A1:B2");
}

TEST_F(FullHistory, UnrecordedWinningMoveIsNotTakenBack) {
    loadFull(boardWith({{"c3", MAN_LOWER}, {"d4", MAN_UPPER}}));
    play({"c3", "e5"});
    EXPECT_EQ(host.messages, Strings{"Вы победили."});
    EXPECT_EQ(cell("e5"), MAN_LOWER);
    EXPECT_EQ(cell("d4"), CELL_EMPTY);
    EXPECT_EQ(cell("a1"), CELL_EMPTY);  // no stray A1:B2 taken back
    EXPECT_EQ(game.moveList().count(), CMoveList::CAPACITY);
}

}  // namespace
}  // namespace shashki
