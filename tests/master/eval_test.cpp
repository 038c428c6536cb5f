// The Master's evaluation: symmetric between the sides, aware of runaway
// men and of the king endings that are known draws, and turned around for
// giveaway.

#include "master/eval.h"

#include <gtest/gtest.h>

#include <random>

#include "ai/bench_positions.h"
#include "master/movegen.h"

namespace shashki::master {
namespace {

// The same position seen from the other side: rotated half a turn, colours
// exchanged.
Pos mirrored(const Pos& pos) {
    auto rotate = [](uint64_t mask) {
        uint64_t out = 0;
        for (uint64_t m = mask; m; m &= m - 1) out |= bit(63 - std::countr_zero(m));
        return out;
    };
    Pos m;
    m.pieces[0] = rotate(pos.pieces[1]);
    m.pieces[1] = rotate(pos.pieces[0]);
    m.kings = rotate(pos.kings);
    m.stm = pos.stm ^ 1;
    return m;
}

TEST(MasterEval, SameValueForEitherSideOfTheSamePosition) {
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> roll(0, 99);
    for (int i = 0; i < 2000; ++i) {
        Pos pos;
        for (int sq = 0; sq < 64; ++sq) {
            if (!(kTables.dark & bit(sq))) continue;
            int r = roll(rng), row = sq % 8;
            if (r < 15 && row != 0)
                pos.pieces[0] |= bit(sq);
            else if (r < 30 && row != 7)
                pos.pieces[1] |= bit(sq);
            else if (r < 33)
                pos.pieces[0] |= bit(sq), pos.kings |= bit(sq);
            else if (r < 36)
                pos.pieces[1] |= bit(sq), pos.kings |= bit(sq);
        }
        pos.stm = i % 2;
        for (GameType variant : {GAME_STANDARD, GAME_GIVEAWAY})
            for (RuleSet set : {RuleSet::House, RuleSet::Official}) {
                const Rules rules = Rules::of(set, variant);
                ASSERT_EQ(evaluate(pos, rules), evaluate(mirrored(pos), rules)) << i;
            }
    }
}

Pos withStm(const Board& board, int side) { return toPos(board, side); }

TEST(MasterEval, MaterialLeadsAndKingsOutweighMen) {
    Board evenMen = boardWith({{"c3", MAN_LOWER}, {"f6", MAN_UPPER}});
    Board manUp = boardWith({{"c3", MAN_LOWER}, {"e3", MAN_LOWER}, {"f6", MAN_UPPER}});
    Board kingUp =
        boardWith({{"c3", MAN_LOWER}, {"e1", KING_LOWER}, {"f6", MAN_UPPER}, {"h6", MAN_UPPER}});
    for (const Rules& rules : {Rules::house(), Rules::official()}) {
        const Rules giveaway = rules.withVariant(GAME_GIVEAWAY);
        int even = evaluate(withStm(evenMen, SIDE_LOWER), rules);
        EXPECT_GT(evaluate(withStm(manUp, SIDE_LOWER), rules), even + manValue() / 2);
        // A king against a man still leaves the king's side ahead.
        EXPECT_GT(evaluate(withStm(kingUp, SIDE_LOWER), rules), even + manValue() / 2);
        // In giveaway the hand-set weights count the extra man a burden (the
        // tuned ones, fitted to games, found a piece more or less nearly
        // neutral and the squares the men stand on what counts).
        EXPECT_LT(
            evaluate(withStm(manUp, SIDE_LOWER), giveaway, kHandSetWeights),
            evaluate(withStm(evenMen, SIDE_LOWER), giveaway, kHandSetWeights) - manValue() / 2);
        EXPECT_GT(kingValue(rules), 2 * manValue());
    }
}

TEST(MasterEval, RunawayMen) {
    struct Case {
        const char* name;
        Board board;
        uint64_t lowerRunaways;
    };
    const int b6 = cellIndex(1, 2);
    const Case cases[] = {
        {"free path", boardWith({{"b6", MAN_LOWER}, {"h2", MAN_UPPER}}), bit(b6)},
        {"man ahead in the cone", boardWith({{"b6", MAN_LOWER}, {"d8", MAN_UPPER}}), 0},
        {"an opposing king anywhere", boardWith({{"b6", MAN_LOWER}, {"h2", KING_UPPER}}), 0},
        {"not past the middle", boardWith({{"b2", MAN_LOWER}, {"h8", MAN_UPPER}}), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runawayMen(toPos(c.board, SIDE_LOWER), 0), c.lowerRunaways) << c.name;
}

TEST(MasterEval, KnownKingEndings) {
    struct Case {
        const char* name;
        Board board;
        RuleSet rules;
        bool drawn;
    };
    const Case cases[] = {
        {"king against king", boardWith({{"c3", KING_LOWER}, {"f6", KING_UPPER}}),
         RuleSet::Official, true},
        {"two kings against one",
         boardWith({{"c3", KING_LOWER}, {"e3", KING_LOWER}, {"f8", KING_UPPER}}), RuleSet::Official,
         true},
        {"three against one on the long diagonal",
         boardWith(
             {{"c1", KING_LOWER}, {"e1", KING_LOWER}, {"g1", KING_LOWER}, {"d4", KING_UPPER}}),
         RuleSet::Official, true},
        {"three against one off the long diagonal",
         boardWith(
             {{"c1", KING_LOWER}, {"e1", KING_LOWER}, {"g1", KING_LOWER}, {"d6", KING_UPPER}}),
         RuleSet::Official, false},
        {"three against one holding the long diagonal",
         boardWith(
             {{"a1", KING_LOWER}, {"e1", KING_LOWER}, {"g1", KING_LOWER}, {"d6", KING_UPPER}}),
         RuleSet::Official, false},
        {"men still on the board",
         boardWith({{"c3", KING_LOWER}, {"a3", MAN_LOWER}, {"f6", KING_UPPER}}), RuleSet::Official,
         false},
        {"three kings against two",
         boardWith({{"c1", KING_LOWER},
                    {"e1", KING_LOWER},
                    {"g1", KING_LOWER},
                    {"d6", KING_UPPER},
                    {"f8", KING_UPPER}}),
         RuleSet::House, true},
        {"four kings against one",
         boardWith({{"a1", KING_LOWER},
                    {"c1", KING_LOWER},
                    {"e1", KING_LOWER},
                    {"g1", KING_LOWER},
                    {"d6", KING_UPPER}}),
         RuleSet::House, false},
    };
    for (const Case& c : cases) {
        Pos pos = toPos(c.board, SIDE_LOWER);
        EXPECT_EQ(isDrawnKingEnding(pos, Rules::of(c.rules)), c.drawn) << c.name;
        // A drawn ending is scored close to a draw however many kings.
        if (c.drawn) {
            EXPECT_LT(std::abs(evaluate(pos, Rules::of(c.rules))), manValue() / 2) << c.name;
        }
    }
}

TEST(MasterEval, LoneKingIsHuntedByThreeKings) {
    // Three kings against one off the long diagonal: a won ending, worth more
    // than the bare material, and more still with the lone king hemmed in.
    Board open =
        boardWith({{"a1", KING_LOWER}, {"c1", KING_LOWER}, {"e1", KING_LOWER}, {"d6", KING_UPPER}});
    Board cornered =
        boardWith({{"a1", KING_LOWER}, {"c1", KING_LOWER}, {"e1", KING_LOWER}, {"h6", KING_UPPER}});
    const Rules official = Rules::official();
    int material = 2 * kingValue(official);
    int openScore = evaluate(toPos(open, SIDE_LOWER), official);
    EXPECT_GT(openScore, material);
    EXPECT_GT(evaluate(toPos(cornered, SIDE_LOWER), official), openScore);
}

// The search carries the features from move to move; after every move of
// random games (captures, promotions, kings taken, both rule sets) they must
// equal the features counted afresh, or every later score would drift.
TEST(MasterEval, FeaturesFollowEveryMove) {
    std::mt19937 rng(11);
    Board start;
    setStartPosition(start);
    for (const Rules& rules : {Rules::house(), Rules::official()}) {
        for (int game = 0; game < 60; ++game) {
            Pos pos = toPos(start, SIDE_LOWER);
            Features features = featuresOf(pos);
            for (int ply = 0; ply < 200; ++ply) {
                MoveList list;
                generateMoves(pos, rules, list);
                if (list.count == 0) break;
                const Move& m = list.moves[rng() % static_cast<unsigned>(list.count)];
                Features next =
                    featuresAfter(features, pos, m.from, m.to, m.endsAsKing, m.captured);
                pos = makeMove(pos, m);
                features = featuresOf(pos);
                ASSERT_EQ(next, features) << "game " << game << " ply " << ply;
                for (GameType variant : {GAME_STANDARD, GAME_GIVEAWAY})
                    ASSERT_EQ(evaluate(pos, next, rules.withVariant(variant)),
                              evaluate(pos, rules.withVariant(variant)));
            }
        }
    }
}

}  // namespace
}  // namespace shashki::master
