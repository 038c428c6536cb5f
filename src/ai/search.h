#pragma once
// The computer's search: a full-width negamax over complete moves, scoring
// only what the hops score (material and promotions, by the coefficients of
// the rules). Random tie-breaks in CMoves::best make the draws of the
// search's generator part of the result.

#include <atomic>
#include <cstdint>
#include <functional>

#include "rules/board.h"
#include "rules/generate.h"
#include "rules/move.h"
#include "rules/rules.h"
#include "rules/tie_break.h"

namespace shashki {

struct SearchState {
    int32_t searchDepth = 4;  // level of play 1..8
    int32_t nodeCount = 0;    // replies listed in the current turn
    int32_t tickCount = 0;    // scoreMoves calls since start-up, wraps at 1000
    Rules rules;              // the rules the moves are listed and scored under
    // The tie-break generator every best() of the search and of the final
    // choice draws from; whoever owns the state owns the sequence.
    TieBreakRandom random;
    // Called on every 1000th call of scoreMoves with the replies listed so
    // far; the window draws its progress frame here.
    std::function<void(int32_t nodeCount)> onProgress;
    // When set, the fast search returns as soon as it can once this turns
    // true; what it leaves is then of no use (the game has given the turn
    // up). The reference search does not look at it.
    const std::atomic<bool>* stop = nullptr;
};

// Lowers each candidate's first-hop score by the value of the replying
// side's best answer, recursively down to state.searchDepth. `board` is
// left unchanged.
void scoreMoves(SearchState& state, int side, int depth, CMoves& candidates, const Board& board);

// The computer's choice without the opening rule: list and extend the side's
// moves, search them unless exactly one exists, then best(). Returns the
// chosen entry of `list` (null when the side cannot move). Searches with
// fastScoreMoves (ai/fast_search.h), which leaves what scoreMoves leaves.
CMove* chooseMove(SearchState& state, const Board& board, CMoves& list, int side);

// The same choice made with scoreMoves itself: the executable reference that
// the fast search is checked and timed against.
CMove* chooseMoveReference(SearchState& state, const Board& board, CMoves& list, int side);

}  // namespace shashki
