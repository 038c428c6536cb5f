// The rules value and the tie-break generator: the two values every
// generator, search and game is handed instead of reading globals.

#include "rules/rules.h"

#include <gtest/gtest.h>

#include <climits>

#include "rules/tie_break.h"

namespace shashki {
namespace {

// Gathers the three coefficients so that one comparison checks them all. Braced values run eatMan,
// eatKing, becomeKing: {1, 2, 3} means eatKing is 2.
struct Koefs {
    int32_t eatMan, eatKing, becomeKing;
    bool operator==(const Koefs&) const = default;
};

Koefs koefsOf(const Rules& rules) { return {rules.eatMan, rules.eatKing, rules.becomeKing}; }

// Works on its own copy and stores the numbers raw, whatever the variant. Signs are adjusted only
// by a later withVariant.
Rules withKoefs(Rules rules, Koefs k) {
    rules.eatMan = k.eatMan;
    rules.eatKing = k.eatKing;
    rules.becomeKing = k.becomeKing;
    return rules;
}

// Standard play wants no negative coefficient and giveaway no positive one, so {7, -2, 0} becomes
// {-7, -2, 0} for giveaway: 7 flips, -2 already fits and 0 has no sign.
TEST(RulesValue, VariantSignsFlipOnlyWrongSigns) {
    struct Case {
        Koefs before;
        int variant;
        Koefs after;
    };
    const Case cases[] = {
        {{7, -2, 0}, GAME_GIVEAWAY, {-7, -2, 0}},
        {{-7, -2, 0}, GAME_STANDARD, {7, 2, 0}},
        {{7, 2, 3}, GAME_STANDARD, {7, 2, 3}},
        {{-1, -2, -3}, GAME_GIVEAWAY, {-1, -2, -3}},
        // The debugging command may set anything: negating the lowest value
        // wraps to itself, as 32-bit arithmetic does.
        {{INT32_MIN, 2, 3}, GAME_STANDARD, {INT32_MIN, 2, 3}},
        {{INT32_MAX, 2, 3}, GAME_GIVEAWAY, {-INT32_MAX, -2, -3}},
    };
    for (const Case& c : cases) {
        // The raw values go in first, because withVariant is what corrects them. Swapping the two
        // calls would leave the wrong signs in place.
        const Rules rules = withKoefs(Rules::house(), c.before).withVariant(c.variant);
        EXPECT_EQ(koefsOf(rules), c.after) << c.before.eatMan << " " << c.variant;
        EXPECT_EQ(rules.variant, c.variant);
        // Asking for the same variant again changes nothing.
        EXPECT_EQ(rules.withVariant(c.variant), rules);
    }
}

TEST(RulesValue, EachRuleSetStartsWithTheVariantsCoefficients) {
    for (RuleSet set : {RuleSet::House, RuleSet::Official}) {
        EXPECT_EQ(koefsOf(Rules::of(set, GAME_STANDARD)), (Koefs{1, 2, 3}));
        EXPECT_EQ(koefsOf(Rules::of(set, GAME_GIVEAWAY)), (Koefs{-1, -2, -3}));
        EXPECT_EQ(Rules::of(set, GAME_GIVEAWAY), Rules::of(set).withVariant(GAME_GIVEAWAY));
        EXPECT_EQ(Rules::of(set).set, set);
    }
    EXPECT_EQ(Rules::house(), Rules{});
    EXPECT_EQ(Rules::official(GAME_GIVEAWAY), Rules::of(RuleSet::Official, GAME_GIVEAWAY));
    EXPECT_TRUE(Rules::official().isOfficial());
    EXPECT_FALSE(Rules::house().isOfficial());
}

TEST(RulesValue, AnotherRuleSetKeepsVariantAndCoefficients) {
    // 9 has the wrong sign for giveaway on purpose: if withSet adjusted signs again, it would come
    // back as -9 below.
    const Rules giveaway = Rules::house(GAME_GIVEAWAY).withEatMan(9);
    for (RuleSet set : {RuleSet::Official, RuleSet::House}) {
        const Rules other = giveaway.withSet(set);
        EXPECT_EQ(other.set, set);
        EXPECT_EQ(other.variant, GAME_GIVEAWAY);
        EXPECT_EQ(koefsOf(other), (Koefs{9, -2, -3}));
        // The flags are the rule set's own, whatever the rules came from.
        EXPECT_EQ(other, withKoefs(Rules::of(set, GAME_GIVEAWAY), {9, -2, -3}));
    }
}

TEST(RulesValue, DebuggingCoefficientIsTakenAsItIsUntilTheVariantChanges) {
    const Rules set = Rules::house().withEatMan(-7);
    EXPECT_EQ(koefsOf(set), (Koefs{-7, 2, 3}));
    EXPECT_EQ(set.withVariant(GAME_STANDARD).eatMan, 7);
    EXPECT_EQ(Rules::house(GAME_GIVEAWAY).withEatMan(0).withVariant(GAME_STANDARD).eatMan, 0);
}

TEST(RulesValue, RuleSetNumbersRoundTrip) {
    for (RuleSet set : {RuleSet::House, RuleSet::Official}) {
        // The result is an optional compared with a plain value, so an empty one fails here as
        // well as a wrong one.
        EXPECT_EQ(ruleSetOfNumber(ruleSetNumber(set)), set);
        EXPECT_EQ(parseRuleSet(ruleSetName(set)), set);
    }
    for (int bad : {-1, 2, 255}) EXPECT_FALSE(ruleSetOfNumber(bad).has_value()) << bad;
    EXPECT_NE(ruleSetNumber(RuleSet::House), ruleSetNumber(RuleSet::Official));
}

TEST(TieBreak, SkipMatchesDrawingOneByOne) {
    // 0 checks that skipping nothing leaves the state alone. 65537 is 2^16 + 1, so a count cut to
    // 16 bits would skip a single draw and be noticed.
    for (uint64_t draws : {0u, 1u, 2u, 3u, 1000u, 65537u}) {
        TieBreakRandom drawn;
        for (uint64_t i = 0; i < draws; ++i) drawn.next();
        TieBreakRandom skipped;
        skipped.skip(draws);
        EXPECT_EQ(skipped.state(), drawn.state()) << draws << " draws";
    }
    // The generator has period 2^32: a full period returns to the start.
    EXPECT_EQ(TieBreakRandom::stateAfter(12345u, uint64_t{1} << 32), 12345u);
}

TEST(TieBreak, CopiesDrawTheSameSequenceIndependently) {
    TieBreakRandom a(987654321u);
    // One draw before copying, so the copy is taken in mid-sequence and not at the seed.
    a.next();
    TieBreakRandom b = a;
    std::vector<int> fromA, fromB;
    for (int i = 0; i < 8; ++i) fromA.push_back(a.next());
    EXPECT_NE(a.state(), b.state());  // drawing from one leaves the other alone
    for (int i = 0; i < 8; ++i) fromB.push_back(b.next());
    EXPECT_EQ(fromA, fromB);
    EXPECT_EQ(a, b);
}

// The state advances first and the value is cut from the new state. From 1 the state becomes
// 22695478, and shifting that right by 16 gives 346, which the 15-bit mask leaves as it is.
TEST(TieBreak, ValuesAreTheHighBitsOfTheNewState) {
    TieBreakRandom random(1u);
    const uint32_t expectedState = 1u * 22695477u + 1u;
    EXPECT_EQ(random.next(), static_cast<int>((expectedState >> 16) & 32767u));
    EXPECT_EQ(random.state(), expectedState);
    EXPECT_EQ(expectedState, RANDOM_START_STATE);  // start-up's discarded draw from 1
}

}  // namespace
}  // namespace shashki
