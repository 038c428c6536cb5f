#pragma once
// A review written into a PDN game and read back from one:
//   {+1.40} after a move: the value of the position it leads to, from
//           White's side in men ("#5" / "#-5": White / Black wins in 5
//           moves); the same before the first move for the start;
//   $6 $2 $4 after a move: an inaccuracy, a mistake, a blunder;
//   ( ... ) after a marked move: the better line, from the position before
//           it, with the value it keeps after its first move.
// Best and good moves carry no mark: reading back tells them apart by the
// expected result they gave away, as the review itself does.

#include <optional>

#include "pdn/pdn.h"
#include "review/reviewer.h"

namespace shashki::review {

// The longest better line written, in plies.
constexpr size_t kBetterLinePlies = 10;

// Adds the review's comments, NAGs and better lines to `game`, whose moves
// are the moves of `line` (one PdnMove per move).
void annotate(pdn::PdnGame& game, const GameLine& line, const GameReview& review);

// The review a game's annotations hold; empty unless every position has a
// value. The better lines are replayed from the positions before their
// moves; one that does not replay is left out.
std::optional<GameReview> reviewFromPdn(const pdn::PdnGame& game, const GameLine& line);

}  // namespace shashki::review
