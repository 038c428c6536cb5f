// Playing red against the computer, two people at one board, and the
// question before a game in progress is dropped.

#include <cstdio>
#include <functional>

#include "game/fixture.h"
#include "record/save_file.h"
#include "record/saved_players.h"

namespace shashki {
namespace {

using testing::GameTest;
using Strings = std::vector<std::string>;

// The side of the piece that ends entry i of the history.
int moverOf(const Game& game, int i) {
    // entry(i) may be a capture of several hops, so the landing square of its last hop is the one
    // looked up. The colour comes from the piece standing there on the current board, so the
    // answer holds only while that piece has not moved on or been taken since.
    const CMove* last = game.moveList().entry(i)->lastHop();
    return sideOf(game.board()[cellIndex(last->toCol, last->toRow)]);
}

class Players : public GameTest {
  protected:
    // Scans every event the host has recorded since it was last cleared. rfind with position 0 can
    // match only at the start of the string, so this is a prefix test.
    bool computerMoved() const {
        for (const auto& e : host.events)
            if (e.rfind("computer ", 0) == 0) return true;
        return false;
    }
};

TEST_F(Players, PlayingRedTheComputerOpensWithIvoryAndTheBoardIsTurned) {
    // The human takes red, so ivory, which opens, falls to the computer. settle() lets that
    // opening move finish before the record is read.
    game.newGameAs(SIDE_UPPER);
    settle();
    EXPECT_EQ(history(), Strings{"C3:D4"});  // the opening rule, seen from ivory
    EXPECT_EQ(game.humanSide(), SIDE_UPPER);
    EXPECT_EQ(game.sideToMove(), SIDE_UPPER);
    EXPECT_TRUE(game.boardTurned());
    // The game takes its own squares, however the board is drawn.
    EXPECT_EQ(click("f6"), ClickResult::Selected);
    // Columns count from a = 0 and rows from the top, so f6 is column 5 and row 8 - 6 = 2. A
    // turned board must not change either number.
    EXPECT_EQ(game.selection().col, 5);
    EXPECT_EQ(game.selection().row, 2);
    EXPECT_EQ(click("e5"), ClickResult::Hopped);
    // Ivory's opening, red's F6:E5 and ivory's reply make three. The check is fatal because
    // entries 1 and 2 are read next.
    ASSERT_EQ(game.moveList().count(), 3);
    EXPECT_EQ(history()[1], "F6:E5");
    EXPECT_EQ(moverOf(game, 2), SIDE_LOWER);  // the computer answered with ivory
    EXPECT_EQ(game.sideToMove(), SIDE_UPPER);
    EXPECT_TRUE(game.selection().inputEnabled);
}

// Choosing a colour and choosing who opens are separate settings: newGameHumanFirst() and
// newGameComputerFirst() keep the colour picked before them. The cases combine the two and check
// that the turn always ends up with the human.
TEST_F(Players, ColourChoiceAndWhoOpens) {
    struct Case {
        const char* name;
        bool giveaway;
        std::function<void(Game&)> start;
        int human;
        int entries;     // moves made before the human's first click
        int firstMover;  // side of the first entry, when there is one
    };
    const Case cases[] = {
        {"ivory, human first", false, [](Game& g) { g.newGameAs(SIDE_LOWER); }, SIDE_LOWER, 0, 0},
        {"red, giveaway: a searched ivory move", true, [](Game& g) { g.newGameAs(SIDE_UPPER); },
         SIDE_UPPER, 1, SIDE_LOWER},
        {"red, then Первым: red moves first", false,
         [](Game& g) {
             g.newGameAs(SIDE_UPPER);
             // The human stays on red and now opens, so red makes the first move of the game and
             // the record is still empty when input is enabled.
             g.newGameHumanFirst();
         },
         SIDE_UPPER, 0, 0},
        {"red, then Вторым", false,
         [](Game& g) {
             g.newGameAs(SIDE_UPPER);
             g.newGameComputerFirst();
         },
         SIDE_UPPER, 1, SIDE_LOWER},
        {"ivory, then Вторым: the computer opens with red", false,
         [](Game& g) {
             g.newGameAs(SIDE_LOWER);
             // The human keeps ivory, so the computer opens with red. The one entry made before
             // the first click therefore belongs to SIDE_UPPER.
             g.newGameComputerFirst();
         },
         SIDE_LOWER, 1, SIDE_UPPER},
    };
    for (const Case& c : cases) {
        // The variant goes in before the game starts, since a change of variant keeps the current
        // game. In giveaway the computer's first move comes from a search, so only its side is
        // checked, not its squares.
        if (c.giveaway)
            game.setVariant(GAME_GIVEAWAY);
        else
            game.setVariant(GAME_STANDARD);
        c.start(game);
        settle();
        EXPECT_EQ(game.humanSide(), c.human) << c.name;
        EXPECT_EQ(game.sideToMove(), c.human) << c.name;
        EXPECT_EQ(game.boardTurned(), c.human == SIDE_UPPER) << c.name;
        // Fatal, because moverOf() below reads entry 0, which must exist when c.entries is above
        // zero.
        ASSERT_EQ(game.moveList().count(), c.entries) << c.name;
        if (c.entries > 0) {
            EXPECT_EQ(moverOf(game, 0), c.firstMover) << c.name;
        }
        EXPECT_TRUE(game.selection().inputEnabled && game.selection().canStartMove) << c.name;
    }
}

// flipBoard reverses whichever way the board would otherwise face. With the human on ivory it
// turns the board; with the human on red, which turns it already, the two cancel out.
TEST_F(Players, FlipTurnsTheBoardEitherWay) {
    game.flipBoard = true;
    EXPECT_TRUE(game.boardTurned());
    game.newGameAs(SIDE_UPPER);
    settle();
    EXPECT_FALSE(game.boardTurned());
    EXPECT_EQ(click("f6"), ClickResult::Selected);
}

TEST_F(Players, TwoPlayersTakeTurnsWithNoComputer) {
    game.newTwoPlayerGame();
    settle();
    EXPECT_TRUE(game.twoPlayers());
    play({"c3", "d4"});
    EXPECT_EQ(game.sideToMove(), SIDE_UPPER);
    // The piece on d4 is ivory's and it is red's turn, so the click is refused. Input stays open
    // for red, whose move follows at once.
    EXPECT_EQ(click("d4"), ClickResult::Refused);  // ivory has moved
    play({"f6", "e5"});
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    play({"d4", "f6"});  // the capture
    EXPECT_EQ(history(), (Strings{"C3:D4", "F6:E5", "D4+F6"}));
    EXPECT_FALSE(computerMoved());
    // A number line precedes each pair of moves and carries the one-based index of the pair's
    // first entry: C3:D4 is entry 0 and gets "1", D4+F6 is entry 2 and gets "3". A plus marks a
    // capture, a colon a plain move.
    EXPECT_EQ(host.protocol.lines, (Strings{"1", "C3:D4", "F6:E5", "3", "D4+F6"}));
    // A new game against the computer leaves two-player play.
    game.newGameHumanFirst();
    settle();
    EXPECT_FALSE(game.twoPlayers());
}

// Between two people flipBoard follows the turn instead of reversing a fixed side: unturned while
// ivory is to move, turned for red. Each completed move therefore changes the facing, yet clicks
// go on naming the same squares.
TEST_F(Players, TwoPlayersFlipFacesTheSideToMove) {
    game.flipBoard = true;
    game.newTwoPlayerGame();
    settle();
    EXPECT_FALSE(game.boardTurned());
    play({"c3", "d4"});
    EXPECT_TRUE(game.boardTurned());
    EXPECT_EQ(click("f6"), ClickResult::Selected);
    EXPECT_EQ(click("e5"), ClickResult::Hopped);
    EXPECT_EQ(history().back(), "F6:E5");
    EXPECT_FALSE(game.boardTurned());
}

// With no computer side, the turn after navigation has to follow from how many entries stand made.
// One or three leave red to move, none leaves ivory.
TEST_F(Players, TwoPlayersNavigationKeepsWhoseTurnItIs) {
    game.newTwoPlayerGame();
    settle();
    play({"c3", "d4"});
    play({"f6", "g5"});
    play({"g3", "h4"});
    game.stepBack();  // two entries back: C3:D4 stays made
    // current() is the index of the last entry that stands made, or -1 at the start. Stepping back
    // from entry 2 by two entries gives 0.
    EXPECT_EQ(game.moveList().current(), 0);
    EXPECT_EQ(game.sideToMove(), SIDE_UPPER);
    game.goToStart();
    settle();
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    game.goToEnd();
    settle();
    EXPECT_EQ(game.sideToMove(), SIDE_UPPER);
}

// Giveaway turns the result round: the side left without pieces wins. Ivory taking red's last
// piece is thus a win for ivory in the ordinary game and for red in giveaway, under either rule
// set.
TEST_F(Players, TwoPlayersEndOfGameNamesTheWinningColour) {
    struct Case {
        const char* name;
        bool giveaway;
        bool redTakesLast;
        const char* message;
    };
    for (RuleSet rules : {RuleSet::House, RuleSet::Official}) {
        game.setRules(rules);
        for (const Case& c :
             {Case{"russian, ivory takes the last piece", false, false, "Победили белые."},
              Case{"russian, red takes the last piece", false, true, "Победили красные."},
              Case{"giveaway, ivory takes the last piece", true, false, "Победили красные."},
              Case{"giveaway, red takes the last piece", true, true, "Победили белые."}}) {
            const std::string name = std::string(c.name) + ", " + std::string(ruleSetName(rules));
            if (c.giveaway)
                game.setVariant(GAME_GIVEAWAY);
            else
                game.setVariant(GAME_STANDARD);
            game.newTwoPlayerGame();
            settle();
            // Drops whatever starting the game or changing the variant and rules reported, so that
            // the messages checked below come from the deciding capture alone.
            host.clear();
            if (c.redTakesLast) {
                position(boardWith({{"d4", MAN_LOWER}, {"e5", MAN_UPPER}, {"h8", MAN_UPPER}}));
                // The ivory branch plays straight after position(), but red needs the turn handed
                // to it first. The capture then runs from e5 over d4 to c3, and h8 is a second red
                // man that takes no part.
                game.setSideToMove(SIDE_UPPER);
                play({"e5", "c3"});
            } else {
                position(boardWith({{"c3", MAN_LOWER}, {"a1", MAN_LOWER}, {"d4", MAN_UPPER}}));
                play({"c3", "e5"});
            }
            // The list must hold exactly one message. A second one, such as a notice that the
            // beaten side cannot move, would fail the comparison.
            EXPECT_EQ(host.messages, Strings{c.message}) << name;
            EXPECT_FALSE(computerMoved()) << name;
            // No take-back between two people: the deciding move stays.
            EXPECT_EQ(game.moveList().count(), 1) << name;
            // The record has a move in it, but the game is decided, so there is nothing left to
            // lose by dropping it.
            EXPECT_FALSE(game.gameInProgress()) << name;
            // The loser's turn, if any: nothing of the winner's may move.
            EXPECT_NE(click(c.redTakesLast ? "c3" : "e5"), ClickResult::Selected) << name;
        }
    }
}

TEST_F(Players, PlayingRedTheOfficialEndOfGameIsTheHumansWin) {
    game.setRules(RuleSet::Official);
    // Against the computer the result is told from the human's side, "Вы победили.", where two
    // players are given the winning colour. No setSideToMove() is needed here: the human on red
    // already has the turn when the position is set.
    game.newGameAs(SIDE_UPPER);
    settle();
    // Red to move takes ivory's last piece, E5 over D4 to C3.
    position(boardWith({{"d4", MAN_LOWER}, {"e5", MAN_UPPER}, {"h8", MAN_UPPER}}));
    host.clear();
    play({"e5", "c3"});
    EXPECT_EQ(host.messages, Strings{"Вы победили."});
}

TEST_F(Players, TwoPlayersASideThatCannotMovePasses) {
    game.newTwoPlayerGame();
    settle();
    // After A5:B6 the red man on g1 has no move, so ivory goes again.
    position(boardWith({{"a5", MAN_LOWER}, {"g1", MAN_UPPER}}));
    // Red men move towards rank 1, so one standing on g1 has no square ahead of it, and nothing is
    // near enough to capture. The turn comes back to ivory with a message, and b6-a7 shows that
    // ivory can really use it.
    play({"a5", "b6"});
    EXPECT_EQ(host.messages, Strings{"Красным некуда ходить"});
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    play({"b6", "a7"});
}

// One command that would drop or alter the game being played. The name only labels failures.
struct AbandonCase {
    const char* name;
    std::function<void(Game&)> command;
};

// Fixture for the question asked before a game is dropped. Each test runs the same list of
// commands against a game it has prepared itself.
class Confirm : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The name of the running test is part of the path, so tests of this fixture that run at
        // the same time do not overwrite or delete each other's file.
        file = ::testing::TempDir() + "/shashki-confirm-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dv";
        ASSERT_TRUE(game.files().saveGame(file));  // a fresh game, for "Загрузить"
        // The path the file chooser will hand back, which lets the load command run without a
        // dialog.
        host.nextFile = file;
    }
    void TearDown() override { std::remove(file.c_str()); }
    // Each command changes something only when the game starts as standard, under house rules and
    // with the human on ivory. Tests that let the commands through must restore that state before
    // the next one.
    std::vector<AbandonCase> commands() const {
        return {{"Первым", [](Game& g) { g.newGameHumanFirst(); }},
                {"Вторым", [](Game& g) { g.newGameComputerFirst(); }},
                {"Играть красными", [](Game& g) { g.newGameAs(SIDE_UPPER); }},
                {"Играть белыми", [](Game& g) { g.newGameAs(SIDE_LOWER); }},
                {"Два игрока", [](Game& g) { g.newTwoPlayerGame(); }},
                {"Загрузить", [](Game& g) { g.files().loadFromChosenFile(); }},
                {"Поддавки", [](Game& g) { g.setVariant(GAME_GIVEAWAY); }},
                {"Официальные", [](Game& g) { g.setRules(RuleSet::Official); }}};
    }
    // Questions asked: whether to drop the game, or (for a change of
    // variant or rules, which keep it) whether to go on under the others.
    int asked() const {
        return static_cast<int>(
            std::count_if(host.events.begin(), host.events.end(), [](const std::string& event) {
                // Whole events are compared, so a question worded differently is not counted. The
                // last two texts name the rules being switched to, giveaway and official, which
                // are the only such switches in commands().
                return event == "ask Прервать текущую партию?" ||
                       event ==
                           "ask Сменить тип игры? Текущая партия продолжится по правилам "
                           "поддавков." ||
                       event ==
                           "ask Сменить правила? Текущая партия продолжится по официальным "
                           "правилам.";
            }));
    }
    std::string file;
};

