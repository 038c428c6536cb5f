// Whole games through the game model against every kind of computer player,
// in both variants and under both rule sets. The human's moves are picked
// by a fixed sequence and entered square by square, as a player clicks
// them; the histories recorded below are the games as the model played
// them when these cases were written, so any change to the turns, the
// players, the random tie-breaks or the end of a game shows up here.
//
// SHASHKI_PRINT_WHOLE_GAMES=1 prints the table as the code plays it now.

#include <cstdlib>
#include <iostream>

#include "game/fixture.h"
#include "rules/generate.h"

namespace shashki {
namespace {

struct WholeGame {
    const char* name;
    int variant;
    RuleSet rules;
    int level;  // 1..8, or 0 for the Master
    bool humanFirst;
    const char* history;  // the moves in the game's notation, then the result
};

constexpr int kHumanMoves = 14;
constexpr int kMasterDepth = 4;

const WholeGame kGames[] = {
#include "game/whole_games.inc"
};

class WholeGames : public testing::GameTest {
  protected:
    std::string play(const WholeGame& c) {
        // Each game from the generator's start, as in a fresh run, with the
        // human on White until the rules say otherwise (under the official
        // rules moving second is playing Red).
        game.newGameAs(SIDE_LOWER);
        game.setRandomState(RANDOM_START_STATE);
        game.setRules(c.rules);
        if (c.variant == GAME_STANDARD)
            game.setVariant(GAME_STANDARD);
        else
            game.setVariant(GAME_GIVEAWAY);
        if (c.level == 0) {
            game.setMasterSeconds(1);
            game.masterDepth = kMasterDepth;
        } else {
            game.setLevel(c.level);
        }
        if (c.humanFirst)
            game.newGameHumanFirst();
        else
            game.newGameComputerFirst();
        uint32_t seed = 12345u + static_cast<uint32_t>(c.level);
        for (int i = 0; i < kHumanMoves; ++i) {
            settle();
            if (game.isOver() || !game.selection().inputEnabled) break;
            CMoves list;
            listMoves(game.board(), list, game.sideToMove(), game.rulesInForce(), Paths::Every);
            if (list.empty()) break;
            seed = seed * 1103515245u + 12345u;
            const CMove& move =
                *list.at(static_cast<int>((seed >> 8) % static_cast<uint32_t>(list.count())));
            if (game.clickSquare(Square{move.fromCol, move.fromRow}) != ClickResult::Selected)
                return "refused";
            for (const CMove* hop = &move; hop; hop = hop->next.get())
                if (game.clickSquare(Square{hop->toCol, hop->toRow}) != ClickResult::Hopped)
                    return "refused";
        }
        settle();
        std::string text;
        for (const std::string& m : history()) text += m + " ";
        return text + game.result();
    }
};

TEST_F(WholeGames, EveryPlayerInBothVariantsAndRuleSetsPlaysTheRecordedGame) {
    const bool print = std::getenv("SHASHKI_PRINT_WHOLE_GAMES") != nullptr;
    for (const WholeGame& c : kGames) {
        SetUp();
        const std::string played = play(c);
        if (print)
            std::cout << "{\"" << c.name << "\", "
                      << (c.variant == GAME_STANDARD ? "GAME_STANDARD" : "GAME_GIVEAWAY")
                      << ", RuleSet::" << (c.rules == RuleSet::House ? "House" : "Official") << ", "
                      << c.level << ", " << (c.humanFirst ? "true" : "false") << ",\n \"" << played
                      << "\"},\n";
        EXPECT_EQ(played, c.history) << c.name;
    }
}

}  // namespace
}  // namespace shashki
