#pragma once
// Static evaluation of a quiet position (the side to move has no capture),
// in centi-men from the side to move's point of view.
//
// Russian draughts: material with a king worth several men, advancement
// (tempo) that grows as the board empties, the centre, the back-rank guard,
// king mobility and the long diagonal, men that can no longer be stopped,
// and the known king endings. Giveaway: where the men stand (their rows,
// the centre, the back row, the row before crowning) and how many pieces
// and kings are left. Every term's weight is in eval_weights.h; a man is
// 100.

#include <algorithm>

#include "master/bitboard.h"
#include "master/eval_weights.h"
#include "rules/rules.h"

namespace shashki::master {

// The variant is that of `rules`.
int evaluate(const Pos& pos, const Rules& rules, const EvalWeights& weights = kTunedWeights);

// The counts the evaluation adds up square by square, for one side, one
// byte each: men, kings, the men's rows from their own back row (Russian
// advancement, rows 1..6), men in the centre, men on the back row, the
// men's rows 1..4 (giveaway), men on row 6. A move changes them by a few
// table entries, so the search carries them along instead of counting the
// pieces again at every position it judges.
struct Features {
    std::array<uint64_t, 2> side{};
    bool operator==(const Features&) const = default;
};

// The Features contribution of one piece: [side][king][square].
enum FeatureByte {
    FEATURE_MEN,
    FEATURE_KINGS,
    FEATURE_ADVANCE,
    FEATURE_CENTRE,
    FEATURE_BACK,
    FEATURE_GIVE,
    FEATURE_ROW6
};

constexpr uint64_t featureField(FeatureByte which, uint64_t value) { return value << (8 * which); }
constexpr int featureOf(uint64_t packed, FeatureByte which) {
    return static_cast<int>((packed >> (8 * which)) & 0xff);
}

struct FeatureTable {
    std::array<std::array<std::array<uint64_t, 64>, 2>, 2> of{};
};

constexpr FeatureTable makeFeatureTable() {
    FeatureTable t;
    for (int side = 0; side < 2; ++side) {
        for (int sq = 0; sq < 64; ++sq) {
            if (!(kTables.dark & bit(sq))) continue;
            t.of[side][1][sq] = featureField(FEATURE_KINGS, 1);
            int r = 0;
            while (!(kTables.rowOf[side][r] & bit(sq))) ++r;
            uint64_t man = featureField(FEATURE_MEN, 1);
            if (r >= 1 && r <= 6) man |= featureField(FEATURE_ADVANCE, r);
            if (kTables.centre & bit(sq)) man |= featureField(FEATURE_CENTRE, 1);
            if (r == 0) man |= featureField(FEATURE_BACK, 1);
            if (r >= 1 && r <= 4) man |= featureField(FEATURE_GIVE, r);
            if (r == 6) man |= featureField(FEATURE_ROW6, 1);
            t.of[side][0][sq] = man;
        }
    }
    return t;
}

inline constexpr FeatureTable kFeatures = makeFeatureTable();

Features featuresOf(const Pos& pos);

// The features after `pos` -> `next` by a move from `from` to `to` (a king
// there when `endsAsKing`) that took `captured`.
inline Features featuresAfter(const Features& features, const Pos& pos, int from, int to,
                              bool endsAsKing, uint64_t captured) {
    // Both sides' counts are worked out in registers and placed by side at
    // the end: changing one element of a copy chosen by a run-time index
    // would go through memory, and reading the whole copy back right after
    // a store to part of it stalls.
    int us = pos.stm, them = us ^ 1;
    uint64_t ours = features.side[us] + kFeatures.of[us][endsAsKing][to] -
                    kFeatures.of[us][(pos.kings >> from) & 1][from];
    uint64_t theirs = features.side[them];
    for (uint64_t c = captured; c; c &= c - 1) {
        int sq = std::countr_zero(c);
        theirs -= kFeatures.of[them][(pos.kings >> sq) & 1][sq];
    }
    Features f;
    f.side[0] = us == 0 ? ours : theirs;
    f.side[1] = us == 0 ? theirs : ours;
    return f;
}

// evaluate() given the position's features (the same value).
int evaluate(const Pos& pos, const Features& features, const Rules& rules,
             const EvalWeights& weights = kTunedWeights);

// Parts of the Russian evaluation, for each side (index 0 lower, 1 upper),
// exposed for tests.
int manValue();
int kingValue(const Rules& rules, const EvalWeights& weights = kTunedWeights);
// Men of `side` that reach their last row before any opposing piece can get
// in their way, with `side` to move or not.
uint64_t runawayMen(const Pos& pos, int side);
// Whether an ending with only kings left is a known draw.
bool isDrawnKingEnding(const Pos& pos, const Rules& rules);

}  // namespace shashki::master
