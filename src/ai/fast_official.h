#pragma once
// Official-rules capture paths on bit masks, for the fast search and the
// fast perft. Walks the paths in the order generateOfficial lists them
// (pieces in square order, directions in the generators' order, landing
// squares nearest first, depth first), so that the first move found is the
// list's slot 0 and merged paths keep the first one's score.

#include <vector>

#include "ai/fast_moves.h"
#include "rules/official.h"

namespace shashki::fast {

// Appends the side's complete capture moves, scored by the coefficients of
// `rules`; false (and nothing appended) when the side has no capture.
bool officialCaptures(const Pos& pos, int side, const Rules& rules, Paths paths,
                      std::vector<FastMove>& out);

}  // namespace shashki::fast
