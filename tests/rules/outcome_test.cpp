#include "rules/outcome.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/outcome_cases.h"

namespace shashki {
namespace {

using testing::OutcomeCase;

TEST(Outcome, EveryEndingUnderBothRuleSetsAndVariants) {
    for (const OutcomeCase& c : testing::outcomeCases()) {
        EXPECT_TRUE(isValidBoard(testing::boardOf(c))) << c.name;
        const Outcome got = testing::playOutcomeCase(c);
        EXPECT_EQ(endingName(got.ending()), std::string(endingName(c.ending))) << c.name;
        EXPECT_EQ(got.winner(), c.winner) << c.name;
        EXPECT_EQ(got, testing::expectedOutcome(c)) << c.name;
        EXPECT_EQ(got.isOver(),
                  c.ending != Outcome::Ending::None && c.ending != Outcome::Ending::Pass)
            << c.name;
        EXPECT_EQ(got.isDraw(), got.isOver() && c.winner == SIDE_NONE) << c.name;
        EXPECT_EQ(got.drawReason() != DrawReason::None,
                  c.reported != DrawReason::None || c.ending == Outcome::Ending::Repetition)
            << c.name;
    }
}

TEST(Outcome, TheTableCoversEveryEndingAndEveryRulesValue) {
    std::set<std::pair<Outcome::Ending, std::pair<RuleSet, GameType>>> seen;
    std::set<Outcome::Ending> endings;
    for (const OutcomeCase& c : testing::outcomeCases()) {
        endings.insert(c.ending);
        seen.insert({c.ending, {c.set, c.variant}});
    }
    EXPECT_EQ(endings.size(), 9u);
    // The endings every rules value can reach, each under all four.
    for (Outcome::Ending e : {Outcome::Ending::None, Outcome::Ending::NoPieces})
        for (RuleSet set : {RuleSet::House, RuleSet::Official})
            for (GameType variant : {GAME_STANDARD, GAME_GIVEAWAY})
                EXPECT_TRUE(seen.count({e, {set, variant}}))
                    << endingName(e) << ruleSetName(set) << variant;
}

TEST(Outcome, DrawReasonsRoundTripAndNoneIsNoDraw) {
    EXPECT_TRUE(Outcome::draw(DrawReason::None).goesOn());
    for (DrawReason reason : {DrawReason::Repetition, DrawReason::KingMovesOnly,
                              DrawReason::ThreeKingsAgainstOne, DrawReason::KingEnding}) {
        const Outcome draw = Outcome::draw(reason);
        EXPECT_TRUE(draw.isDraw());
        EXPECT_EQ(draw.drawReason(), reason);
        EXPECT_EQ(draw.side(), SIDE_NONE);
    }
}

TEST(Outcome, ABlockedSideFacingNoPiecesHasWon) {
    // An edited position: the upper men on a1 and c1 hem in the one on b2,
    // and the lower side has no piece at all. Whichever side is to move, the
    // lower side has lost its pieces; it is not a draw by blocking, nor (under
    // the official rules) a loss of the blocked side.
    Board board;
    clearBoard(board);
    for (const char* square : {"a1", "c1", "b2"}) board[testing::squareAt(square)] = MAN_UPPER;
    struct Case {
        Rules rules;
        int winner;
    };
    for (const Case& c :
         {Case{Rules::house(), SIDE_UPPER}, Case{Rules::house(GAME_GIVEAWAY), SIDE_LOWER},
          Case{Rules::official(), SIDE_UPPER}, Case{Rules::official(GAME_GIVEAWAY), SIDE_LOWER}})
        for (int side : {SIDE_LOWER, SIDE_UPPER}) {
            const Outcome got = outcomeOf(board, side, c.rules);
            EXPECT_EQ(got, Outcome::noPieces(SIDE_LOWER, c.rules.variant))
                << endingName(got.ending()) << side;
            EXPECT_EQ(got.winner(), c.winner) << side;
        }
}

}  // namespace
}  // namespace shashki
