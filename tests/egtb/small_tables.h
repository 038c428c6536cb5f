#pragma once
// Tables small enough to build inside a test (under the sanitizers too):
// the king-only classes, which lead only to one another, and every class of
// up to three pieces.

#include "egtb/generator.h"
#include "egtb/tables.h"
#include "master/movegen.h"
#include "pdn/fen.h"

namespace shashki::egtb {

// Kings only, up to `kings` of the stronger side against one, and two
// against two when `kings` is 3.
inline TableSet kingTables(const Rules& rules, int kings) {
    TableSet set(rules);
    for (int k = 1; k <= kings; ++k) solvePair(set, Material{0, k, 0, 1});
    if (kings >= 3) solvePair(set, Material{0, 2, 0, 2});
    return set;
}

inline TableSet tablesUpTo(const Rules& rules, int pieces) {
    TableSet set(rules);
    buildTables(set, pieces);
    return set;
}

inline Pos fenPos(const char* fen) {
    pdn::FenResult parsed = pdn::parseFen(fen);
    if (!parsed.position) return {};
    return master::toPos(parsed.position->board, parsed.position->sideToMove);
}

}  // namespace shashki::egtb
