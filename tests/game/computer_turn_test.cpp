#include <algorithm>

#include "ai/search.h"
#include "game/fixture.h"
#include "record/board_text.h"

namespace shashki {
namespace {

using testing::GameTest;
using Strings = std::vector<std::string>;

int countOf(const Strings& events, const std::string& e) {
    return static_cast<int>(std::count(events.begin(), events.end(), e));
}

TEST_F(GameTest, RussianGameOpenedByTheComputerStartsWithF6E5AtEveryLevel) {
    for (int level : {1, 3, 5}) {
        game.searchDepth = level;
        game.mnSecondClick();
        EXPECT_EQ(history(), Strings{"F6:E5"}) << level;
        EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
        const Select& s = game.selection();
        EXPECT_TRUE(s.canStartMove && s.inputEnabled && !s.hasSelection);
    }
}

TEST_F(GameTest, GiveawayOpeningIsTheSearchedMove) {
    game.mnPoddavkyClick();
    game.searchDepth = 3;
    // The same choice the search makes from the same generator state.
    setRandomState(RANDOM_START_STATE);
    SearchState state;
    state.searchDepth = 3;
    state.tickCount = game.search().tickCount;
    Board start;
    setStartPosition(start);
    CMoves list;
    std::string expected = moveNotation(*chooseMove(state, start, list, SIDE_UPPER));
    const uint32_t stateAfter = randomState();
    setRandomState(RANDOM_START_STATE);
    game.mnSecondClick();
    EXPECT_EQ(history(), Strings{expected});
    EXPECT_EQ(randomState(), stateAfter);
}

// The fixed opening only replaces the search when F6:E5 is there to play;
// otherwise the computer must not claim it cannot move.
TEST_F(GameTest, OpeningRuleYieldsWhenF6E5IsNotAMove) {
    position(boardWith({{"c3", MAN_LOWER}, {"b6", MAN_UPPER}}));
    game.setSideToMove(SIDE_UPPER);
    game.computerTurn(SIDE_UPPER);
    EXPECT_TRUE(host.messages.empty());
    ASSERT_EQ(game.moveList().count(), 1);
    EXPECT_EQ(history()[0].substr(0, 3), "B6:");
}

TEST_F(GameTest, BlockedComputerPassesTheTurnBack) {
    // After A5:B6 the upper man on g1 (on its last row) has no move.
    position(boardWith({{"a5", MAN_LOWER}, {"g1", MAN_UPPER}}));
    play({"a5", "b6"});
    EXPECT_EQ(host.messages, Strings{"Мне некуда ходить"});
    EXPECT_EQ(host.captions, Strings{"Шашки"});
    EXPECT_EQ(history(), Strings{"A5:B6"});
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    Strings sounds = host.sounds();
    EXPECT_EQ((Strings{sounds.end() - 3, sounds.end()}), (Strings{"SND_RED", "SND_PAT", "SND_BLUE"}));
    EXPECT_TRUE(game.selection().inputEnabled);
    play({"b6", "a7"});  // the human plays on
}

TEST_F(GameTest, BlockedHumanLetsTheComputerMoveAgainUntilTheGameIsCalledOff) {
    // A lower man stuck on d8 can never move; the upper man walks on and,
    // crowned, would roam for ever.
    position(boardWith({{"d8", MAN_LOWER}, {"h4", MAN_UPPER}}));
    game.setSideToMove(SIDE_UPPER);
    game.computerTurn(SIDE_UPPER);
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    // The computer's moves in a row join into one entry where each starts
    // where the one before ended.
    ASSERT_GE(game.moveList().count(), 1);
    EXPECT_EQ(history()[0].substr(0, 8), "H4:G3:H2");
    EXPECT_EQ(countOf(host.messages, "Вам некуда ходить"), 10);
    EXPECT_EQ(host.messages.back().find("вничью") != std::string::npos, true);
    EXPECT_FALSE(game.selection().inputEnabled);
    EXPECT_EQ(click("d8"), ClickResult::Ignored);
    game.mnFirstClick();  // only a new game goes on
    EXPECT_TRUE(game.selection().inputEnabled);
}

TEST_F(GameTest, NeitherSideCanMoveEndsWithoutAWinner) {
    position(boardWith({{"e1", MAN_UPPER}, {"f8", MAN_LOWER}, {"h8", MAN_LOWER}, {"h6", MAN_LOWER}}));
    play({"h6", "g7"});
    EXPECT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(host.messages[0], "Мне некуда ходить");
    EXPECT_EQ(host.messages[1], "Вам некуда ходить");
    EXPECT_NE(host.messages[2].find("вничью"), std::string::npos);
    EXPECT_EQ(game.sideToMove(), SIDE_LOWER);
    EXPECT_FALSE(game.selection().inputEnabled);
    EXPECT_EQ(history(), Strings{"H6:G7"});
}

struct EndCase {
    const char* name;
    bool giveaway;
    bool humanTakesLast;  // else the computer takes the human's last piece
    const char* message;
    const char* fade;
    bool takenBack;
};

class EndOfGame : public GameTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndOfGame, AnnouncesAndTakesBackOnlyTheHumansOwnMove) {
    const EndCase& c = GetParam();
    if (c.giveaway) game.mnPoddavkyClick();
    game.animStep = 2;
    Board start;
    if (c.humanTakesLast) {
        // A double capture of the computer's last two men.
        start = boardWith({{"c3", MAN_LOWER}, {"d4", MAN_UPPER}, {"f6", MAN_UPPER}});
        position(start);
        play({"c3", "e5", "g7"});
    } else {
        // The human's only man steps next to the computer's, which takes it.
        start = boardWith({{"c3", MAN_LOWER}, {"e5", MAN_UPPER}});
        position(start);
        play({"c3", "d4"});
    }
    EXPECT_EQ(host.messages, Strings{c.message}) << c.name;
    EXPECT_EQ(countOf(host.events, c.fade), 1) << c.name;
    auto melodyStop = std::find(host.events.begin(), host.events.end(), "melody stop");
    ASSERT_NE(melodyStop, host.events.end());
    EXPECT_EQ(*(melodyStop + 1), "sound SND_WIN_LOSE");
    if (c.takenBack) {
        EXPECT_EQ(game.board(), start) << c.name;
        EXPECT_EQ(game.moveList().count(), 0) << c.name;
        EXPECT_TRUE(game.selection().inputEnabled);
        EXPECT_EQ(click("c3"), ClickResult::Selected);  // the human may move again
    } else {
        EXPECT_EQ(survivingSide(game.board()), SIDE_UPPER) << c.name;
        EXPECT_EQ(game.moveList().count(), 2) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Variants, EndOfGame,
    ::testing::Values(EndCase{"russian, human wins", false, true, "Вы победили.", "fade human step 2", true},
                      EndCase{"giveaway, human loses", true, true, "Я победил.", "fade computer step 2", true},
                      EndCase{"russian, computer wins", false, false, "Я победил.", "fade computer step 2", false},
                      EndCase{"giveaway, human wins", true, false, "Вы победили.", "fade human step 2", false}));

TEST_F(GameTest, NoFadeWhenTheResultPictureIsSwitchedOff) {
    game.showFinal = 0;
    position(boardWith({{"c3", MAN_LOWER}, {"d4", MAN_UPPER}}));
    play({"c3", "e5"});
    EXPECT_EQ(host.messages, Strings{"Вы победили."});
    for (const auto& e : host.events) EXPECT_EQ(e.rfind("fade", 0), std::string::npos);
}

TEST_F(GameTest, ThinkingPortraitOnlyAboveLevelSixWithBothSwitchesOn) {
    struct Case {
        int level, showFinal, showBrain;
        bool portrait;
    };
    for (Case c : {Case{7, 1, 1, true}, Case{6, 1, 1, false}, Case{7, 0, 1, false}, Case{7, 1, 0, false}}) {
        game.mnFirstClick();
        host.clear();
        game.searchDepth = c.level;
        game.showFinal = c.showFinal;
        game.showBrain = c.showBrain;
        // Few pieces keep the deep search quick.
        position(boardWith({{"a1", MAN_LOWER}, {"c1", MAN_LOWER}, {"f8", MAN_UPPER}, {"h8", MAN_UPPER}}));
        play({"a1", "b2"});
        EXPECT_EQ(countOf(host.events, "think in"), c.portrait ? 1 : 0) << c.level;
        EXPECT_EQ(countOf(host.events, "think out"), c.portrait ? 1 : 0) << c.level;
    }
}

TEST_F(GameTest, ComputerMovesAreAnimatedHopByHopUnlessAnimationIsOff) {
    game.animStep = 6;
    position(boardWith({{"a1", MAN_LOWER}, {"b2", MAN_LOWER}, {"h8", MAN_UPPER}}));
    play({"b2", "c3"});
    int animations = 0;
    for (const auto& e : host.events) animations += e.rfind("animate", 0) == 0;
    EXPECT_EQ(animations, 2);  // the human's hop and the computer's
    game.animStep = 0;
    host.clear();
    play({"c3", "d4"});
    animations = 0;
    for (const auto& e : host.events) animations += e.rfind("animate", 0) == 0;
    EXPECT_EQ(animations, 1);  // the human's hop still calls it (drawing nothing at 0)
}

}  // namespace
}  // namespace shashki
