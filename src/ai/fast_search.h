#pragma once
// The search the computer plays with. It leaves exactly what scoreMoves
// leaves (every candidate's first-hop score, nodeCount, tickCount, the
// generator state, the progress calls) but gets there without walking the
// whole tree:
//
// - The value and the counts of a position depend only on the position, the
//   side to move and how many plies remain, never on the generator: the draws
//   inside the search only pick among replies of equal score. So every such
//   triple is solved once and kept in a table, and positions reached again by
//   another move order reuse it.
// - The generator (state.random) is advanced by the number of draws (two per
//   searched position with a reply) in one jump of the linear congruential
//   map (TieBreakRandom::skip).
// - Positions on the last ply only need how many moves they have and the
//   score best() would pick among them, which bit masks give without making
//   the moves.
//
// Progress: the callback fires on exactly the calls at which scoreMoves
// fires it, with the nodeCount scoreMoves has at that moment. A stored
// result whose calls would cross the 1000-call mark is therefore expanded
// again rather than reused (only when a callback is set).
//
// Memory: per thread that searches, one table of kTableEntries entries of
// 48 bytes (48 MiB), allocated on first use and kept for the rest of the
// run, plus one reusable move buffer per ply. Results are tagged with the
// search they belong to, so every search starts from an empty table without
// clearing it: what a thread keeps never changes a result, and everything
// a result depends on (rules, generator, counters) comes in the SearchState.

#include <cstdint>
#include <memory>

#include "ai/search.h"

namespace shashki {

// Same contract as scoreMoves.
void fastScoreMoves(SearchState& state, int side, int depth, CMoves& candidates,
                    const Board& board);

namespace fast {
constexpr uint32_t kTableEntries = uint32_t{1} << 20;
}

}  // namespace shashki