TEST_F(Confirm, NoLeavesTheGameUntouched) {
    play({"c3", "d4"});
    const Board board = game.board();
    const Strings moves = history();
    // One game serves all the commands, because a refused command must leave nothing behind. The
    // answer outlasts host.clear(), so it is set once, before the loop.
    host.answerYes = false;
    for (const AbandonCase& c : commands()) {
        host.clear();
        c.command(game);
        EXPECT_EQ(asked(), 1) << c.name;
        EXPECT_EQ(host.captions, Strings{"Шашки"}) << c.name;
        EXPECT_EQ(game.board(), board) << c.name;
        EXPECT_EQ(history(), moves) << c.name;
        EXPECT_EQ(game.gameType(), GAME_STANDARD) << c.name;
        EXPECT_FALSE(game.rulesInForce().isOfficial()) << c.name;
        EXPECT_EQ(game.humanSide(), SIDE_LOWER) << c.name;
        EXPECT_FALSE(game.twoPlayers()) << c.name;
        EXPECT_TRUE(game.selection().inputEnabled) << c.name;
        EXPECT_EQ(host.lastChooserDir, "") << c.name;  // no file chooser either
    }
}

TEST_F(Confirm, YesGoesAhead) {
    for (const AbandonCase& c : commands()) {
        game.setVariant(GAME_STANDARD);
        // Undoing the previous case can itself raise a question, so the answer has to be yes
        // before the rules are reset and a new game is started. host.clear() further down removes
        // those questions from the count.
        host.answerYes = true;
        game.setRules(RuleSet::House);
        game.newGameAs(SIDE_LOWER);  // the last case may have left the human on red
        play({"c3", "d4"});
        const Strings moves = history();
        host.clear();
        c.command(game);
        EXPECT_EQ(asked(), 1) << c.name;
        // Starting or loading a game replaces the two entries on record with none or one, so the
        // history differs. Changing the variant or the rules keeps the moves, and for those the
        // new setting is the evidence.
        EXPECT_TRUE(history() != moves || game.gameType() == GAME_GIVEAWAY ||
                    game.rulesInForce().isOfficial())
            << c.name;
    }
}

