#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>

#include "ai/search.h"
#include "game/fixture.h"
#include "record/save_file.h"
#include "record/saved_players.h"
#include "rules/make.h"

namespace shashki {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

class SavedGames : public testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        dir =
            fs::temp_directory_path() /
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
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    fs::path dir;
};

TEST_F(SavedGames, NewGameSavesAsABareBoardAndLoadsBack) {
    host.nextFile = path("empty");
    game.files().saveToChosenFile();
    EXPECT_EQ(host.lastChooserDir, dir.string() + "/games");
    Bytes bytes = bytesOf(path("empty.dv"));
    ASSERT_EQ(bytes.size(), 264u);
    EXPECT_EQ(bytes[256], 0);  // no hops
    EXPECT_EQ((Bytes{bytes.begin() + 260, bytes.end()}), (Bytes{0xff, 0xff, 0xff, 0xff}));  // -1
    play({"c3", "d4"});
    ASSERT_TRUE(game.files().loadGame(path("empty.dv")));
    settle();
    Board start;
    setStartPosition(start);
    EXPECT_EQ(game.board(), start);
    EXPECT_EQ(game.moveList().count(), 0);
}

TEST_F(SavedGames, ChoosersOpenInTheGamesFolderWhenOneIsSet) {
    // The settings may live elsewhere than the games: both choosers follow
    // gamesDir, and a save goes where the chooser points.
    game.gamesDir = path("Шашки");
    host.nextFile = path("Шашки/first");
    fs::create_directories(game.gamesDir);
    game.files().saveToChosenFile();
    EXPECT_EQ(host.lastChooserDir, game.gamesDir);
    EXPECT_TRUE(fs::exists(path("Шашки/first.dv")));
    host.lastChooserDir.clear();
    game.files().loadFromChosenFile();
    settle();
    EXPECT_EQ(host.lastChooserDir, game.gamesDir);
}

TEST_F(SavedGames, DoubleCaptureRoundTripsAsOneEntry) {
    position(boardWith({{"c3", MAN_LOWER},
                        {"a1", MAN_LOWER},
                        {"d4", MAN_UPPER},
                        {"f6", MAN_UPPER},
                        {"b8", MAN_UPPER},
                        {"h8", MAN_UPPER}}));
    play({"c3", "e5", "g7"});
    Strings before = history();
    Board board = game.board();
    int current = game.moveList().current();
    ASSERT_TRUE(game.files().saveGame(path("capture.dv")));
    Bytes bytes = bytesOf(path("capture.dv"));
    int hops = 0;
    for (int i = 0; i < game.moveList().count(); ++i) hops += game.moveList().entry(i)->hopCount();
    EXPECT_EQ(bytes.size(), 264u + 40u * hops);
    // The link field and the padding are written as zeros.
    for (int h = 0; h < hops; ++h)
        for (int b : {34, 35, 36, 37, 38, 39}) EXPECT_EQ(bytes[264 + 40 * h + b], 0) << h;

    game.newGameHumanFirst();
    settle();
    host.nextFile = path("capture.dv");
    host.clear();
    game.files().loadFromChosenFile();
    settle();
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
    game.stepBack();
    settle();
    Board shown = game.board();
    ASSERT_TRUE(game.files().saveGame(path("back.dv")));
    game.newGameHumanFirst();
    settle();
    ASSERT_TRUE(game.files().loadGame(path("back.dv")));
    settle();
    EXPECT_EQ(game.board(), shown);
    EXPECT_EQ(game.moveList().current(), 1);
    game.stepForward();
    settle();
    EXPECT_EQ(game.board(), end);
}

