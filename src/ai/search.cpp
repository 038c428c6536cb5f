#include "ai/search.h"

#include "ai/fast_search.h"
#include "rules/generate.h"
#include "rules/make.h"

namespace shashki {

void scoreMoves(SearchState& state, int side, int depth, CMoves& candidates, const Board& board) {
    if (++state.tickCount == 1000) {
        if (state.onProgress) state.onProgress(state.nodeCount);
        state.tickCount = 0;
    }
    Board local;
    CMoves replies;
    for (int i = 0; i < candidates.count(); ++i) {
        CMove& candidate = *candidates.at(i);
        copyBoard(local, board);
        doMove(local, candidate);
        listMoves(local, replies, side, state.rules);
        state.nodeCount = wrapAdd(state.nodeCount, replies.count());
        if (depth + 1 < state.searchDepth)
            scoreMoves(state, otherSide(side), depth + 1, replies, local);
        // best() is asked twice, each time drawing from the generator: once
        // to see whether any reply exists and once for the reply to use.
        if (replies.best(state.random) != nullptr)
            candidate.score =
                wrapAdd(candidate.score, wrapNeg(replies.best(state.random)->chainScore()));
        replies.destroyAll();
    }
}

CMove* chooseMove(SearchState& state, const Board& board, CMoves& list, int side) {
    listMoves(board, list, side, state.rules);
    if (list.count() != 1) fastScoreMoves(state, otherSide(side), 0, list, board);
    return list.best(state.random);
}

CMove* chooseMoveReference(SearchState& state, const Board& board, CMoves& list, int side) {
    listMoves(board, list, side, state.rules);
    if (list.count() != 1) scoreMoves(state, otherSide(side), 0, list, board);
    return list.best(state.random);
}

}  // namespace shashki
