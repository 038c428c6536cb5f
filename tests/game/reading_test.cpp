// Reading a game: half-move steps and whose turn they leave, instant jumps,
// the counters of the record and the status line, and what a fuller record
// shows around the moves.

#include <algorithm>

#include "game/fixture.h"

namespace shashki {
namespace {

using testing::GameTest;
using Strings = std::vector<std::string>;

class Reading : public GameTest {
  protected:
    // Four entries: two human moves (ivory) and two computer replies.
    void playTwoRounds() {
        // play() waits for the computer, so each call adds two entries. The replies are not fixed,
        // and the tests rely only on their number and on the human's own moves.
        play({"c3", "d4"});
        play({"g3", "h4"});
        ASSERT_EQ(game.moveList().count(), 4);
    }
    // Counts the slides recorded since the last host.clear(), one "animate" event for each entry
    // shown moving.
    int animations() const {
        return static_cast<int>(
            std::count_if(host.events.begin(), host.events.end(),
                          [](const std::string& e) { return e.rfind("animate", 0) == 0; }));
    }
    // The status line's counter, "Ход N из M".
    std::string statusCounter() const {
        const std::string text = game.statusText(), separator = " · ";
        // The separator is part of the search because the line may itself begin with "Ход", as in
        // "Ход белых", and that is the turn, not the counter. The counter ends at the next
        // separator, or at the end of the line when no opening name follows.
        const size_t at = text.find(separator + "Ход ");
        if (at == std::string::npos) return "";
        const size_t from = at + separator.size();
        const size_t end = text.find(separator, from);
        return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    }
};

TEST_F(Reading, AHalfMoveBackLeavesTheComputerWaitingWithoutThinking) {
    playTwoRounds();
    host.clear();
    game.stepHalfBack();
    settle();
    // Of entries 0 to 3 only the computer's second reply is taken back, so red is to move. The
    // computer must not start by itself, or reading the game would overwrite it.
    EXPECT_EQ(game.moveList().current(), 2);
    EXPECT_EQ(game.sideToMove(), SIDE_UPPER);
    EXPECT_TRUE(game.computerWaits());
    EXPECT_FALSE(game.computerThinking());
    EXPECT_FALSE(game.selection().inputEnabled);
    // The board takes no move for either side meanwhile.
    EXPECT_EQ(click("a3"), ClickResult::Ignored);
    EXPECT_EQ(click("f6"), ClickResult::Ignored);
    // Stepping back only moves the current position. The entry taken back stays in the record for
    // stepping forward.
    EXPECT_EQ(game.moveList().count(), 4);
    EXPECT_TRUE(game.statusText().starts_with("Ход компьютера: нажмите «Ходи!»"))
        << game.statusText();

    // Another half-move back: the human's turn again, as in any game.
    game.stepHalfBack();
    // Entry 1 is the computer's first reply, so with it as the last one made the turn is the
    // human's and input opens again.
    EXPECT_EQ(game.moveList().current(), 1);
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    EXPECT_FALSE(game.computerWaits());
    EXPECT_TRUE(game.selection().inputEnabled);
    EXPECT_TRUE(game.statusText().starts_with("Ваш ход")) << game.statusText();
}

TEST_F(Reading, TheWaitingComputerMovesWhenAskedAndTheGameGoesOn) {
    playTwoRounds();
    game.stepHalfBack();
    ASSERT_TRUE(game.computerWaits());
    // Returns true only when the computer is waiting. The same call at the end of this test, with
    // the human to move, must return false.
    ASSERT_TRUE(game.letComputerMove());
    settle();
    EXPECT_FALSE(game.computerWaits());
    EXPECT_EQ(game.moveList().count(), 4);  // its new reply replaced the old one
    EXPECT_EQ(game.moveList().current(), 3);
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    EXPECT_TRUE(game.selection().inputEnabled);
    // c3 was emptied by the first move, so b2-c3 is open whatever the computer replied. Its answer
    // brings the record from four entries to six.
    play({"b2", "c3"});
    EXPECT_EQ(game.moveList().count(), 6);
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    // Nothing is waiting any more.
    EXPECT_FALSE(game.letComputerMove());
}

TEST_F(Reading, EveryWayOutOfTheWaitGivesTheTurnByThePosition) {
    struct Case {
        const char* name;
        // Pointers to member functions let one loop run every command from the same waiting
        // position, with entry 2 current.
        void (Game::*command)();
        int current;
        bool waits;
    };
    const Case cases[] = {
        {"half forward", &Game::stepHalfForward, 3, false},
        {"to the end", &Game::goToEnd, 3, false},
        {"to the start", &Game::goToStart, -1, false},
        {"two back", &Game::stepBack, 0, true},
        {"new game", &Game::newGameHumanFirst, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.newGameHumanFirst();
        playTwoRounds();
        game.stepHalfBack();
        ASSERT_TRUE(game.computerWaits());
        (game.*c.command)();
        settle();
        EXPECT_EQ(game.moveList().current(), c.current);
        EXPECT_EQ(game.computerWaits(), c.waits);
        // None of the commands may set the computer thinking. Where red is to move it waits to be
        // asked.
        EXPECT_FALSE(game.computerThinking());
        EXPECT_EQ(game.selection().inputEnabled, !c.waits);
        EXPECT_EQ(game.sideToMove(), c.waits ? SIDE_UPPER : SIDE_LOWER);
    }
}

TEST_F(Reading, HalfMovesStepOneEntryAndStopAtTheEnds) {
    playTwoRounds();
    // Starting from entry 3, the fourth step reaches -1, the position before the first move, and a
    // fifth stays there. The record shows the number of moves made, one more than the index, so -1
    // reads "0".
    for (int expected : {2, 1, 0, -1, -1}) {
        game.stepHalfBack();
        EXPECT_EQ(game.moveList().current(), expected);
        EXPECT_EQ(host.protocol.currentText, std::to_string(expected + 1));
    }
    for (int expected : {0, 1, 2, 3, 3}) {
        game.stepHalfForward();
        EXPECT_EQ(game.moveList().current(), expected);
    }
    EXPECT_FALSE(game.computerWaits());
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
}

TEST_F(Reading, AHalfMoveAnimatesItsOneEntry) {
    playTwoRounds();
    game.animStep = 6;
    // The option is on, but a half-move covers a single entry and still slides. Only jumps through
    // the record are made instant.
    game.instantJumps = true;
    host.clear();
    game.stepHalfBack();
    EXPECT_EQ(animations(), 1);
    host.clear();
    game.stepHalfForward();
    EXPECT_EQ(animations(), 1);
}

TEST_F(Reading, AHalfMoveBackIsRefusedDuringACapture) {
    position(boardWith({{"c3", MAN_LOWER},
                        {"a1", MAN_LOWER},
                        {"d4", MAN_UPPER},
                        {"f6", MAN_UPPER},
                        {"b8", MAN_UPPER}}));
    // c3 takes d4 and lands on e5, from where f6 can be taken with g7 empty behind it. The capture
    // is therefore unfinished, and a step back now would split the move.
    playWithoutWaiting({"c3", "e5"});
    host.clear();
    game.stepHalfBack();
    EXPECT_EQ(host.sounds(), Strings{"SND_ERROR"});
    EXPECT_TRUE(game.captureInProgress());
}

// "Ход назад" stays refused once the game is over; half-moves read it.
TEST_F(Reading, AFinishedGameIsReadWithoutGivingAnyoneTheMove) {
    // The official rules end the game with the capture of the last piece.
    game.setRules(RuleSet::Official);
    position(boardWith({{"c3", MAN_LOWER}, {"d4", MAN_UPPER}}));
    play({"c3", "e5"});
    ASSERT_TRUE(game.isOver());
    host.clear();
    game.stepBack();
    EXPECT_EQ(host.sounds(), Strings{"SND_ERROR"});
    EXPECT_EQ(game.moveList().current(), 0);
    // Unlike stepBack(), a half-move is allowed after the end. It shows the earlier position but
    // the game stays over, so neither side gets the turn and clicks are ignored.
    game.stepHalfBack();
    EXPECT_EQ(game.moveList().current(), -1);
    EXPECT_FALSE(game.computerWaits());
    EXPECT_FALSE(game.selection().inputEnabled);
    EXPECT_TRUE(game.isOver());
    EXPECT_EQ(click("c3"), ClickResult::Ignored);
    game.stepHalfForward();
    EXPECT_EQ(game.moveList().current(), 0);
    EXPECT_TRUE(game.isOver());
    EXPECT_FALSE(game.selection().inputEnabled);
}

TEST_F(Reading, JumpsAreInstantOnlyWithTheOption) {
    struct Case {
        const char* name;
        void (Game::*command)();
        bool fromEnd;  // else from the start
        // The slides expected without and with the option. Jumps to either end cover all four
        // entries and drop to none; whole and half moves keep their two slides or one.
        int slides, instantSlides;
    };
    const Case cases[] = {
        {"to the start", &Game::goToStart, true, 4, 0},
        {"to the end", &Game::goToEnd, false, 4, 0},
        {"one move back", &Game::stepBack, true, 2, 2},
        {"one move forward", &Game::stepForward, false, 2, 2},
        {"half back", &Game::stepHalfBack, true, 1, 1},
    };
    for (bool instant : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (instant ? ", instant" : ""));
            // The rounds, and the jump to the start where a case needs it, run with slides off.
            // They are switched on just before the command, so only its own are counted.
            game.animStep = 0;
            game.newGameHumanFirst();
            playTwoRounds();
            // Taken afresh for each case, since the computer's replies need not repeat from game
            // to game.
            const Board end = game.board();
            if (!c.fromEnd) game.goToStart();
            game.animStep = 6;
            game.instantJumps = instant;
            host.clear();
            (game.*c.command)();
            EXPECT_EQ(animations(), instant ? c.instantSlides : c.slides);
            // Shown at once or slid, the position is the same.
            game.animStep = 0;
            game.goToEnd();
            EXPECT_EQ(game.board(), end);
        }
    }
}

TEST_F(Reading, AClickInTheRecordJumpsAtOnceWithTheOption) {
    playTwoRounds();
    game.animStep = 6;
    game.instantJumps = true;
    host.clear();
    game.goToLine(0);  // "1": before the first move
    EXPECT_EQ(game.moveList().current(), -1);
    EXPECT_EQ(animations(), 0);
    Board start;
    setStartPosition(start);
    EXPECT_EQ(game.board(), start);
    EXPECT_FALSE(game.computerWaits());  // ivory, the human, opens
    // The computer's first reply picked: its side has moved, the human's turn.
    game.goToLine(2);
    EXPECT_EQ(game.moveList().current(), 1);
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    // The human's second move picked: the computer is to move, and waits.
    game.goToLine(4);
    EXPECT_EQ(game.moveList().current(), 2);
    EXPECT_TRUE(game.computerWaits());
    EXPECT_FALSE(game.computerThinking());
    EXPECT_EQ(animations(), 0);
}

TEST_F(Reading, TheStatusLineCountsAsTheRecordDoes) {
    // Compares the status line with the record's own two numbers, so they are held to each other
    // at every step and not just to fixed values.
    auto agree = [this] {
        EXPECT_EQ(statusCounter(),
                  "Ход " + host.protocol.currentText + " из " + host.protocol.totalText);
    };
    game.refreshProtocol();
    agree();
    EXPECT_EQ(statusCounter(), "Ход 0 из 0");
    playTwoRounds();
    agree();
    EXPECT_EQ(statusCounter(), "Ход 4 из 4");
    game.stepHalfBack();
    agree();
    game.goToStart();
    agree();
    EXPECT_EQ(statusCounter(), "Ход 0 из 4");
    // Standard notation puts two moves on one line, but the counter must still agree with the
    // record.
    game.notation = Game::NOTATION_STANDARD;
    game.stepForward();
    agree();
}

TEST_F(Reading, TheRecordMarksTheCurrentMoveInEitherNotation) {
    playTwoRounds();
    // "1", "C3:D4", reply, "3", "G3:H4", reply.
    EXPECT_EQ(host.protocol.currentLine, 5);
    game.stepHalfBack();
    // In this notation each move has a line of its own, so one entry back is one line up. At the
    // start no move is current, which is shown as -1.
    EXPECT_EQ(host.protocol.currentLine, 4);
    game.goToStart();
    EXPECT_EQ(host.protocol.currentLine, -1);
    game.notation = Game::NOTATION_STANDARD;
    game.stepHalfForward();
    EXPECT_EQ(host.protocol.currentLine, 0);
    game.goToEnd();
    EXPECT_EQ(host.protocol.currentLine, 1);
    ASSERT_EQ(host.protocol.lines.size(), 2u);
}

TEST_F(Reading, TheRecordNamesTheOpeningAndEndsWithTheResult) {
    game.newTwoPlayerGame();
    // Кол: 1. c3-d4 b6-a5 2. d4-c5 d6:b4 3. a3:c5.
    for (auto [from, to] : {std::pair{"c3", "d4"}, {"b6", "a5"}, {"d4", "c5"}, {"d6", "b4"}})
        play({from, to});
    // Four of the opening's five entries are made, so neither the heading nor the PDN text names
    // it yet.
    EXPECT_TRUE(host.protocol.heading.empty());
    EXPECT_EQ(game.files().pdnText().find("[Opening"), std::string::npos);
    play({"a3", "c5"});
    EXPECT_EQ(host.protocol.heading, Strings{"Дебют: Кол"});
    EXPECT_TRUE(host.protocol.ending.empty());  // the game goes on
    EXPECT_EQ(game.openingName(), "Кол");
    EXPECT_NE(game.files().pdnText().find("[Opening \"Кол\"]\n"), std::string::npos);
    // The whole game's opening, wherever the record is read.
    game.goToStart();
    EXPECT_EQ(host.protocol.heading, Strings{"Дебют: Кол"});
    // Giveaway has none.
    game.setVariant(GAME_GIVEAWAY);
    // Rebuilds the record under the new variant before its heading is read again.
    game.refreshProtocol();
    EXPECT_TRUE(host.protocol.heading.empty());
    EXPECT_EQ(game.files().pdnText().find("[Opening"), std::string::npos);
}

TEST_F(Reading, AnImportedGameShowsItsTagsUntilAnotherGameStarts) {
    game.newTwoPlayerGame();
    ASSERT_TRUE(game.files().importPdnText(
        "[Event \"Чемпионат города\"]\n[Date \"????.??.??\"]\n[White \"Иванов\"]\n"
        "[Black \"Петров\"]\n[Result \"0-1\"]\n\n1. c3-d4 f6-e5 0-1\n"))
        << (host.messages.empty() ? "" : host.messages[0]);
    settle();
    // The players come first and the event last, whatever the order of the tags. A date made up
    // only of question marks is unknown and gets no line.
    EXPECT_EQ(host.protocol.heading,
              (Strings{"Белые: Иванов", "Красные: Петров", "Турнир: Чемпионат города"}));
    // The result comes from the imported text: after two plain moves the board itself decides
    // nothing.
    EXPECT_EQ(host.protocol.ending, "0-1");
    EXPECT_EQ(host.protocol.lines, (Strings{"1", "C3:D4", "F6:E5"}));
    game.newTwoPlayerGame();
    // Heading and ending belonged to the imported game, so a new one must start without them.
    EXPECT_TRUE(host.protocol.heading.empty());
    EXPECT_TRUE(host.protocol.ending.empty());
}

}  // namespace
}  // namespace shashki
