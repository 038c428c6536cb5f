#include "master/eval.h"

namespace shashki::master {

namespace {

constexpr int kMan = 100;

// For each side and square, the squares ahead of a man from which an
// opposing piece could still come between it and its last row: k rows ahead,
// up to k+1 columns either side.
struct Cones {
    std::array<std::array<uint64_t, 64>, 2> ahead{};
};

constexpr Cones makeCones() {
    Cones c;
    for (int side = 0; side < 2; ++side) {
        for (int col = 0; col < 8; ++col) {
            for (int row = 0; row < 8; ++row) {
                if (!isDarkSquare(col, row)) continue;
                int step = side == 1 ? +1 : -1;
                uint64_t mask = 0;
                for (int k = 1;; ++k) {
                    int r = row + step * k;
                    if (r < 0 || r > 7) break;
                    for (int dc = -(k + 1); dc <= k + 1; ++dc) {
                        int cc = col + dc;
                        if (cc >= 0 && cc < 8 && isDarkSquare(cc, r)) mask |= bit(cellIndex(cc, r));
                    }
                }
                c.ahead[side][cellIndex(col, row)] = mask;
            }
        }
    }
    return c;
}

inline constexpr Cones kCones = makeCones();

// Rows 4..6 of each side, counted from its own back row: where a man may be
// a runaway.
constexpr std::array<uint64_t, 2> kFarRows = {
    kTables.rowOf[0][4] | kTables.rowOf[0][5] | kTables.rowOf[0][6],
    kTables.rowOf[1][4] | kTables.rowOf[1][5] | kTables.rowOf[1][6]};

int kingMobility(uint64_t kings, uint64_t occupied) {
    int n = 0;
    for (uint64_t k = kings; k; k &= k - 1) {
        int sq = std::countr_zero(k);
        for (int d = 0; d < 4; ++d)
            for (int t = sq; (kTables.canStep[d] & bit(t)) && !(occupied & bit(t + kDelta[d]));)
                t += kDelta[d], ++n;
    }
    return n;
}

// One side's Russian terms for its men: advancement, the centre, the back
// rank's guard and the men that can no longer be stopped.
int menTerms(const Pos& pos, uint64_t features, int side, int phase, const RussianWeights& w) {
    // Advancement: worth little while the board is full, more as it empties.
    int score = featureOf(features, FEATURE_ADVANCE) * (w.advance + w.advancePerPhase * phase) +
                w.centre * featureOf(features, FEATURE_CENTRE) +
                w.nearCrowning * featureOf(features, FEATURE_ROW6);
    // Men at home keep the opponent from crowning, and a man past the
    // middle may run through, both only while the opponent has no king.
    if (pos.pieces[side ^ 1] & pos.kings) return score;
    if (phase < 4) score += w.backGuard * featureOf(features, FEATURE_BACK);
    for (uint64_t m = runawayMen(pos, side); m; m &= m - 1) {
        int sq = std::countr_zero(m);
        int rowsLeft = side == 1 ? 7 - sq % 8 : sq % 8;
        score += w.runaway - w.runawayPerRow * rowsLeft;
    }
    return score;
}

// One side's Russian terms for its kings: mobility and the long diagonals.
int kingTerms(const Pos& pos, int side, const KingWeights& w) {
    uint64_t kings = pos.pieces[side] & pos.kings;
    if (!kings) return 0;
    return w.mobility * kingMobility(kings, pos.occupied()) +
           w.mainDiagonal * countBits(kings & kTables.mainDiagonal) +
           w.doubleDiagonal * countBits(kings & kTables.doubleDiagonal);
}

const KingWeights& kingWeightsOf(const Rules& rules, const RussianWeights& w) {
    return rules.isOfficial() ? w.officialKing : w.houseKing;
}

int giveaway(const Pos& pos, const Features& features, const GiveawayWeights& w) {
    int score[2];
    for (int side = 0; side < 2; ++side) {
        uint64_t f = features.side[side];
        // The pieces left, a king counted apart (see GiveawayWeights for
        // what the hand-set and the tuned weights make of them), then where
        // the men stand: in the middle (rows 1..4, each counted by its row),
        // a row from crowning, on the back row, in the centre.
        int s = -w.man * featureOf(f, FEATURE_MEN) - (w.man + w.king) * featureOf(f, FEATURE_KINGS);
        s += w.midRow * featureOf(f, FEATURE_GIVE);
        s -= w.nearCrowning * featureOf(f, FEATURE_ROW6);
        s += w.backRow * featureOf(f, FEATURE_BACK) + w.centre * featureOf(f, FEATURE_CENTRE);
        score[side] = s;
    }
    return score[pos.stm] - score[pos.stm ^ 1];
}

// Three or more kings against a lone king that does not hold the long
// diagonal win by driving it into a corner: reward taking its squares away.
int huntingBonus(const Pos& pos, int strong, const RussianWeights& w) {
    uint64_t weak = pos.pieces[strong ^ 1], own = pos.pieces[strong];
    // (A lone piece is the one bit of `weak`: a cheaper test than counting.)
    if (!weak || (weak & (weak - 1)) || !(weak & pos.kings) || countBits(own & pos.kings) < 3)
        return 0;
    int bonus = w.hunt - w.huntPerSquare * kingMobility(weak, pos.occupied());
    if (own & kTables.mainDiagonal) bonus += w.huntDiagonal;
    return bonus;
}

}  // namespace

int manValue() { return kMan; }
// Long-range captures make a king worth more under the official rules.
int kingValue(const Rules& rules, const EvalWeights& weights) {
    return kingWeightsOf(rules, weights.russian).value;
}

uint64_t runawayMen(const Pos& pos, int side) {
    // An opposing king can reach any diagonal; nothing is safe from it.
    if (pos.pieces[side ^ 1] & pos.kings) return 0;
    uint64_t occupied = pos.occupied(), found = 0;
    uint64_t men = pos.pieces[side] & ~pos.kings;
    // Only men already past the middle are worth the look.
    for (uint64_t m = men & kFarRows[side]; m; m &= m - 1) {
        int sq = std::countr_zero(m);
        if (!(kCones.ahead[side][sq] & occupied)) found |= bit(sq);
    }
    return found;
}

bool isDrawnKingEnding(const Pos& pos, const Rules& rules) {
    if ((pos.pieces[0] | pos.pieces[1]) & ~pos.kings) return false;  // men left
    int n0 = countBits(pos.pieces[0]), n1 = countBits(pos.pieces[1]);
    if (n0 == 0 || n1 == 0) return false;
    int strong = n0 >= n1 ? 0 : 1;
    int ns = std::max(n0, n1), nw = std::min(n0, n1);
    if (nw >= 2) return ns - nw <= 1;  // two or more kings each hold each other
    if (ns <= 2) return true;          // one or two kings cannot catch a lone king
    // Three kings against one win only when they hold the long diagonal; a
    // lone king already on it draws.
    if (ns == 3 && rules.isOfficial()) {
        uint64_t weak = pos.pieces[strong ^ 1];
        return (weak & kTables.mainDiagonal) && !(pos.pieces[strong] & kTables.mainDiagonal);
    }
    return false;
}

Features featuresOf(const Pos& pos) {
    Features f;
    for (int side = 0; side < 2; ++side)
        for (uint64_t p = pos.pieces[side]; p; p &= p - 1) {
            int sq = std::countr_zero(p);
            f.side[side] += kFeatures.of[side][(pos.kings >> sq) & 1][sq];
        }
    return f;
}

int evaluate(const Pos& pos, const Rules& rules, const EvalWeights& weights) {
    return evaluate(pos, featuresOf(pos), rules, weights);
}

int evaluate(const Pos& pos, const Features& features, const Rules& rules,
             const EvalWeights& weights) {
    if (rules.variant == GAME_GIVEAWAY) return giveaway(pos, features, weights.giveaway);
    const RussianWeights& w = weights.russian;
    const KingWeights& kingWeights = kingWeightsOf(rules, w);
    const int king = kingWeights.value;
    int men[2], kings[2];
    for (int side = 0; side < 2; ++side) {
        men[side] = featureOf(features.side[side], FEATURE_MEN);
        kings[side] = featureOf(features.side[side], FEATURE_KINGS);
    }
    int total = men[0] + men[1] + kings[0] + kings[1];
    int phase = total >= 20 ? 0 : (24 - total) / 4;  // 0 (full board) .. 6
    int material[2], score[2];
    for (int side = 0; side < 2; ++side) {
        material[side] = kMan * men[side] + king * kings[side];
        score[side] = material[side] + menTerms(pos, features.side[side], side, phase, w);
        // The king terms and endings are skipped outright while there is no king.
        if (pos.kings) score[side] += kingTerms(pos, side, kingWeights);
    }
    int us = pos.stm, them = us ^ 1;
    int value = score[us] - score[them];
    if (pos.kings) {
        if (isDrawnKingEnding(pos, rules)) return value / 16;
        value += huntingBonus(pos, us, w) - huntingBonus(pos, them, w);
    }
    // Ahead in material, trade down: the same lead counts for more on an
    // emptier board.
    int lead = material[us] - material[them];
    value += lead * w.tradeDown / (total + 2);
    return value;
}

}  // namespace shashki::master