TEST_F(Confirm, NoQuestionWithoutAGameInProgressOrWithTheOptionOff) {
    for (const AbandonCase& c : commands()) {
        // Nothing played yet.
        game.setVariant(GAME_STANDARD);
        game.setRules(RuleSet::House);
        game.confirmAbandon = true;
        host.answerYes = true;
        game.newGameAs(SIDE_LOWER);
        settle();
        host.clear();
        // The resets above needed a yes. From here a no is ready, so a question asked by mistake
        // would also stop the command.
        host.answerYes = false;
        c.command(game);
        EXPECT_EQ(asked(), 0) << c.name << ", no moves";
        // The option switched off.
        game.setVariant(GAME_STANDARD);
        game.setRules(RuleSet::House);
        host.answerYes = true;
        game.newGameAs(SIDE_LOWER);
        settle();
        play({"c3", "d4"});
        // Switched off only once the game is under way, so the option is the single difference
        // from a game that would raise the question.
        game.confirmAbandon = false;
        host.clear();
        host.answerYes = false;
        c.command(game);
        EXPECT_EQ(asked(), 0) << c.name << ", option off";
        game.confirmAbandon = true;
    }
}

TEST_F(Confirm, ADecidedGameIsNotInProgress) {
    position(boardWith({{"c3", MAN_LOWER}, {"h8", MAN_UPPER}}));
    // Both sides have pieces, but no move has been made since the position was set, so nothing
    // would be lost. The first move below changes that.
    EXPECT_FALSE(game.gameInProgress());
    play({"c3", "d4"});
    EXPECT_TRUE(game.gameInProgress());
    game.newTwoPlayerGame();
    settle();
    position(boardWith({{"c3", MAN_LOWER}, {"a1", MAN_LOWER}, {"d4", MAN_UPPER}}));
    play({"c3", "e5"});
    EXPECT_FALSE(game.gameInProgress());
    // The switch to two players came while a game was in progress and may have asked. Only
    // newGameHumanFirst(), called on a decided game, is to be counted.
    host.clear();
    game.newGameHumanFirst();
    settle();
    EXPECT_EQ(asked(), 0);
}

