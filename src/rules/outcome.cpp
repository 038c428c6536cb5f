/*
 * Judges how a game stands from the moves and pieces left to each side. outcomeOf lists the moves
 * of the side to move and, when there are none, gathers the remaining facts for outcomeWhenStuck,
 * which picks the ending. Draws that depend on the game's history come in separately, through the
 * conversions between DrawReason and Outcome.
 */
#include "rules/outcome.h"

#include <algorithm>

#include "rules/generate.h"

namespace shashki {

Outcome Outcome::draw(DrawReason reason) {
    switch (reason) {
        case DrawReason::None:
            return playOn();
        case DrawReason::Repetition:
            return Outcome(Ending::Repetition, SIDE_NONE, SIDE_NONE);
        case DrawReason::KingMovesOnly:
            return Outcome(Ending::KingMovesOnly, SIDE_NONE, SIDE_NONE);
        case DrawReason::ThreeKingsAgainstOne:
            return Outcome(Ending::ThreeKingsAgainstOne, SIDE_NONE, SIDE_NONE);
        case DrawReason::KingEnding:
            return Outcome(Ending::KingEnding, SIDE_NONE, SIDE_NONE);
    }
    // A value without a case above counts as no draw.
    return playOn();
}

DrawReason Outcome::drawReason() const {
    switch (ending_) {
        case Ending::Repetition:
            return DrawReason::Repetition;
        case Ending::KingMovesOnly:
            return DrawReason::KingMovesOnly;
        case Ending::ThreeKingsAgainstOne:
            return DrawReason::ThreeKingsAgainstOne;
        case Ending::KingEnding:
            return DrawReason::KingEnding;
        // NobodyCanMove ends up here as well: isDraw() is true for it although it has no
        // DrawReason, so None alone does not prove that the game is undrawn.
        default:
            return DrawReason::None;
    }
}

const char* endingName(Outcome::Ending ending) {
    using Ending = Outcome::Ending;
    switch (ending) {
        case Ending::None:
            return "goes on";
        case Ending::Pass:
            return "pass";
        case Ending::NoPieces:
            return "no pieces";
        case Ending::Blocked:
            return "blocked";
        case Ending::NobodyCanMove:
            return "nobody can move";
        case Ending::Repetition:
            return "repetition";
        case Ending::KingMovesOnly:
            return "king moves only";
        case Ending::ThreeKingsAgainstOne:
            return "three kings against one";
        case Ending::KingEnding:
            return "king ending";
    }
    return "?";
}

Outcome outcomeWhenStuck(int side, bool hasPieces, bool otherSideCanMove, const Rules& rules) {
    // Must come before the other tests: under the house rules a side without pieces would
    // otherwise pass or draw instead of ending the game, and under the official rules it would be
    // reported as Blocked.
    if (!hasPieces) return Outcome::noPieces(side, rules.variant);
    if (rules.blockedSideLoses) return Outcome::blocked(side, rules.variant);
    return otherSideCanMove ? Outcome::pass(side) : Outcome::nobodyCanMove();
}

namespace {

bool canMove(const Board& board, int side, const Rules& rules) {
    CMoves list;
    listMoves(board, list, side, rules);
    return !list.empty();
}

bool hasPiecesOf(const Board& board, int side) {
    return std::any_of(board.begin(), board.end(),
                       [side](int32_t code) { return sideOf(code) == side; });
}

}  // namespace

Outcome outcomeOf(const Board& board, int sideToMove, const Rules& rules) {
    // Asked first, so a side that can move plays on even when the opponent has no pieces left.
    if (canMove(board, sideToMove, rules)) return Outcome::playOn();
    const int other = otherSide(sideToMove);
    const bool hasPieces = hasPiecesOf(board, sideToMove);
    // Whether the other side can move matters only to a blocked side under
    // the house rules; the listing is spared otherwise.
    const bool otherCanMove = hasPieces && !rules.blockedSideLoses && canMove(board, other, rules);
    // A blocked side facing no pieces at all (an edited or loaded position)
    // has neither drawn nor lost: the side without pieces has lost, as it
    // would have the moment its last piece went.
    if (hasPieces && !hasPiecesOf(board, other)) return Outcome::noPieces(other, rules.variant);
    // otherCanMove is also false when it was never worked out, which is harmless: in those cases
    // outcomeWhenStuck returns before reading it.
    return outcomeWhenStuck(sideToMove, hasPieces, otherCanMove, rules);
}

}  // namespace shashki
