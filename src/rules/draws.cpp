/*
 * Decides after each move whether the game has become drawn, using a list of past positions and
 * three counters kept between calls. reset seeds the list and zeroes the counters; afterMove then
 * expects each move once, in playing order, with the board already changed. It brings every
 * counter up to date before testing any limit, so the order of the tests affects only which reason
 * is reported.
 */
#include "rules/draws.h"

#include <algorithm>

namespace shashki {

namespace {

struct Forces {
    int men[2] = {0, 0};
    int kings[2] = {0, 0};
    int total() const { return men[0] + men[1] + kings[0] + kings[1]; }
    bool bothHaveKings() const { return kings[0] > 0 && kings[1] > 0; }
};

Forces countForces(const Board& board) {
    Forces f;
    for (int code : board) {
        if (code == MAN_LOWER) ++f.men[0];
        if (code == MAN_UPPER) ++f.men[1];
        if (code == KING_LOWER) ++f.kings[0];
        if (code == KING_UPPER) ++f.kings[1];
    }
    return f;
}

int index(int side) { return side == SIDE_LOWER ? 0 : 1; }

// The side that has three kings and nothing else against a lone king, or 0.
int threeKingsSide(const Forces& f) {
    for (int s : {SIDE_LOWER, SIDE_UPPER}) {
        int i = index(s), o = 1 - i;
        if (f.kings[i] == 3 && f.men[i] == 0 && f.kings[o] == 1 && f.men[o] == 0) return s;
    }
    return 0;
}

}  // namespace

void DrawWatch::reset(const Board& board, int sideToMove) {
    seen_.assign(1, {board, sideToMove});
    kingOnlyPlies_ = 0;
    balancePlies_ = 0;
    strongerMoves_ = 0;
}

DrawReason DrawWatch::afterMove(const CMove& move, int mover, const Board& after) {
    bool capture = move.isCapture;
    bool crowned = false;
    // Crowning is looked for on every hop, because afterwards the piece stands on the board as a
    // king and would pass for a king move.
    for (const CMove* hop = &move; hop; hop = hop->next.get()) crowned |= hop->isPromotion;
    int piece = after[cellIndex(move.lastHop()->toCol, move.lastHop()->toRow)];
    bool manMoved = crowned || piece == MAN_LOWER || piece == MAN_UPPER;
    Forces forces = countForces(after);
    int next = otherSide(mover);

    // Clearing comes before the push, so the new position stays as the first entry of the fresh
    // list. The count below therefore includes the current position and is at least 1.
    if (capture || manMoved) seen_.clear();
    seen_.push_back({after, next});
    long repeats = std::count_if(seen_.begin(), seen_.end(),
                                 [&](const Seen& s) { return s.side == next && s.board == after; });

    kingOnlyPlies_ = capture || manMoved || !forces.bothHaveKings() ? 0 : kingOnlyPlies_ + 1;

    bool balanceChanged = capture || crowned;
    // A man's move without crowning leaves this counter running, though it resets kingOnlyPlies_.
    balancePlies_ = balanceChanged || !forces.bothHaveKings() ? 0 : balancePlies_ + 1;

    // Moves of the lone king leave the count as it is. If the stronger side's capture sets up
    // three against one, its 15th move is also the 30th king-only ply, and KingMovesOnly is
    // reported because it is tested first.
    int stronger = threeKingsSide(forces);
    // The move that sets up the balance does not count towards it.
    if (stronger == 0 || balanceChanged)
        strongerMoves_ = 0;
    else if (mover == stronger)
        ++strongerMoves_;

    if (repeats >= 3) return DrawReason::Repetition;
    if (kingOnlyPlies_ >= KING_MOVES_PLIES) return DrawReason::KingMovesOnly;
    if (stronger != 0 && strongerMoves_ >= THREE_KINGS_MOVES)
        return DrawReason::ThreeKingsAgainstOne;
    // With five pieces, balancePlies_ reaching 60 draws; with six it must reach 120. Other totals
    // have no limit here.
    int total = forces.total();
    if ((total == 4 || total == 5) && balancePlies_ >= SMALL_ENDING_PLIES)
        return DrawReason::KingEnding;
    if ((total == 6 || total == 7) && balancePlies_ >= LARGE_ENDING_PLIES)
        return DrawReason::KingEnding;
    return DrawReason::None;
}

const char* drawMessage(DrawReason reason) {
    switch (reason) {
        case DrawReason::Repetition:
            return "Ничья: позиция повторилась трижды.";
        case DrawReason::KingMovesOnly:
            return "Ничья: 15 ходов подряд сделаны только дамками, без взятий и ходов простыми.";
        case DrawReason::ThreeKingsAgainstOne:
            return "Ничья: три дамки не взяли одинокую дамку за 15 ходов.";
        case DrawReason::KingEnding:
            return "Ничья: соотношение сил в окончании с дамками не менялось положенное число "
                   "ходов.";
        case DrawReason::None:
            break;
    }
    return "";
}

}  // namespace shashki
