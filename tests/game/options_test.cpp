#include "game/fixture.h"

namespace shashki {
namespace {

using testing::GameTest;
using Strings = std::vector<std::string>;

TEST_F(GameTest, LevelItemsSetTheDepthAndPlayTheirSound) {
    struct Case {
        int tag;
        const char* sound;
    };
    for (Case c : {Case{1, "SND_0_3"}, Case{3, "SND_0_3"}, Case{4, "SND_4_5"}, Case{5, "SND_4_5"},
                   Case{6, "SND_6_8"}, Case{8, "SND_6_8"}}) {
        host.clear();
        game.setLevel(c.tag);
        EXPECT_EQ(game.searchDepth, c.tag);
        EXPECT_EQ(host.sounds(), Strings{c.sound}) << c.tag;
    }
}

TEST_F(GameTest, AnimationItemsMapToPixelSteps) {
    const int expected[4] = {0, 2, 6, 10};
    for (int tag = 0; tag < 4; ++tag) {
        game.setAnimation(tag);
        EXPECT_EQ(game.animStep, expected[tag]);
    }
    game.setAnimation(7);  // no such item: unchanged
    EXPECT_EQ(game.animStep, 10);
}

TEST_F(GameTest, VariantCommandsSetSignsCaptionAndKeepTheGame) {
    play({"c3", "d4"});
    Board before = game.board();
    game.setVariant(GAME_GIVEAWAY);
    EXPECT_EQ(game.caption(), "Поддавки");
    EXPECT_EQ(game.rulesInForce().eatMan, -1);
    EXPECT_EQ(game.rulesInForce().eatKing, -2);
    EXPECT_EQ(game.rulesInForce().becomeKing, -3);
    EXPECT_EQ(game.search().rules, game.rulesInForce());
    EXPECT_EQ(game.board(), before);
    EXPECT_EQ(game.moveList().count(), 2);
    game.setVariant(GAME_STANDARD);
    game.setVariant(GAME_STANDARD);
    EXPECT_EQ(game.caption(), "Шашки");
    EXPECT_EQ(game.rulesInForce().eatKing, 2);
    EXPECT_EQ(game.search().rules, game.rulesInForce());
}

TEST_F(GameTest, DebugCoefficientAcceptsWholeNumbersOnly) {
    EXPECT_TRUE(game.setCaptureScore("-7"));
    EXPECT_EQ(game.rulesInForce().eatMan, -7);
    for (const char* bad : {"", "abc", "1.5", " 3", "3 ", "99999999999"}) {
        host.clear();
        EXPECT_FALSE(game.setCaptureScore(bad)) << bad;
        EXPECT_EQ(game.rulesInForce().eatMan, -7) << bad;
        EXPECT_EQ(host.messages.size(), 1u) << bad;
    }
    game.setVariant(GAME_STANDARD);
    EXPECT_EQ(game.rulesInForce().eatMan, 7);
}

}  // namespace
}  // namespace shashki
