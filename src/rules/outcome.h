#pragma once
// How a game stands for the side to move: it goes on, the side passes, or
// the game is over, won by one side or drawn, and why. The game window, the
// engine match and the replay of saved games all ask this one verdict, so
// that they cannot come to different ends from the same position.
//
// A side without pieces has lost Russian draughts and won giveaway, under
// both rule sets. A side with pieces but no move passes under the house
// rules, and when the other side cannot move either nobody can and the game
// is drawn; under the official rules the blocked side is read like one
// without pieces. The official draws (rules/draws.h) are watched move by
// move by a DrawWatch; what it reports can be put as an Outcome too.

#include "rules/board.h"
#include "rules/draws.h"
#include "rules/rules.h"

namespace shashki {

class Outcome {
  public:
    enum class Ending {
        None,           // the game goes on: the side to move has a move
        Pass,           // house rules: blocked, while the other side can move
        NoPieces,       // the side has no piece left
        Blocked,        // official rules: the side has pieces but no move
        NobodyCanMove,  // house rules: neither side can move
        Repetition,     // the official draws, as DrawReason names them
        KingMovesOnly,
        ThreeKingsAgainstOne,
        KingEnding,
    };

    static constexpr Outcome playOn() { return Outcome(Ending::None, SIDE_NONE, SIDE_NONE); }
    static constexpr Outcome pass(int side) { return Outcome(Ending::Pass, side, SIDE_NONE); }
    // `side` has no pieces / is blocked under rules where that ends the game.
    static constexpr Outcome noPieces(int side, GameType variant) {
        return Outcome(Ending::NoPieces, side, winnerWhenOut(side, variant));
    }
    static constexpr Outcome blocked(int side, GameType variant) {
        return Outcome(Ending::Blocked, side, winnerWhenOut(side, variant));
    }
    static constexpr Outcome nobodyCanMove() {
        return Outcome(Ending::NobodyCanMove, SIDE_NONE, SIDE_NONE);
    }
    // DrawReason::None is no draw: the game goes on.
    static Outcome draw(DrawReason reason);

    constexpr Ending ending() const { return ending_; }
    constexpr bool goesOn() const { return ending_ == Ending::None; }
    constexpr bool mustPass() const { return ending_ == Ending::Pass; }
    constexpr bool isOver() const { return !goesOn() && !mustPass(); }
    constexpr bool isWin() const { return winner_ != SIDE_NONE; }
    constexpr bool isDraw() const { return isOver() && !isWin(); }
    // SIDE_LOWER or SIDE_UPPER for a won game, else SIDE_NONE.
    constexpr int winner() const { return winner_; }
    // The side the ending is about: the one that passes, has no pieces or is
    // blocked; SIDE_NONE for a draw or a game that goes on.
    constexpr int side() const { return side_; }
    // The official draw this is, DrawReason::None for any other outcome.
    DrawReason drawReason() const;

    constexpr bool operator==(const Outcome&) const = default;

  private:
    constexpr Outcome(Ending ending, int side, int winner)
        : ending_(ending), side_(side), winner_(winner) {}
    static constexpr int winnerWhenOut(int side, GameType variant) {
        return variant == GAME_GIVEAWAY ? side : otherSide(side);
    }

    Ending ending_;
    int side_;
    int winner_;
};

// A short English name of each ending, for messages, logs and tests.
const char* endingName(Outcome::Ending ending);

// How the game stands with `sideToMove` to move on `board` under `rules`,
// as far as the position alone tells (the official draws need the game's
// history: see DrawWatch and Outcome::draw).
Outcome outcomeOf(const Board& board, int sideToMove, const Rules& rules);

// The same verdict for a side known to have no move, from what is known of
// the position: whether the side has pieces and whether the other side can
// move. Lets callers that have already listed the moves skip listing them
// again.
Outcome outcomeWhenStuck(int side, bool hasPieces, bool otherSideCanMove, const Rules& rules);

}  // namespace shashki