// Choosing the variant already in force changes nothing, so even a game in progress raises no
// question.
TEST_F(Confirm, SameVariantAsksNothing) {
    play({"c3", "d4"});
    host.clear();
    game.setVariant(GAME_STANDARD);
    EXPECT_EQ(asked(), 0);
}

class SavedPlayersGame : public GameTest {
  protected:
    std::string file = ::testing::TempDir() + "/shashki-players.dv";
    void TearDown() override { std::remove(file.c_str()); }
};

TEST_F(SavedPlayersGame, WhoPlaysWhichColourSurvivesSavingAndLoading) {
    struct Case {
        const char* name;
        std::function<void(Game&)> start;
        // True when the file must equal saveGameBytes() byte for byte, which holds for a human on
        // ivory against the computer. The other arrangements make the file longer by
        // SAVE_PLAYERS_BYTES.
        bool plainFile;
        int sideToMoveAfterLoad;
    };
    const Case cases[] = {
        {"ivory against the computer", [](Game& g) { g.newGameAs(SIDE_LOWER); }, true, SIDE_LOWER},
        {"red against the computer", [](Game& g) { g.newGameAs(SIDE_UPPER); }, false, SIDE_UPPER},
        {"two players", [](Game& g) { g.newTwoPlayerGame(); }, false, SIDE_UPPER},
    };
    for (const Case& c : cases) {
        c.start(game);
        settle();  // the computer's opening move, when it opens, is in the file
        // With the human on red, the computer's opening is already the one entry wanted. In the
        // other cases ivory has yet to move: against the computer this leaves two entries, between
        // two players one.
        if (game.humanSide() == SIDE_LOWER || game.twoPlayers()) play({"c3", "d4"});
        const Strings moves = history();
        const Board board = game.board();
        ASSERT_TRUE(game.files().saveGame(file)) << c.name;
        Bytes bytes = *readFileLimited(file, 1 << 20);
        const Bytes plain = saveGameBytes(game.board(), game.moveList());
        if (c.plainFile) {
            EXPECT_EQ(bytes, plain) << c.name;
        } else {
            EXPECT_EQ(bytes.size(), plain.size() + SAVE_PLAYERS_BYTES) << c.name;
        }
        // The other kind of game is going on when the file is loaded.
        if (game.humanSide() == SIDE_LOWER && !game.twoPlayers())
            game.newTwoPlayerGame();
        else
            game.newGameAs(SIDE_LOWER);
        // The game now has different players from those saved, so the checks after loading pass
        // only if the file itself brings the right ones back.
        settle();
        ASSERT_TRUE(game.files().loadGame(file)) << c.name;
        settle();
        EXPECT_EQ(history(), moves) << c.name;
        EXPECT_EQ(game.board(), board) << c.name;
        EXPECT_EQ(game.sideToMove(), c.sideToMoveAfterLoad) << c.name;
        // With flipBoard off, only a human on red turns the board. Two players keep it unturned
        // even when red is to move, as in the third case.
        EXPECT_EQ(game.boardTurned(), !game.twoPlayers() && game.humanSide() == SIDE_UPPER)
            << c.name;
    }
}

