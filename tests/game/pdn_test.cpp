// Games in PDN inside the game: export, import, clipboard, the protocol in
// the standard notation and clicks on its lines.

#include <algorithm>
#include <functional>

#include "game/fixture.h"
#include "pdn/replay.h"
#include "pdn/writer.h"
#include "record/save_file.h"
#include "sound/sound_ids.h"

namespace shashki::testing {
namespace {

class PdnGames : public GameTest {
  protected:
    // The human plays legal moves (picked by `seed`) with clicks, the
    // computer answers, until the game ends or `moves` moves are made.
    void playOut(int moves, uint32_t seed) {
        for (int i = 0; i < moves && game.selection().inputEnabled; ++i) {
            CMoves list;
            pdn::listLegalMoves(game.board(), game.sideToMove(), Rules::house(), list);
            if (list.empty()) return;
            seed = seed * 1103515245u + 12345u;
            const CMove& move =
                *list.at(static_cast<int>((seed >> 8) % static_cast<uint32_t>(list.count())));
            for (pdn::SquareRef sq : pdn::chainSquares(move)) {
                ClickResult r = game.clickSquare(Square{sq.col, sq.row});
                ASSERT_TRUE(r == ClickResult::Selected || r == ClickResult::Hopped);
            }
            settle();
        }
    }
    Bytes dv() const { return saveGameBytes(game.board(), game.moveList()); }
    int captures() const {
        int n = 0;
        for (int i = 0; i < game.moveList().count(); ++i) n += game.moveList().entry(i)->isCapture;
        return n;
    }
};

TEST_F(PdnGames, PlayedGamesComeBackAsTheSameHistoryBoardAndSavedBytes) {
    int compared = 0, withCaptures = 0;
    for (bool giveaway : {false, true})
        for (bool computerFirst : {false, true})
            for (uint32_t seed : {3u, 11u, 29u}) {
                SCOPED_TRACE("giveaway " + std::to_string(giveaway) + " computer first " +
                             std::to_string(computerFirst) + " seed " + std::to_string(seed));
                game.setRandomState(RANDOM_START_STATE);
                giveaway ? game.setVariant(GAME_GIVEAWAY) : game.setVariant(GAME_STANDARD);
                computerFirst ? game.newGameComputerFirst() : game.newGameHumanFirst();
                settle();
                playOut(40, seed);
                std::string text = game.files().pdnText();
                Bytes before = dv();
                withCaptures += captures() > 0;

                // Read into a fresh game in the other variant.
                RecordingHost otherHost;
                Game other(otherHost);
                other.searchDepth = game.searchDepth;  // the level names Black
                giveaway ? other.setVariant(GAME_STANDARD) : other.setVariant(GAME_GIVEAWAY);
                other.newGameHumanFirst();
                ASSERT_TRUE(other.files().importPdnText(text))
                    << (otherHost.messages.empty() ? "" : otherHost.messages[0]) << "\n"
                    << text;
                EXPECT_EQ(other.gameType(), giveaway ? GAME_GIVEAWAY : GAME_STANDARD);
                EXPECT_EQ(otherHost.variantChanges.size(), 1u);
                EXPECT_EQ(other.board(), game.board());
                EXPECT_EQ(saveGameBytes(other.board(), other.moveList()), before) << text;
                EXPECT_EQ(other.result(), game.result());
                EXPECT_EQ(otherHost.protocol.lines, host.protocol.lines);
                EXPECT_EQ(other.files().pdnText(), text);
                ++compared;
            }
    EXPECT_EQ(compared, 12);
    EXPECT_GT(withCaptures, 6);
}

TEST_F(PdnGames, ExportedTagsNameThePlayersTheLevelAndTheResult) {
    game.searchDepth = 5;
    play({"c3", "d4"});
    pdn::PdnGame g = game.files().pdnGame();
    EXPECT_EQ(*g.tag("Event"), "Шашки");
    EXPECT_EQ(*g.tag("Date"), "2024.03.05");
    EXPECT_EQ(*g.tag("White"), "Игрок");
    EXPECT_EQ(*g.tag("Black"), "Любитель");
    EXPECT_EQ(*g.tag("Rules"), "house");
    EXPECT_EQ(g.tag("FEN"), nullptr);
    EXPECT_EQ(*g.tag("Result"), "*");
    EXPECT_EQ(g.moves[0].text, "c3-d4");

    // The computer opened: the standard position with Black to move.
    game.newGameComputerFirst();
    settle();
    g = game.files().pdnGame();
    EXPECT_EQ(*g.tag("FEN"), pdn::writeFen(pdn::startPosition().board, SIDE_UPPER));
    EXPECT_TRUE(g.moves[0].ellipsis);
}

TEST_F(PdnGames, ExportedPlayerNamesFollowTheHumansColourAndTheOpponent) {
    struct Case {
        const char* name;
        std::function<void(Game&)> setUp;
        const char* white;
        const char* black;
    };
    const Case cases[] = {
        {"the human plays red", [](Game& g) { g.newGameAs(SIDE_UPPER); }, "Кандидат", "Игрок"},
        {"the Master plays", [](Game& g) { g.setMasterSeconds(3); }, "Игрок", "Мастер, 3 с"},
        {"two players", [](Game& g) { g.newTwoPlayerGame(); }, "Игрок", "Игрок"},
        {"a named player on red",
         [](Game& g) {
             g.playerName = "Анна";
             g.newGameAs(SIDE_UPPER);
         },
         "Кандидат", "Анна"},
        {"a named player, two players",
         [](Game& g) {
             g.playerName = "Анна";
             g.newTwoPlayerGame();
         },
         "Игрок", "Игрок"},
    };
    for (const Case& c : cases) {
        RecordingHost h;
        Game g(h);
        g.searchDepth = 6;
        c.setUp(g);
        pdn::PdnGame exported = g.files().pdnGame();
        EXPECT_EQ(*exported.tag("White"), c.white) << c.name;
        EXPECT_EQ(*exported.tag("Black"), c.black) << c.name;
    }
}

TEST_F(PdnGames, TheEndOfAGameGivesTheResult) {
    // A lone white man takes the last black man: the human wins.
    Board board;
    clearBoard(board);
    board[cellIndex(2, 5)] = MAN_LOWER;  // c3
    board[cellIndex(3, 4)] = MAN_UPPER;  // d4
    position(board);
    play({"c3", "e5"});
    EXPECT_EQ(game.result(), "1-0");
    EXPECT_EQ(*game.files().pdnGame().tag("Result"), "1-0");
    game.newGameHumanFirst();
    settle();
    EXPECT_EQ(game.result(), "*");
}

TEST_F(PdnGames, SeveralGamesOfferAListAndTheChoiceIsImported) {
    const char* text =
        "[White \"Петров\"]\n[Black \"Сидоров\"]\n[Date \"2001.01.01\"]\n\n1. c3-d4 f6-e5 *\n\n"
        "[White \"Иванов\"]\n\n1. a3-b4 b6-a5 2. b4-c5 d6:b4 3. a5:c3 0-1\n";
    host.nextGameChoice = std::nullopt;
    Bytes before = dv();
    EXPECT_FALSE(game.files().importPdnText(text));
    settle();
    EXPECT_EQ(host.gameDescriptions,
              (std::vector<std::string>{"1. Петров — Сидоров, 2001.01.01, *: c3-d4 f6-e5",
                                        "2. Иванов — ?, ?, 0-1: a3-b4 b6-a5 b4-c5 d6:b4 a5:c3"}));
    EXPECT_EQ(dv(), before);

    host.nextGameChoice = 0;
    ASSERT_TRUE(game.files().importPdnText(text));
    settle();
    EXPECT_EQ(history(), (std::vector<std::string>{"C3:D4", "F6:E5"}));
    EXPECT_EQ(game.moveList().current(), 1);
    EXPECT_EQ(game.result(), "*");
}

TEST_F(PdnGames, MalformedInputIsRejectedWithTheGameUnchanged) {
    struct Case {
        std::string text;
        const char* message;
    };
    play({"c3", "d4"});
    Bytes before = dv();
    std::vector<std::string> lines = host.protocol.lines;
    // What the player reads is Russian: outside the quoted record only the
    // names of formats and of the rules' tags stay Latin.
    auto russian = [](std::string text) {
        for (auto open = text.find("«"); open != std::string::npos; open = text.find("«")) {
            const auto close = text.find("»", open);
            if (close == std::string::npos) break;
            text.erase(open, close + std::string("»").size() - open);
        }
        for (const char* kept : {"FEN", "PDN", "NAG", "house", "official"})
            for (auto at = text.find(kept); at != std::string::npos; at = text.find(kept))
                text.erase(at, std::string(kept).size());
        return std::none_of(text.begin(), text.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
    };
    // Variations, each inside the one before, deeper than the reader goes.
    std::string deep = "1. c3-d4";
    for (int i = 0; i < 40; ++i) deep += " (1. a3-b4";
    deep += std::string(40, ')') + " *";
    for (Case c :
         {Case{"[Event \"x]\n1. c3-d4 *",
               "Партия 1 не загружена: «[Event \"x]» — значение тега без закрывающей кавычки"},
          Case{"1. c3-d4 {open", "ход 1 «{open» — комментарий без закрывающей «}»"},
          Case{"1. c3-d4 f6-e5 2. c1-b2 *",
               "ход 2 «c1-b2» — такого хода у белых нет по "
               "официальным правилам; в файле не сказано"},
          Case{"[FEN \"W:W1-13:B32\"]\n1. c3-d4 *", "— ошибка в FEN: у белых больше 12 шашек"},
          Case{"1. c3-d4 f6-e5 2. d4-c5 $x *", "— NAG записывается как «$» и число"},
          Case{"[GameType \"20\"]\n1. c3-d4 *", "— тип игры 20 — не русские шашки (25)"},
          Case{"1. c3-d4 () *", "ход 1 «()» — вариант без ходов"},
          Case{"1. c3-d4 (1. a3-b4 *",
               "ход 1 «(1. a3-b4 *» — вариант без закрывающей «)» перед "
               "результатом"},
          Case{deep, "— варианты вложены друг в друга слишком глубоко"},
          Case{"", "В тексте нет ни одной партии"}}) {
        host.clear();
        EXPECT_FALSE(game.files().importPdnText(c.text)) << c.text;
        settle();
        ASSERT_EQ(host.messages.size(), 1u) << c.text;
        EXPECT_NE(host.messages[0].find(c.message), std::string::npos) << host.messages[0];
        EXPECT_TRUE(russian(host.messages[0])) << host.messages[0];
        EXPECT_EQ(dv(), before) << c.text;
        EXPECT_EQ(host.protocol.lines, lines);
    }
}

TEST_F(PdnGames, AnImportedGameCanBePlayedOnFromAnEarlierPoint) {
    ASSERT_TRUE(game.files().importPdnText("1. c3-d4 f6-e5 2. d4:f6 g7:e5 *"));
    settle();
    game.goToStart();
    settle();
    EXPECT_EQ(game.moveList().current(), -1);
    play({"a3", "b4"});                     // another first move: the file's moves give way
    ASSERT_EQ(game.moveList().count(), 2);  // the move and the computer's answer
    EXPECT_EQ(history()[0], "A3:B4");
}

// A game its file calls decided is over as it is imported, whether its last
// position is over or a side resigned, lost on time or agreed a draw; an
// open one ("*") is played on: here the human, on White, is to move.
TEST_F(PdnGames, AGameTheFileCallsDecidedIsOver) {
    const struct {
        const char* text;
        bool over;
    } cases[] = {
        {"1. c3-d4 f6-e5 1-0", true},
        {"1. c3-d4 f6-e5 0-1", true},
        {"1. c3-d4 f6-e5 1/2-1/2", true},
        {"1. c3-d4 f6-e5 *", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        game.newGameHumanFirst();
        settle();
        ASSERT_TRUE(game.files().importPdnText(c.text));
        settle();
        EXPECT_EQ(game.isOver(), c.over);
        EXPECT_EQ(game.moveList().count(), 2);
        EXPECT_EQ(game.selection().inputEnabled, !c.over);
        if (!c.over) continue;
        const std::string result = std::string(c.text).substr(std::string(c.text).rfind(' ') + 1);
        EXPECT_EQ(game.result(), result);
        EXPECT_EQ(game.statusText().rfind("Партия окончена (" + result + ")", 0), 0u)
            << game.statusText();
        EXPECT_NE(click("a3"), ClickResult::Selected);
    }
    // Over, the game is dropped for the next paste without a question.
    ASSERT_TRUE(game.files().importPdnText("1. c3-d4 f6-e5 1-0"));
    settle();
    host.clipboard = "1. a3-b4 *";
    host.answerYes = false;
    game.files().pastePdn();
    settle();
    EXPECT_EQ(history()[0], "A3:B4");
}

TEST_F(PdnGames, ExportImportAndClipboardCommands) {
    play({"c3", "d4"});
    std::string text = game.files().pdnText();
    game.files().copyPdn();
    EXPECT_EQ(host.clipboard, text);

    std::string path = ::testing::TempDir() + "pdn_export_test";
    host.nextPdnFile = path;
    game.files().exportPdnToChosenFile();
    EXPECT_EQ(host.lastChooserDir, game.workDir + "/games");
    Bytes before = dv();
    game.newGameHumanFirst();
    settle();
    host.nextPdnFile = path + ".pdn";  // the extension was added
    game.files().importPdnFromChosenFile();
    settle();
    EXPECT_EQ(dv(), before);

    game.newGameHumanFirst();
    settle();
    game.files().pastePdn();
    settle();
    EXPECT_EQ(dv(), before);
    std::remove((path + ".pdn").c_str());
}

TEST_F(PdnGames, CommandsAreRefusedInTheMiddleOfACapture) {
    // A white man on a1 takes b2 and must go on over d4.
    Board board;
    clearBoard(board);
    board[cellIndex(0, 7)] = MAN_LOWER;  // a1
    board[cellIndex(1, 6)] = MAN_UPPER;  // b2
    board[cellIndex(3, 4)] = MAN_UPPER;  // d4
    board[cellIndex(7, 0)] = MAN_UPPER;  // h8, so the game goes on
    position(board);
    play({"a1", "c3"});
    ASSERT_FALSE(game.selection().canStartMove);
    host.clear();
    host.nextPdnFile = ::testing::TempDir() + "never";
    game.files().exportPdnToChosenFile();
    game.files().importPdnFromChosenFile();
    settle();
    game.files().copyPdn();
    game.files().pastePdn();
    settle();
    EXPECT_EQ(host.sounds(),
              (std::vector<std::string>{"SND_ERROR", "SND_ERROR", "SND_ERROR", "SND_ERROR"}));
    EXPECT_TRUE(host.clipboard.empty());
}

// Two players, so that nobody answers the imported game's last move.
TEST_F(PdnGames, StandardNotationListsFullMoves) {
    game.newTwoPlayerGame();
    game.notation = Game::NOTATION_STANDARD;
    ASSERT_TRUE(game.files().importPdnText("1. c3-d4 f6-e5 2. d4:f6 g7:e5 3. b2-c3 *"));
    settle();
    EXPECT_EQ(host.protocol.lines,
              (std::vector<std::string>{"1. c3-d4 f6-e5", "2. d4:f6 g7:e5", "3. b2-c3"}));
    EXPECT_EQ(host.protocol.lineEntries, (std::vector<int>{1, 3, 4}));
    game.notation = Game::NOTATION_GAME;
    game.refreshProtocol();
    EXPECT_EQ(host.protocol.lines, (std::vector<std::string>{"1", "C3:D4", "F6:E5", "3", "D4+F6",
                                                             "G7+E5", "5", "B2:C3"}));
    EXPECT_EQ(host.protocol.lineEntries, (std::vector<int>{-1, 0, 1, 1, 2, 3, 3, 4}));
}

TEST_F(PdnGames, AClickOnALineJumpsThereAnimated) {
    game.newTwoPlayerGame();
    ASSERT_TRUE(game.files().importPdnText("1. c3-d4 f6-e5 2. d4:f6 g7:e5 3. b2-c3 *"));
    settle();
    Board end = game.board();
    game.animStep = 6;
    host.clear();
    game.goToLine(1);  // "C3:D4": after White's first move
    EXPECT_EQ(game.moveList().current(), 0);
    EXPECT_EQ(host.events,
              (std::vector<std::string>{"animate back B2:C3 step 6", "animate back G7+E5 step 6",
                                        "animate back D4+F6 step 6", "animate back F6:E5 step 6"}));
    host.clear();
    game.goToLine(7);  // the last line: back to the end
    EXPECT_EQ(game.board(), end);
    EXPECT_EQ(host.events.size(), 4u);
    game.goToLine(0);  // the number line "1": before the first move
    EXPECT_EQ(game.moveList().current(), -1);
    Board start;
    setStartPosition(start);
    EXPECT_EQ(game.board(), start);
    host.clear();
    game.goToLine(99);  // no such line
    EXPECT_TRUE(host.events.empty());
}

TEST_F(PdnGames, AClickBackIsRefusedDuringACapture) {
    Board board;
    clearBoard(board);
    board[cellIndex(0, 7)] = MAN_LOWER;  // a1
    board[cellIndex(1, 6)] = MAN_UPPER;  // b2
    board[cellIndex(3, 4)] = MAN_UPPER;  // d4
    board[cellIndex(7, 0)] = MAN_UPPER;  // h8
    position(board);
    play({"a1", "c3"});
    host.clear();
    game.goToLine(0);
    settle();
    EXPECT_EQ(host.sounds(), std::vector<std::string>{"SND_ERROR"});
    EXPECT_EQ(game.moveList().current(), 0);
}

TEST_F(PdnGames, PastingAsksBeforeDroppingTheGameInProgress) {
    play({"c3", "d4"});
    const std::vector<std::string> before = history();
    host.clipboard = "1. a3-b4 f6-e5 *";
    host.answerYes = false;
    game.files().pastePdn();
    settle();
    EXPECT_EQ(history(), before);
    host.answerYes = true;
    game.files().pastePdn();
    settle();
    EXPECT_EQ(history(), (std::vector<std::string>{"A3:B4", "F6:E5"}));
}

TEST_F(PdnGames, AnImportedGameGoesOnWithTheChosenSides) {
    // Ivory has moved last: the human playing red is to move, and so are
    // two people, while a human playing ivory still gets the next click.
    const char* text = "1. c3-d4 *";
    game.newGameAs(SIDE_UPPER);
    settle();
    ASSERT_TRUE(game.files().importPdnText(text));
    settle();
    EXPECT_EQ(game.sideToMove(), SIDE_UPPER);
    EXPECT_FALSE(game.twoPlayers());
    game.newTwoPlayerGame();
    settle();
    ASSERT_TRUE(game.files().importPdnText(text));
    settle();
    EXPECT_EQ(game.sideToMove(), SIDE_UPPER);
    EXPECT_TRUE(game.twoPlayers());
    game.newGameAs(SIDE_LOWER);
    settle();
    ASSERT_TRUE(game.files().importPdnText(text));
    settle();
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
}

// A position with Black to move and no move played yet: Black moves next,
// whoever plays it (two people, or the computer playing red).
TEST_F(PdnGames, APositionWithBlackToMoveAndNoMovesLeavesBlackToMove) {
    const char* text = "[FEN \"B:Wc3,e3:Bf6,h6\"]\n*";
    game.newTwoPlayerGame();
    ASSERT_TRUE(game.files().importPdnText(text));
    EXPECT_EQ(game.sideToMove(), SIDE_UPPER);
    EXPECT_EQ(click("f6"), ClickResult::Selected);

    game.newGameHumanFirst();
    settle();
    ASSERT_TRUE(game.files().importPdnText(text));
    settle();
    // The computer, playing red, has answered: one entry, red's.
    ASSERT_EQ(game.moveList().count(), 1);
    const CMove& first = *game.moveList().entry(0);
    EXPECT_EQ(sideOf(game.startBoard()[cellIndex(first.fromCol, first.fromRow)]), SIDE_UPPER);
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
}

}  // namespace
}  // namespace shashki::testing
