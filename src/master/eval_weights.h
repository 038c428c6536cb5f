#pragma once
// The weights of the Master's evaluation, in hundredths of a man. In
// Russian draughts a man is worth 100 and is not a weight: every score, the
// review's thresholds and the draw offers read in that unit.
//
// kTunedWeights are what the engine plays with: fitted by tools/evaltune to
// the results of the Master's own games (see docs/engine.md, "The tuned
// evaluation"). kHandSetWeights are the values the evaluation was written
// with, the tuning's starting point; they stay so that a match can set the
// two against each other (`match --b master:1:hand`).

namespace shashki::master {

// A king's worth and where it stands well. The kings of the two rule sets
// are weighed apart: a house-rules king steps one square, an official one
// flies along its diagonals and takes from afar.
struct KingWeights {
    int value = 0;           // the king itself
    int mobility = 0;        // each empty square it reaches in one move
    int mainDiagonal = 0;    // on a1-h8
    int doubleDiagonal = 0;  // on the double diagonals
    bool operator==(const KingWeights&) const = default;
};

struct RussianWeights {
    // A man's advancement, per row from its own back row: `advance` on a
    // full board, `advancePerPhase` more for each phase (0..6) the board
    // has emptied by.
    int advance = 0;
    int advancePerPhase = 0;
    int centre = 0;  // a man on one of the centre squares
    // A man on its back row, while the opponent has no king and the board
    // is still full (phase 0..3): it keeps the opponent from crowning.
    int backGuard = 0;
    // A man that nothing can stop any more (the opponent has no king):
    // `runaway` on the row before the last, `runawayPerRow` less for each
    // row further back.
    int runaway = 0;
    int runawayPerRow = 0;
    // Any man on the row before its last, stoppable or not (the hand-set
    // evaluation had no such term: 0).
    int nearCrowning = 0;
    KingWeights houseKing;
    KingWeights officialKing;
    // Three kings or more against a lone king: `hunt`, less `huntPerSquare`
    // for each square the lone king can go to, and `huntDiagonal` more when
    // the hunters hold the main diagonal.
    int hunt = 0;
    int huntPerSquare = 0;
    int huntDiagonal = 0;
    // Ahead in material, trade down: lead * tradeDown / (pieces + 2).
    int tradeDown = 0;
    bool operator==(const RussianWeights&) const = default;
};

// Giveaway's terms are written as costs and gains the way the hand-set
// weights saw the game (every piece left a cost, the aim being to have
// none; a king a burden, hard to give away and forced to take by its
// reach); the games the weights were fitted to disagree, and the tuned ones
// find a piece nearly neutral and a king an asset (negative costs).
struct GiveawayWeights {
    // What every piece left costs. Unlike a man in Russian draughts it is a
    // weight, fitted like the others.
    int man = 0;
    // What a king costs beyond a man.
    int king = 0;
    // A man in rows 1..4, per row (a gain): it meets the opponent sooner.
    int midRow = 0;
    // A man on row 6, one step from crowning (a cost).
    int nearCrowning = 0;
    // A man on its back row, and a man on one of the centre squares (gains;
    // the hand-set evaluation had neither: 0).
    int backRow = 0;
    int centre = 0;
    bool operator==(const GiveawayWeights&) const = default;
};

struct EvalWeights {
    RussianWeights russian;
    GiveawayWeights giveaway;
    bool operator==(const EvalWeights&) const = default;
};

inline constexpr EvalWeights kHandSetWeights{
    .russian =
        {.advance = 2,
         .advancePerPhase = 1,
         .centre = 5,
         .backGuard = 6,
         .runaway = 60,
         .runawayPerRow = 8,
         .nearCrowning = 0,
         .houseKing = {.value = 250, .mobility = 3, .mainDiagonal = 12, .doubleDiagonal = 4},
         .officialKing = {.value = 300, .mobility = 3, .mainDiagonal = 12, .doubleDiagonal = 4},
         .hunt = 150,
         .huntPerSquare = 8,
         .huntDiagonal = 40,
         .tradeDown = 8},
    .giveaway =
        {.man = 100, .king = 200, .midRow = 3, .nearCrowning = 10, .backRow = 0, .centre = 0},
};

inline constexpr EvalWeights kTunedWeights{
    .russian =
        {.advance = 13,
         .advancePerPhase = -1,
         .centre = 11,
         .backGuard = 46,
         .runaway = 142,
         .runawayPerRow = 33,
         .nearCrowning = 20,
         .houseKing = {.value = 250, .mobility = 6, .mainDiagonal = -22, .doubleDiagonal = 4},
         .officialKing = {.value = 300, .mobility = 3, .mainDiagonal = 12, .doubleDiagonal = 4},
         .hunt = 150,
         .huntPerSquare = 8,
         .huntDiagonal = 40,
         .tradeDown = -1},
    .giveaway =
        {.man = -3, .king = -41, .midRow = -5, .nearCrowning = 50, .backRow = -1, .centre = 24},
};

}  // namespace shashki::master
