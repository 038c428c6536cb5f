#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "egtb/verify.h"
#include "rules/generate.h"
#include "rules/make.h"
#include "small_tables.h"

namespace shashki::egtb {
namespace {

const Rules kAllRules[] = {Rules::house(), Rules::official(), Rules::house(GAME_GIVEAWAY),
                           Rules::official(GAME_GIVEAWAY)};

std::string nameOf(const Rules& rules) {
    return std::string(ruleSetName(rules.set)) +
           (rules.variant == GAME_GIVEAWAY ? " giveaway" : " standard");
}

// Every value of every class of up to three pieces follows from its
// successors, under both rule sets and both variants; the verifier shares
// no code with the generator beyond the move generator.
TEST(EgtbGenerator, ThreePieceTablesAgreeWithTheirSuccessors) {
    for (const Rules& rules : kAllRules) {
        TableSet set = tablesUpTo(rules, 3);
        EXPECT_EQ(set.completePieces(), 3);
        VerifyReport report = verifyTables(set);
        EXPECT_GT(report.positions, 100000u) << nameOf(rules);
        EXPECT_EQ(report.wrong, 0u)
            << nameOf(rules) << ": " << (report.examples.empty() ? "" : report.examples[0]);
        // Not everything is a draw: both results occur in every game.
        int wins = 0, losses = 0;
        for (const Material& m : materialsUpTo(3))
            for (uint8_t byte : *set.bytes(m)) {
                Result r = decode(byte, rules.variant).result;
                wins += r == Result::Win;
                losses += r == Result::Loss;
            }
        EXPECT_GT(wins, 1000) << nameOf(rules);
        EXPECT_GT(losses, 1000) << nameOf(rules);
    }
}

// A verifier that passes everything proves nothing: one wrong value among
// many is found, whichever way it is wrong.
TEST(EgtbGenerator, VerifierFindsOneWrongValue) {
    TableSet good = tablesUpTo(Rules::official(), 3);
    Material man{1, 0, 0, 1};
    const Indexer& indexer = good.indexer(man);
    // The first won position of the class, and the first drawn one.
    uint64_t won = 0, drawn = 0;
    bool haveWon = false, haveDrawn = false;
    for (uint64_t i = 0; i < indexer.size(); ++i) {
        Pos pos;
        if (!indexer.position(i, pos)) continue;
        Result r = good.probeNormalized(pos)->result;
        if (r == Result::Win && !haveWon) won = i, haveWon = true;
        if (r == Result::Draw && !haveDrawn) drawn = i, haveDrawn = true;
    }
    ASSERT_TRUE(haveWon && haveDrawn);
    const Verdict longer{Result::Win, good.probeNormalized([&] {
                                              Pos p;
                                              indexer.position(won, p);
                                              return p;
                                          }())
                                              ->plies +
                                          2};
    struct Fault {
        uint64_t index;
        Verdict value;
    };
    for (const Fault& fault :
         {Fault{won, longer}, Fault{won, Verdict{}}, Fault{drawn, Verdict{Result::Loss, 10}}}) {
        TableSet bad(good.rules());
        for (const Material& m : materialsUpTo(3)) bad.add(m, *good.bytes(m));
        std::vector<uint8_t> bytes = *good.bytes(man);
        bytes[fault.index] = *encode(fault.value, GAME_STANDARD);
        bad.add(man, bytes);
        VerifyReport report = verifyTables(bad);
        EXPECT_GE(report.wrong, 1u) << verdictText(fault.value);
        ASSERT_FALSE(report.examples.empty());
    }
}

// The resulting boards of a side's moves, as the game's own generator
// makes them.
std::vector<Board> literalResults(const Board& board, int side, const Rules& rules) {
    CMoves list;
    listMoves(board, list, side, rules, Paths::Distinct);
    std::vector<Board> out;
    for (int i = 0; i < list.count(); ++i) {
        Board after = board;
        doMove(after, *list.at(i));
        out.push_back(after);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Board> masterResults(const Pos& pos, const Rules& rules) {
    master::MoveList list;
    master::generateMoves(pos, rules, list);
    std::vector<Board> out;
    for (const master::Move& m : list) out.push_back(master::toBoard(master::makeMove(pos, m)));
    std::sort(out.begin(), out.end());
    return out;
}

// The tables are built with the Master's generator; on every position of
// up to three pieces, and with either side to move, it leads to exactly the
// boards the game's own generator leads to, so the tables follow the game's
// rules. The side turned half round moves as the lower side does.
TEST(EgtbGenerator, MovesMatchTheGamesGeneratorOnEveryThreePiecePosition) {
    for (const Rules& rules : {Rules::house(), Rules::official()}) {
        int positions = 0;
        for (const Material& m : materialsUpTo(3)) {
            Indexer indexer(m);
            for (uint64_t i = 0; i < indexer.size(); ++i) {
                Pos pos;
                if (!indexer.position(i, pos)) continue;
                ++positions;
                Board board = master::toBoard(pos);
                ASSERT_EQ(masterResults(pos, rules), literalResults(board, SIDE_LOWER, rules))
                    << nameOf(rules) << ' ' << m.name() << ' ' << i;
                Pos upper = pos;
                upper.stm = 1;
                ASSERT_EQ(masterResults(upper, rules), literalResults(board, SIDE_UPPER, rules))
                    << nameOf(rules) << ' ' << m.name() << ' ' << i;
                // Turned, the upper side's moves are the lower side's.
                master::MoveList turned, plain;
                master::generateMoves(normalized(upper), rules, turned);
                master::generateMoves(upper, rules, plain);
                ASSERT_EQ(turned.count, plain.count) << m.name() << ' ' << i;
            }
        }
        EXPECT_GT(positions, 100000);
    }
}

// A side with pieces and no move: under the house rules it passes (one ply,
// the other side then to move), under the official rules it has lost, and
// won in giveaway.
TEST(EgtbGenerator, BlockedSide) {
    // White's man on a1 is blocked by black men on b2 and c3.
    const char* blocked = "W:Wa1:Bb2,c3";
    const char* passed = "B:Wa1:Bb2,c3";
    for (const Rules& rules : kAllRules) {
        TableSet set = tablesUpTo(rules, 3);
        Verdict v = *set.probe(fenPos(blocked));
        if (rules.blockedSideLoses) {
            Result expected = rules.variant == GAME_GIVEAWAY ? Result::Win : Result::Loss;
            EXPECT_EQ(v, (Verdict{expected, 0})) << nameOf(rules);
        } else {
            EXPECT_EQ(v, set.probe(fenPos(passed))->before()) << nameOf(rules);
            EXPECT_NE(v.result, Result::Draw) << nameOf(rules);
        }
    }
}

TEST(EgtbVerdict, BytesKeepEveryDistanceOfTheRightParity) {
    for (GameType variant : {GAME_STANDARD, GAME_GIVEAWAY}) {
        int winParity = winsAreOdd(variant) ? 1 : 0;
        for (int plies = 0; plies <= 253; ++plies) {
            for (Result result : {Result::Win, Result::Loss}) {
                bool rightParity = (plies % 2 == winParity) == (result == Result::Win);
                Verdict v{result, plies};
                std::optional<uint8_t> byte = encode(v, variant);
                ASSERT_EQ(byte.has_value(), rightParity) << verdictText(v);
                if (byte) {
                    EXPECT_NE(*byte, 0);
                    EXPECT_EQ(decode(*byte, variant), v);
                }
            }
        }
        EXPECT_EQ(encode(Verdict{}, variant), uint8_t{0});
        int longestWin = 2 * 126 + winParity;
        EXPECT_TRUE(encode(Verdict{Result::Win, longestWin}, variant));
        EXPECT_FALSE(encode(Verdict{Result::Win, longestWin + 2}, variant));
    }
}

TEST(EgtbMaterial, NumbersAndPositionsMatch) {
    for (Material m : {Material{0, 1, 0, 1}, Material{1, 0, 2, 0}, Material{0, 3, 0, 1},
                       Material{1, 1, 1, 1}, Material{2, 0, 0, 2}}) {
        Indexer indexer(m);
        uint64_t valid = 0;
        for (uint64_t i = 0; i < indexer.size(); ++i) {
            Pos pos;
            if (!indexer.position(i, pos)) continue;
            ++valid;
            ASSERT_EQ(materialOf(pos), m);
            ASSERT_EQ(indexer.index(pos), i) << m.name();
            ASSERT_EQ(pos.occupied() & ~master::kTables.dark, 0u);
            // No man on its own last row.
            ASSERT_EQ(pos.pieces[0] & ~pos.kings & master::kTables.promotion[0], 0u);
            ASSERT_EQ(pos.pieces[1] & ~pos.kings & master::kTables.promotion[1], 0u);
            // Turning the board half round twice gives it back.
            Pos turned = normalized(Pos{pos.pieces, pos.kings, 1});
            ASSERT_EQ(normalized(Pos{turned.pieces, turned.kings, 1}), pos);
        }
        EXPECT_GT(valid, indexer.size() / 2) << m.name();
        // Kings only: every placement on distinct squares, once.
        if (m == Material{0, 3, 0, 1}) {
            EXPECT_EQ(valid, 4960u * 29u);
        }
    }
}

}  // namespace
}  // namespace shashki::egtb
