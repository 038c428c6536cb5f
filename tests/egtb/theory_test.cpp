// The tables against what draughts theory knows of king endings under the
// official rules (long-range kings). Each claim is checked over every
// position of its class, not just a sample: positions where a capture is
// already on for either side are left out, since a shot ends any ending.

#include <gtest/gtest.h>

#include "small_tables.h"

namespace shashki::egtb {
namespace {

using master::kTables;

struct Counts {
    int wins = 0, draws = 0, losses = 0, longest = 0;
};

// Verdicts of every quiet position of `material` (lower side to move)
// that `where` accepts, given the mover's and the opponent's pieces.
template <typename Where>
Counts survey(const TableSet& set, const Material& material, Where where) {
    Counts counts;
    const Indexer& indexer = set.indexer(material);
    for (uint64_t i = 0; i < indexer.size(); ++i) {
        Pos pos;
        if (!indexer.position(i, pos)) continue;
        Pos other = pos;
        other.stm = 1;
        if (master::hasCapture(pos, set.rules()) || master::hasCapture(other, set.rules()))
            continue;
        if (!where(pos.pieces[0], pos.pieces[1])) continue;
        Verdict v = *set.probeNormalized(pos);
        counts.wins += v.result == Result::Win;
        counts.draws += v.result == Result::Draw;
        counts.losses += v.result == Result::Loss;
        counts.longest = std::max(counts.longest, v.plies);
    }
    return counts;
}

bool onMainDiagonal(uint64_t pieces) { return (pieces & kTables.mainDiagonal) != 0; }

class KingTheory : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { set_ = new TableSet(kingTables(Rules::official(), 3)); }
    static void TearDownTestSuite() { delete set_; }
    static TableSet* set_;
};
TableSet* KingTheory::set_ = nullptr;

// One king against one is a draw: the only quiet positions that are not,
// the two kings facing each other from the ends of the main diagonal
// (a1 against h8), lose for the side to move, which must step into a
// capture.
TEST_F(KingTheory, OneKingAgainstOneIsADraw) {
    Counts apart = survey(*set_, {0, 1, 0, 1}, [](uint64_t own, uint64_t opp) {
        return !(onMainDiagonal(own) && onMainDiagonal(opp));
    });
    EXPECT_EQ(apart.wins + apart.losses, 0);
    EXPECT_GT(apart.draws, 700);
    Counts facing = survey(*set_, {0, 1, 0, 1}, [](uint64_t own, uint64_t opp) {
        return onMainDiagonal(own) && onMainDiagonal(opp);
    });
    EXPECT_EQ(facing.wins + facing.draws, 0);
    EXPECT_EQ(set_->probe(fenPos("W:WKa1:BKh8")), (Verdict{Result::Loss, 2}));
    EXPECT_EQ(set_->probe(fenPos("W:WKe1:BKd8")), Verdict{});
}

// Two kings cannot force a win against one: every quiet position the
// stronger side wins, it wins by a shot within a few plies, and a lone king
// on the main diagonal is never lost.
TEST_F(KingTheory, TwoKingsAgainstOneWinOnlyByAShot) {
    for (bool strongToMove : {true, false}) {
        Material material = strongToMove ? Material{0, 2, 0, 1} : Material{0, 1, 0, 2};
        Counts all = survey(*set_, material, [](uint64_t, uint64_t) { return true; });
        EXPECT_GT(all.draws, 9 * (all.wins + all.losses)) << material.name();
        EXPECT_LE(all.longest, 8) << material.name();
        Counts held = survey(*set_, material, [&](uint64_t own, uint64_t opp) {
            uint64_t weak = strongToMove ? opp : own, strong = strongToMove ? own : opp;
            return onMainDiagonal(weak) && !onMainDiagonal(strong);
        });
        EXPECT_EQ(held.wins + held.losses, 0) << material.name();
        EXPECT_GT(held.draws, 1000) << material.name();
    }
}

// Three kings against one: once the lone king is off the main diagonal and
// the three are to move, they win, always within 15 of their moves (the
// 15th move is ply 29). A lone king on the main diagonal holds the draw
// against three off it, unless a sacrifice breaks the diagonal at once.
TEST_F(KingTheory, ThreeKingsAgainstOneAndTheMainDiagonal) {
    Counts off =
        survey(*set_, {0, 3, 0, 1}, [](uint64_t, uint64_t opp) { return !onMainDiagonal(opp); });
    EXPECT_EQ(off.draws + off.losses, 0);
    EXPECT_GT(off.wins, 40000);
    EXPECT_LE(off.longest, 29);

    Counts held = survey(*set_, {0, 3, 0, 1}, [](uint64_t own, uint64_t opp) {
        return onMainDiagonal(opp) && !onMainDiagonal(own);
    });
    EXPECT_EQ(held.losses, 0);
    EXPECT_GT(held.draws, 20 * held.wins);
    EXPECT_LE(held.longest, 9);  // the sacrifices that break it are short
    EXPECT_EQ(set_->probe(fenPos("W:WKc1,Ke1,Kg1:BKa1")), Verdict{});
    // The same lone king to move in the middle of the board while a king of
    // the three holds the diagonal: lost, within 15 moves of the three.
    Verdict v = *set_->probe(fenPos("B:WKa1,Kc1,Ke1:BKd6"));
    EXPECT_EQ(v.result, Result::Loss);
    EXPECT_LE(v.plies, 30);
}

}  // namespace
}  // namespace shashki::egtb