TEST_F(Players, StatusLine) {
    game.searchDepth = 4;
    EXPECT_EQ(game.statusText(),
              "Ваш ход · Уровень: Начинающий · Шашки · Домашние правила · Ход 0 из 0");
    play({"c3", "d4"});
    // The counter takes in the computer's reply, so one move by the human reads 2 of 2.
    EXPECT_EQ(game.statusText(),
              "Ваш ход · Уровень: Начинающий · Шашки · Домашние правила · Ход 2 из 2");
    game.setVariant(GAME_GIVEAWAY);
    game.newTwoPlayerGame();
    settle();
    // Between two players the line names the colour to move, and the level is left out because no
    // computer is playing.
    EXPECT_EQ(game.statusText(), "Ход белых · Поддавки · Домашние правила · Ход 0 из 0");
    play({"c3", "d4"});
    EXPECT_EQ(game.statusText(), "Ход красных · Поддавки · Домашние правила · Ход 1 из 1");
    game.setRules(RuleSet::Official);
    // A change of rules keeps the game: the turn and the counter stay, and only the name of the
    // rules differs.
    EXPECT_EQ(game.statusText(), "Ход красных · Поддавки · Официальные правила · Ход 1 из 1");
}

TEST_F(Players, StatusLineNamesTheOpeningAsTheRecordStands) {
    game.newTwoPlayerGame();
    settle();
    // Кол: 1. c3-d4 b6-a5 2. d4-c5 d6:b4 3. a3:c5.
    for (auto [from, to] : {std::pair{"c3", "d4"}, {"b6", "a5"}, {"d4", "c5"}, {"d6", "b4"}})
        play({from, to});
    EXPECT_EQ(game.statusText().find("Кол"), std::string::npos) << game.statusText();
    // The opening is recognised only when its fifth entry, a3 over b4 to c5, is made. Four entries
    // still match no name.
    play({"a3", "c5"});
    EXPECT_TRUE(game.statusText().ends_with(" · Кол")) << game.statusText();
    // A step back through the record is before the opening was reached.
    game.stepBack();
    settle();
    EXPECT_EQ(game.statusText().find("Кол"), std::string::npos) << game.statusText();
    // The line names the opening for the position being read, so going back to the end restores
    // it. The heading of the record, by contrast, keeps it wherever the reader stands.
    game.goToEnd();
    settle();
    EXPECT_TRUE(game.statusText().ends_with(" · Кол")) << game.statusText();
    // Giveaway has no openings.
    game.setVariant(GAME_GIVEAWAY);
    EXPECT_EQ(game.statusText().find("Кол"), std::string::npos) << game.statusText();
}

TEST_F(Players, StatusLineWhileTheComputerThinks) {
    // Asks for the status line from inside the progress call, so the text is taken while the
    // search is still running. The 1.5 passed in comes out as "1,5 с", with a decimal comma.
    struct Probe : testing::RecordingHost {
        Game* game = nullptr;
        std::vector<std::string> seen;
        void showProgress(int32_t) override { seen.push_back(game->statusText(1.5)); }
    } probe;
    Game other(probe);
    // The game needs its host when it is constructed, so the pointer back can be set only
    // afterwards. It must be there before the search starts, since showProgress() dereferences it.
    probe.game = &other;
    other.animStep = 0;
    other.searchDepth = 6;  // deep enough for progress frames
    // In giveaway the computer searches for its first move instead of using the opening rule, and
    // without a search there would be no progress to observe.
    other.setVariant(GAME_GIVEAWAY);
    other.newGameComputerFirst();
    probe.tasks.runUntil([&] { return !other.computerThinking(); });
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(probe.seen.empty());
    EXPECT_EQ(probe.seen.front().rfind("Компьютер думает… 1,5 с", 0), 0u) << probe.seen.front();
    EXPECT_FALSE(other.computerThinking());
}

}  // namespace
}  // namespace shashki