// A saved game goes on with the side the position leaves to move. Saved
// (or kept at closing) while the computer was to move, it is the computer
// that moves after loading, never the human twice in a row; saved half a
// move back, the computer waits for "Ходи!" as it did then, with the moves
// ahead kept.
TEST_F(SavedGames, LoadedGameGoesOnWithTheSideToMove) {
    struct Case {
        const char* name;
        std::function<void()> prepare;  // leaves the game to save
        int entries;                    // after loading and any answer
        int current;
        bool computerWaits;
    };
    const Case cases[] = {
        {"saved while the computer thinks",
         [&] {
             playWithoutWaiting({"c3", "d4"});
         },
         2, 1, false},
        {"red, saved while the computer thinks",
         [&] {
             game.newGameAs(SIDE_UPPER);
             settle();
             playWithoutWaiting({"f6", "g5"});  // leaves white no forced answer
         },
         3, 2, false},
        {"stepped back half a move",
         [&] {
             play({"c3", "d4"});
             game.stepHalfBack();
             settle();
         },
         2, 0, true},
        {"the computer has just moved",
         [&] {
             play({"c3", "d4"});
         },
         2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.newGameAs(SIDE_LOWER);
        settle();
        c.prepare();
        ASSERT_TRUE(game.files().saveGame(path("turn.dv")));
        settle();
        game.newGameHumanFirst();
        settle();
        ASSERT_TRUE(game.files().loadGame(path("turn.dv")));
        settle();
        EXPECT_EQ(game.moveList().count(), c.entries);
        EXPECT_EQ(game.moveList().current(), c.current);
        EXPECT_EQ(game.computerWaits(), c.computerWaits);
        EXPECT_EQ(game.selection().inputEnabled, !c.computerWaits);
        if (c.computerWaits) {
            EXPECT_TRUE(game.letComputerMove());
            settle();
            EXPECT_EQ(game.moveList().current(), game.moveList().count() - 1);
        }
        // The human moves next, and the entries alternate between the sides.
        EXPECT_EQ(game.sideToMove(), game.humanSide());
        EXPECT_EQ(game.sideAfterHistory(), game.humanSide());
        EXPECT_TRUE(game.selection().inputEnabled);
    }
}

// A game saved after the human's move took the computer's last piece (the
// official rules keep that move) is over when loaded, as it was when saved:
// the human does not move on in it.
TEST_F(SavedGames, GameSavedAtItsEndLoadsOver) {
    game.setRules(RuleSet::Official);
    position(boardWith({{"c3", MAN_LOWER}, {"d4", MAN_UPPER}}));
    play({"c3", "e5"});
    ASSERT_TRUE(game.isOver());
    ASSERT_TRUE(game.files().saveGame(path("won.dv")));
    game.newGameAs(SIDE_LOWER);
    settle();
    ASSERT_TRUE(game.files().loadGame(path("won.dv")));
    settle();
    EXPECT_EQ(game.moveList().count(), 1);
    EXPECT_TRUE(game.isOver());
    EXPECT_EQ(game.result(), "1-0");
    EXPECT_FALSE(game.selection().inputEnabled);
}

TEST_F(SavedGames, CancelledChoosersChangeNothing) {
    play({"c3", "d4"});
    Board board = game.board();
    host.nextFile.reset();
    game.files().saveToChosenFile();
    game.files().loadFromChosenFile();
    settle();
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(game.board(), board);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SavedGames, UnwritableTargetIsReportedAndLeavesNoFile) {
    EXPECT_FALSE(game.files().saveGame(path("missing-folder/x.dv")));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("Не удалось сохранить"), std::string::npos);
    EXPECT_EQ(host.captions[0], "Шашки");
    EXPECT_TRUE(fs::is_empty(dir));
}

