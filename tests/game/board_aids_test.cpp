// The board aids as data: which squares the game asks the scene to mark.

#include <algorithm>
#include <cstdio>

#include "game/fixture.h"
#include "record/save_file.h"

namespace shashki {
namespace {

using testing::GameTest;
using Squares = std::vector<MarkedSquare>;

// "d4" -> the board's own square.
MarkedSquare sq(const char* name) { return MarkedSquare{name[0] - 'a', 8 - (name[1] - '0')}; }
Squares squares(std::initializer_list<const char*> names) {
    Squares out;
    for (const char* n : names) out.push_back(sq(n));
    return out;
}
// For marks whose order does not matter.
Squares sorted(Squares s) {
    std::sort(s.begin(), s.end(),
              [](auto a, auto b) { return a.col != b.col ? a.col < b.col : a.row < b.row; });
    return s;
}

class BoardAids : public GameTest {
  protected:
    // After D4:C5 the computer's man on b6 must take c5 and then e3:
    // B6+D4+F2 is its only move.
    void computerDoubleCapture() {
        position(boardWith({{"d4", MAN_LOWER},
                            {"e3", MAN_LOWER},
                            {"a1", MAN_LOWER},
                            {"b6", MAN_UPPER},
                            {"h8", MAN_UPPER}}));
        play({"d4", "c5"});
        ASSERT_EQ(moveNotation(*game.moveList().entry(1)), "B6+D4+F2");
    }
};

TEST_F(BoardAids, EverythingIsOffByDefault) {
    computerDoubleCapture();
    click("a1");
    EXPECT_TRUE(game.overlay().empty());
}

TEST_F(BoardAids, LastMoveOfAComputerCaptureChain) {
    game.showLastMove = true;
    computerDoubleCapture();
    const BoardOverlay marks = game.overlay();
    EXPECT_EQ(marks.lastMove, squares({"b6", "d4", "f2"}));
    EXPECT_EQ(marks.captured, squares({"c5", "e3"}));
    EXPECT_TRUE(marks.targets.empty() && marks.mustCapture.empty());
}

TEST_F(BoardAids, LastMoveOfTheHumanDuringAndAfterAMultipleCapture) {
    game.showLastMove = true;
    position(boardWith({{"c3", MAN_LOWER},
                        {"a1", MAN_LOWER},
                        {"d4", MAN_UPPER},
                        {"f6", MAN_UPPER},
                        {"b8", MAN_UPPER},
                        {"h8", MAN_UPPER}}));
    play({"c3", "e5"});
    // Half way: the hops played so far are the move being made.
    EXPECT_EQ(game.overlay().lastMove, squares({"c3", "e5"}));
    EXPECT_EQ(game.overlay().captured, squares({"d4"}));
    play({"g7"});
    // The computer has answered: its reply is the last move now.
    ASSERT_EQ(game.moveList().count(), 2);
    const CMove& reply = *game.moveList().entry(1);
    EXPECT_EQ(game.overlay().lastMove.front(), (MarkedSquare{reply.fromCol, reply.fromRow}));
    EXPECT_EQ(game.overlay().lastMove.size(), static_cast<size_t>(reply.hopCount() + 1));
}

TEST_F(BoardAids, LastMoveFollowsNavigationAndLoading) {
    game.showLastMove = true;
    computerDoubleCapture();
    play({"a1", "b2"});
    const int entries = game.moveList().count();
    ASSERT_EQ(entries, 4);
    const CMove& reply = *game.moveList().entry(3);
    Squares replySquares{{reply.fromCol, reply.fromRow}};
    for (const CMove* hop = &reply; hop; hop = hop->next.get())
        replySquares.push_back({hop->toCol, hop->toRow});

    game.stepBack();  // two entries back: the computer's capture is the last one made
    EXPECT_EQ(game.overlay().lastMove, squares({"b6", "d4", "f2"}));
    EXPECT_EQ(game.overlay().captured, squares({"c5", "e3"}));
    game.goToStart();
    settle();
    EXPECT_TRUE(game.overlay().lastMove.empty());
    EXPECT_TRUE(game.overlay().captured.empty());
    game.goToEnd();
    settle();
    EXPECT_EQ(game.overlay().lastMove, replySquares);

    const std::string file = ::testing::TempDir() + "/shashki-aids-load.dv";
    ASSERT_TRUE(game.files().saveGame(file));
    game.newGameHumanFirst();
    settle();
    EXPECT_TRUE(game.overlay().lastMove.empty());
    ASSERT_TRUE(game.files().loadGame(file));
    settle();
    EXPECT_EQ(game.overlay().lastMove, replySquares);
    std::remove(file.c_str());
}

TEST_F(BoardAids, PiecesThatMustCaptureAfterPickingOneThatCannot) {
    game.showHints = true;
    // c3 and e3 can both take d4; g3 cannot take anything.
    position(boardWith({{"c3", MAN_LOWER},
                        {"e3", MAN_LOWER},
                        {"g3", MAN_LOWER},
                        {"d4", MAN_UPPER},
                        {"h8", MAN_UPPER}}));
    EXPECT_EQ(click("g3"), ClickResult::Selected);
    EXPECT_EQ(sorted(game.overlay().mustCapture), sorted(squares({"c3", "e3"})));
    EXPECT_TRUE(game.overlay().targets.empty());  // g3 has nowhere to go
    host.clear();
    EXPECT_EQ(click("h4"),
              ClickResult::Refused);  // the plain move is still refused, with its sound
    EXPECT_EQ(host.sounds(), std::vector<std::string>{"SND_ERROR"});
    EXPECT_EQ(sorted(game.overlay().mustCapture), sorted(squares({"c3", "e3"})));
    // Picking a piece that can capture takes the reminder away.
    EXPECT_EQ(click("c3"), ClickResult::Selected);
    EXPECT_TRUE(game.overlay().mustCapture.empty());
    EXPECT_EQ(game.overlay().targets, squares({"e5"}));
    game.showHints = false;
    click("g3");
    EXPECT_TRUE(game.overlay().empty());
}

TEST_F(BoardAids, NoReminderWhenNoCaptureIsDue) {
    game.showHints = true;
    click("c3");
    EXPECT_TRUE(game.overlay().mustCapture.empty());
}

TEST_F(BoardAids, LandingSquaresOfTheSelectedPiece) {
    game.showHints = true;
    struct Case {
        const char* piece;
        Squares targets;
    };
    for (const Case& c :
         {Case{"c3", squares({"b4", "d4"})}, Case{"a3", squares({"b4"})}, Case{"b2", {}}}) {
        click(c.piece);
        EXPECT_EQ(sorted(game.overlay().targets), sorted(c.targets)) << c.piece;
    }
}

TEST_F(BoardAids, NextLandingSquaresDuringACapture) {
    game.showHints = true;
    // After c3xe5 the man may go on over f6 to g7 or over d6 to c7, under
    // either rule set (under the official one d4 stays on the board until
    // the move ends, which must not change where the man may go).
    for (RuleSet rules : {RuleSet::House, RuleSet::Official}) {
        game.setRules(rules);
        game.newGameHumanFirst();
        settle();
        position(boardWith({{"c3", MAN_LOWER},
                            {"d4", MAN_UPPER},
                            {"f6", MAN_UPPER},
                            {"d6", MAN_UPPER},
                            {"h8", MAN_UPPER}}));
        click("c3");
        EXPECT_EQ(game.overlay().targets, squares({"e5"})) << ruleSetName(rules);
        play({"e5"});
        ASSERT_FALSE(game.selection().canStartMove) << ruleSetName(rules);
        EXPECT_EQ(sorted(game.overlay().targets), sorted(squares({"c7", "g7"})))
            << ruleSetName(rules);
    }
}

// Records the marks the game would have drawn at each frame it asks for.
class OverlayProbe : public testing::RecordingHost {
  public:
    Game* game = nullptr;
    std::vector<BoardOverlay> atRedraw, atFade;
    void redraw() override {
        atRedraw.push_back(game->overlay());
        RecordingHost::redraw();
    }
    void fadeResult(ResultPicture picture, int step) override {
        atFade.push_back(game->overlay());
        RecordingHost::fadeResult(picture, step);
    }
};

TEST(BoardAidsFrames, MarksAreHiddenWhileTheResultPictureShowsAndComeBackAfter) {
    OverlayProbe probe;
    Game game(probe);
    probe.game = &game;
    game.animStep = 0;
    game.searchDepth = 1;
    game.showLastMove = true;
    game.setVariant(GAME_STANDARD);
    game.newGameHumanFirst();
    // The human's man takes the computer's last piece.
    game.setBoard(boardWith({{"c3", MAN_LOWER}, {"a1", MAN_LOWER}, {"d4", MAN_UPPER}}));
    game.clickSquare(Square{2, 5});  // c3
    game.clickSquare(Square{4, 3});  // e5
    ASSERT_EQ(probe.atFade.size(), 1u);
    EXPECT_TRUE(probe.atFade[0].empty());
    ASSERT_GE(probe.atRedraw.size(), 2u);
    EXPECT_FALSE(probe.atRedraw.front().empty());  // the frame right after the hop
    EXPECT_TRUE(probe.atRedraw.back().empty());    // the frame the fade starts from
}

TEST(BoardAidsFrames, NoHintsWhileInputIsOff) {
    struct Probe : testing::RecordingHost {
        Game* game = nullptr;
        bool sawTargets = false;
        void redraw() override { sawTargets = sawTargets || !game->overlay().targets.empty(); }
    } probe;
    Game other(probe);
    probe.game = &other;
    other.animStep = 0;
    other.searchDepth = 1;
    other.showHints = true;
    other.newGameHumanFirst();
    other.clickSquare(Square{2, 5});  // c3
    other.clickSquare(Square{3, 4});  // d4: redrawn with input off
    EXPECT_FALSE(probe.sawTargets);
}

}  // namespace
}  // namespace shashki