// Every malformed file is rejected with a message and the game untouched.
TEST_F(SavedGames, MalformedFilesAreRejected) {
    play({"c3", "d4"});
    ASSERT_TRUE(game.files().saveGame(path("good.dv")));
    const Bytes good = bytesOf(path("good.dv"));
    auto setInt = [](Bytes b, size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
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
        {"one byte long",
         [&] {
             Bytes b = good;
             b.push_back(0);
             return b;
         }()},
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
    for (int i = 0; i < 501; ++i)
        tooMany.insert(tooMany.end(), good.begin() + hop0, good.begin() + hop0 + 40);
    cases.push_back({"501 separate moves", tooMany});

    Board board = game.board();
    Strings record = history();
    for (const Case& c : cases) {
        write(path("bad.dv"), c.bytes);
        host.clear();
        EXPECT_FALSE(game.files().loadGame(path("bad.dv"))) << c.name;
        settle();
        EXPECT_EQ(host.messages.size(), 1u) << c.name;
        EXPECT_EQ(game.board(), board) << c.name;
        EXPECT_EQ(history(), record) << c.name;
    }
    host.clear();
    EXPECT_FALSE(game.files().loadGame(path("no-such-file.dv")));
    settle();
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(game.files().loadGame(path("good.dv")));
    settle();
}

// One hop given by square names, with what it captures and whether it
// crowns, as a history entry holds it.
struct HopPlan {
    const char* from;
    const char* to;
    const char* captured = nullptr;
    int capturedCode = CELL_EMPTY;
    bool promotion = false;
};

MovePtr makeHop(const HopPlan& h) {
    auto col = [](const char* sq) { return sq[0] - 'a'; };
    auto row = [](const char* sq) { return 8 - (sq[1] - '0'); };
    return std::make_unique<CMove>(col(h.from), row(h.from), col(h.to), row(h.to),
                                   h.captured ? col(h.captured) : 0,
                                   h.captured ? row(h.captured) : 0, 0, h.captured != nullptr,
                                   nullptr, h.capturedCode, h.promotion);
}

// A history whose entries are single hops, and the board they lead to from
// `start` when played up to and including entry `upTo`.
struct Record {
    Board board;
    CMoveList list;
};
std::unique_ptr<Record> recordOf(Board start, std::initializer_list<HopPlan> hops, int current,
                                 int upTo) {
    auto r = std::make_unique<Record>();
    r->board = start;
    int i = 0;
    for (const HopPlan& h : hops) {
        MovePtr hop = makeHop(h);
        if (i++ <= upTo) doHop(r->board, *hop);
        r->list.addMove(std::move(hop));
    }
    r->list.setCurrent(current);
    return r;
}

Board startBoard() {
    Board b;
    setStartPosition(b);
    return b;
}

// Each file below is well formed field by field, but its history is not a
// game that leads to its board. Loading must refuse it like any bad file.
TEST_F(SavedGames, HistoriesThatDoNotFitTheBoardAreRejected) {
    const HopPlan c3d4{"c3", "d4"}, f6e5{"f6", "e5"};
    const HopPlan d4f6{"d4", "f6", "e5", MAN_UPPER};
    Board thirteen = startBoard();
    thirteen[cellIndex(3, 4)] = MAN_LOWER;  // d4, one man more than a side has
    struct Case {
        const char* name;
        std::unique_ptr<Record> record;
    };
    Case cases[] = {
        {"board not reached by the moves",
         [&] {
             auto r = recordOf(startBoard(), {c3d4, f6e5, d4f6}, 2, 2);
             r->board = startBoard();
             return r;
         }()},
        {"stepping back puts a man on a light square",
         [&] {
             auto r = recordOf(startBoard(), {c3d4}, 0, 0);
             r->list.entry(0)->fromCol = 2;  // c4: a light square
             r->list.entry(0)->fromRow = 4;
             return r;
         }()},
        {"stepping back conjures a thirteenth piece",
         [&] {
             auto r = recordOf(startBoard(), {c3d4}, 0, 0);
             r->list.entry(0)->capturedCol = 4;  // "captures" e5, which was empty
             r->list.entry(0)->capturedRow = 3;
             r->list.entry(0)->capturedCode = MAN_UPPER;
             r->list.entry(0)->isCapture = true;
             return r;
         }()},
        {"a capture recorded as a step loses a piece",
         [&] {
             auto r = recordOf(startBoard(), {c3d4, f6e5, d4f6}, 2, 2);
             CMove* capture = r->list.entry(2);
             capture->capturedCol = capture->capturedRow = 0;
             capture->capturedCode = CELL_EMPTY;
             capture->isCapture = false;
             return r;
         }()},
        {"a step while a capture is compulsory",
         recordOf(startBoard(), {c3d4, f6e5, {"a3", "b4"}}, 2, 2)},
        {"a crowned man on an ordinary step",
         recordOf(startBoard(), {{"c3", "d4", nullptr, CELL_EMPTY, true}}, 0, 0)},
        {"a man stepping backwards",
         recordOf(boardWith({{"d4", MAN_LOWER}, {"h8", MAN_UPPER}}), {{"d4", "c3"}}, 0, 0)},
        {"a move after the current one breaks the rules",
         recordOf(startBoard(), {c3d4, f6e5, {"d4", "d6"}}, 1, 1)},
        {"the current index names another position",
         recordOf(startBoard(), {c3d4, f6e5, d4f6}, 1, 2)},
        {"thirteen men on one side", recordOf(thirteen, {}, -1, -1)},
        {"a hop from an empty square", recordOf(startBoard(), {c3d4, {"c3", "d4"}}, 1, 1)},
        // Replayed after the current entry, so only the comparison of the
        // taken piece's code can tell that e5 held a man and not a king.
        {"a captured man recorded as a king",
         recordOf(startBoard(), {c3d4, f6e5, {"d4", "f6", "e5", KING_UPPER}}, 1, 1)},
    };

    play({"c3", "d4"});
    const Board board = game.board();
    const Strings record = history();
    for (Case& c : cases) {
        ASSERT_NE(c.record, nullptr) << c.name;
        write(path("bad.dv"), saveGameBytes(c.record->board, c.record->list));
        host.clear();
        EXPECT_FALSE(game.files().loadGame(path("bad.dv"))) << c.name;
        settle();
        EXPECT_EQ(host.messages.size(), 1u) << c.name;
        EXPECT_EQ(game.board(), board) << c.name;
        EXPECT_EQ(history(), record) << c.name;
    }
}

// A history must start from a position a game can start from, by the same
// rule and in the same words as the position editor; the game shown before
// stays as it was.
TEST_F(SavedGames, HistoryFromAnImpossibleStartIsRefusedWithTheReason) {
    const Board manOnE1 = boardWith({{"c3", MAN_LOWER}, {"a1", MAN_LOWER}, {"e1", MAN_UPPER}});
    struct Case {
        const char* name;
        std::unique_ptr<Record> record;
        const char* reason;
    };
    Case cases[] = {
        {"a black man on its last row, no history", recordOf(manOnE1, {}, -1, -1),
         "Красная шашка на e1 стоит на поле превращения"},
        {"the same man, with a legal move played after it", recordOf(manOnE1, {{"c3", "d4"}}, 0, 0),
         "Красная шашка на e1 стоит на поле превращения"},
        {"a white man on its last row",
         recordOf(boardWith({{"b8", MAN_LOWER}, {"c3", MAN_LOWER}, {"h6", MAN_UPPER}}), {}, -1, -1),
         "Белая шашка на b8 стоит на поле превращения"},
        {"no black piece", recordOf(boardWith({{"c3", MAN_LOWER}}), {}, -1, -1),
         "У красных нет ни одной шашки"},
        {"no white piece", recordOf(boardWith({{"f6", KING_UPPER}}), {}, -1, -1),
         "У белых нет ни одной шашки"},
    };
    play({"c3", "d4"});
    const Board board = game.board();
    const Strings record = history();
    for (Case& c : cases) {
        write(path("impossible.dv"), saveGameBytes(c.record->board, c.record->list));
        host.clear();
        EXPECT_FALSE(game.files().loadGame(path("impossible.dv"))) << c.name;
        settle();
        ASSERT_EQ(host.messages.size(), 1u) << c.name;
        EXPECT_NE(host.messages[0].find("партия начинается с невозможной позиции"),
                  std::string::npos)
            << host.messages[0];
        EXPECT_NE(host.messages[0].find(c.reason), std::string::npos) << host.messages[0];
        EXPECT_EQ(game.board(), board) << c.name;
        EXPECT_EQ(history(), record) << c.name;
    }
}

// Whole games the game plays itself, with captures, crownings and kings,
// in both variants and under both rule sets: every few moves, and once more
// after stepping back, the saved file loads into a fresh game unchanged and
// saves again byte for byte.
TEST_F(SavedGames, GamesTheGameWritesAlwaysLoadBack) {
    for (RuleSet rules : {RuleSet::House, RuleSet::Official}) {
        for (bool giveaway : {false, true}) {
            SCOPED_TRACE(std::string(ruleSetName(rules)) + (giveaway ? " giveaway" : " russian"));
            giveaway ? game.setVariant(GAME_GIVEAWAY) : game.setVariant(GAME_STANDARD);
            game.setRules(rules);
            game.searchDepth = 2;
            game.newGameHumanFirst();
            settle();
            int captures = 0, crownings = 0;
            auto square = [](int col, int row) {
                return std::string{static_cast<char>('a' + col), static_cast<char>('8' - row)};
            };
            auto roundTrip = [&](const std::string& name) {
                ASSERT_TRUE(game.files().saveGame(path(name)));
                testing::RecordingHost otherHost;
                Game other(otherHost);
                giveaway ? other.setVariant(GAME_GIVEAWAY) : other.setVariant(GAME_STANDARD);
                other.setRules(rules);
                ASSERT_TRUE(other.files().loadGame(path(name))) << name;
                EXPECT_EQ(other.board(), game.board());
                EXPECT_EQ(other.moveList().current(), game.moveList().current());
                ASSERT_EQ(other.moveList().count(), game.moveList().count());
                for (int i = 0; i < game.moveList().count(); ++i)
                    EXPECT_EQ(moveNotation(*other.moveList().entry(i)),
                              moveNotation(*game.moveList().entry(i)));
                EXPECT_EQ(saveGameBytes(other.board(), other.moveList(), other.rules()),
                          bytesOf(path(name)));
            };
            for (int turn = 0; turn < 150 && game.selection().inputEnabled; ++turn) {
                CMoves list;
                listMoves(game.board(), list, SIDE_LOWER, game.rulesInForce());
                if (list.empty()) break;
                // A spread of choices rather than always the first.
                const CMove& move = *list.at((turn * 7) % list.count());
                ASSERT_EQ(click(square(move.fromCol, move.fromRow)), ClickResult::Selected);
                for (const CMove* hop = &move; hop; hop = hop->next.get()) {
                    captures += hop->capturedCol != 0;
                    crownings += hop->isPromotion;
                    ASSERT_EQ(click(square(hop->toCol, hop->toRow)), ClickResult::Hopped);
                }
                settle();
                if (turn % 10 == 0) roundTrip("turn" + std::to_string(turn) + ".dv");
            }
            for (int i = 0; i < game.moveList().count(); ++i)
                for (const CMove* hop = game.moveList().entry(i); hop; hop = hop->next.get()) {
                    captures += hop->capturedCol != 0;
                    crownings += hop->isPromotion;
                }
            EXPECT_GT(captures, 0);
            EXPECT_GT(crownings, 0);
            roundTrip("end.dv");
            for (int i = 0; i < 7; ++i) game.stepBack();
            settle();
            roundTrip("back.dv");
        }
    }
}

// A game saved in the middle of a capture holds the hops made so far; under
// either rule set (under the official ones the taken piece still stands)
// the file loads back, with the human to move.
TEST_F(SavedGames, GameSavedInTheMiddleOfACaptureLoadsBack) {
    for (RuleSet rules : {RuleSet::House, RuleSet::Official}) {
        SCOPED_TRACE(ruleSetName(rules));
        game.newGameHumanFirst();
        settle();
        game.setRules(rules);
        position(boardWith({{"c3", MAN_LOWER},
                            {"a1", MAN_LOWER},
                            {"d4", MAN_UPPER},
                            {"f6", MAN_UPPER},
                            {"b8", MAN_UPPER},
                            {"h8", MAN_UPPER}}));
        play({"c3", "e5"});
        ASSERT_FALSE(game.selection().canStartMove);  // the capture goes on
        ASSERT_TRUE(game.files().saveGame(path("half.dv")));
        testing::RecordingHost otherHost;
        Game other(otherHost);
        other.setRules(rules);
        ASSERT_TRUE(other.files().loadGame(path("half.dv")));
        EXPECT_EQ(other.board(), game.board());
        EXPECT_EQ(other.moveList().count(), game.moveList().count());
        // The capture is not resumed as such: the human starts a new move,
        // the computer does not answer half a move.
        EXPECT_FALSE(other.computerThinking());
        EXPECT_EQ(other.sideToMove(), SIDE_LOWER);
        EXPECT_TRUE(other.selection().inputEnabled && other.selection().canStartMove);
    }
}

// Only a regular file is read. A FIFO would block the game for ever waiting
// for a writer, a device could stream without end.
TEST_F(SavedGames, NonRegularFilesAreRefusedWithoutReading) {
    play({"c3", "d4"});
    const Board board = game.board();
    const Strings record = history();
    ASSERT_EQ(::mkfifo(path("pipe.dv").c_str(), 0600), 0);
    fs::create_directory(path("folder.dv"));
    for (const std::string& name : {path("pipe.dv"), path("folder.dv"), std::string("/dev/zero")}) {
        SCOPED_TRACE(name);
        host.clear();
        auto loading = std::async(std::launch::async, [&] { return game.files().loadGame(name); });
        settle();
        if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "loading blocked";
            // Give the blocked reader a writer that closes at once.
            int fd = ::open(name.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        EXPECT_FALSE(loading.get());
        EXPECT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(game.board(), board);
        EXPECT_EQ(history(), record);
    }
}

// The protocol of C3:D4, F6:E5 and D4+F6, kept as a game between two
// people: against the computer, red would answer at once on loading.
TEST_F(SavedGames, LoadedRecordShowsTheWorkedProtocolExample) {
    CMoveList list;
    list.addMove(std::make_unique<CMove>(2, 5, 3, 4, 0, 0, 0, false, nullptr, CELL_EMPTY, false));
    list.addMove(std::make_unique<CMove>(5, 2, 4, 3, 0, 0, 0, false, nullptr, CELL_EMPTY, false));
    list.addMove(std::make_unique<CMove>(3, 4, 5, 2, 4, 3, 1, true, nullptr, MAN_UPPER, false));
    Board board;
    setStartPosition(board);
    for (int i = 0; i < list.count(); ++i) doMove(board, *list.entry(i));
    Bytes bytes = saveGameBytes(board, list);
    appendSavedPlayers(bytes, SavedPlayers{SIDE_LOWER, true});
    write(path("example.dv"), bytes);
    ASSERT_TRUE(game.files().loadGame(path("example.dv")));
    settle();
    EXPECT_EQ(host.protocol.lines, (Strings{"1", "C3:D4", "F6:E5", "3", "D4+F6"}));
    EXPECT_EQ(host.protocol.currentText, "3");
    EXPECT_EQ(host.protocol.totalText, "3");
}

// The rule set travels in the hop records' padding: a game saved under the
// official rules loads under them, and a house game's bytes stay as they
// always were (padding zero).
TEST_F(SavedGames, RuleSetIsMarkedInTheHopsAndRestoredOnLoading) {
    for (RuleSet rules : {RuleSet::Official, RuleSet::House}) {
        game.newGameHumanFirst();
        settle();
        game.setRules(rules);
        play({"c3", "d4"});
        ASSERT_TRUE(game.files().saveGame(path("rules.dv")));
        Bytes bytes = bytesOf(path("rules.dv"));
        ASSERT_GE(bytes.size(), static_cast<size_t>(SAVE_HEADER_BYTES + 2 * SAVE_HOP_BYTES));
        for (int hop = 0; hop < 2; ++hop)
            EXPECT_EQ(bytes[SAVE_HEADER_BYTES + hop * SAVE_HOP_BYTES + 34],
                      rules == RuleSet::Official ? 1 : 0);
        game.setRules(rules == RuleSet::Official ? RuleSet::House : RuleSet::Official);
        ASSERT_TRUE(game.files().loadGame(path("rules.dv")));
        settle();
        EXPECT_EQ(game.rules(), rules);
    }
}

// A long-range king capture is legal only under the official rules: the
// file marked with them loads and is checked by them; the same bytes marked
// as a house game are refused.
TEST_F(SavedGames, OfficialCaptureLoadsOnlyUnderItsMark) {
    position(boardWith({{"a1", KING_LOWER},
                        {"c3", MAN_UPPER},
                        {"f4", MAN_UPPER},
                        {"b8", MAN_UPPER},
                        {"d8", MAN_UPPER}}));
    game.setRules(RuleSet::Official);
    play({"a1", "e5", "h2"});
    const Board saved = game.board();
    ASSERT_TRUE(game.files().saveGame(path("long.dv")));
    game.newGameHumanFirst();
    settle();
    game.setRules(RuleSet::House);
    ASSERT_TRUE(game.files().loadGame(path("long.dv")));
    settle();
    EXPECT_EQ(game.rules(), RuleSet::Official);
    EXPECT_EQ(game.board(), saved);

    Bytes bytes = bytesOf(path("long.dv"));
    for (size_t at = SAVE_HEADER_BYTES + 34; at < bytes.size(); at += SAVE_HOP_BYTES) bytes[at] = 0;
    write(path("house.dv"), bytes);
    EXPECT_FALSE(game.files().loadGame(path("house.dv")));
    settle();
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
    // Fills the history from `start`, which must hold lower kings on a1 and
    // h2: they step to and fro (a1:b2, h2:g3, b2:a1, g3:h2, ...; no entry
    // starts where the one before ends), then `last` if given, 500 entries
    // in all. Loads the result; the board is `start` after those moves.
    void loadFull(Board start, std::optional<HopPlan> last = std::nullopt) {
        const HopPlan cycle[] = {{"a1", "b2"}, {"h2", "g3"}, {"b2", "a1"}, {"g3", "h2"}};
        CMoveList list;
        Board board = start;
        for (int i = 0; i < CMoveList::CAPACITY; ++i) {
            MovePtr hop = makeHop(last && i == CMoveList::CAPACITY - 1 ? *last : cycle[i % 4]);
            doHop(board, *hop);
            ASSERT_EQ(list.addMove(std::move(hop)), nullptr);
        }
        write(path("full.dv"), saveGameBytes(board, list));
        ASSERT_TRUE(game.files().loadGame(path("full.dv")));
        settle();
        ASSERT_EQ(game.moveList().count(), CMoveList::CAPACITY);
        ASSERT_EQ(game.board(), board);
        host.clear();
    }
};

TEST_F(FullHistory, MovesArePlayedButNotRecorded) {
    // The last recorded move is the computer's, h8 to g7: the human is to
    // move.
    loadFull(
        boardWith({{"c3", MAN_LOWER}, {"h8", MAN_UPPER}, {"a1", KING_LOWER}, {"h2", KING_LOWER}}),
        HopPlan{"h8", "g7"});
    play({"c3", "d4"});
    EXPECT_EQ(cell("d4"), MAN_LOWER);
    EXPECT_EQ(cell("g7"), CELL_EMPTY);  // the computer moved too
    EXPECT_EQ(game.moveList().count(), CMoveList::CAPACITY);
    EXPECT_EQ(game.moveList().current(), CMoveList::CAPACITY - 1);
    EXPECT_EQ(host.protocol.totalText, "500");
    EXPECT_EQ(moveNotation(*game.moveList().entry(CMoveList::CAPACITY - 1)), "H8:G7");
}

TEST_F(FullHistory, UnrecordedWinningMoveIsNotTakenBack) {
    // The last recorded move brings the computer's man from c5 to d4.
    loadFull(
        boardWith({{"c3", MAN_LOWER}, {"c5", MAN_UPPER}, {"a1", KING_LOWER}, {"h2", KING_LOWER}}),
        HopPlan{"c5", "d4"});
    play({"c3", "e5"});
    EXPECT_EQ(host.messages, Strings{"Вы победили."});
    EXPECT_EQ(cell("e5"), MAN_LOWER);
    EXPECT_EQ(cell("d4"), CELL_EMPTY);
    EXPECT_EQ(cell("c5"), CELL_EMPTY);  // the computer's last move is not taken back
    EXPECT_EQ(game.moveList().count(), CMoveList::CAPACITY);
    EXPECT_EQ(moveNotation(*game.moveList().entry(CMoveList::CAPACITY - 1)), "C5:D4");
}

}  // namespace
}  // namespace shashki
