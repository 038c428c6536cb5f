// Capture sequences: every single capture of a list is followed hop by hop
// until its piece cannot capture again, branching into one entry per
// complete chain.

#include <utility>

#include "rules/generate.h"
#include "rules/make.h"
#include "rules/move.h"

namespace shashki {

void CMoves::branchChains(CMoves& continuations, int index) {
    CMove* entry = at(index);
    int n = continuations.count();
    for (int k = 1; k < n; ++k) {
        auto copy = std::make_unique<CMove>();
        copy->copyFrom(*entry, std::move(continuations.slot(k)));
        add(std::move(copy));
    }
    if (n > 0) entry->next = std::move(continuations.slot(0));
    continuations.destroyAll();  // every slot has been moved out
}

void CMoves::extendCaptures(const Board& board, const Rules& rules) {
    if (!hasCapture()) return;
    CMoves continuations;
    Board scratch;
    int n = count_;
    for (int i = 0; i < n; ++i) {
        const CMove& hop = *at(i);
        copyBoard(scratch, board);
        doMove(scratch, hop);
        generateForPiece(scratch, continuations, hop.toCol, hop.toRow, rules);
        if (continuations.hasCapture()) {
            continuations.extendCaptures(scratch, rules);
            branchChains(continuations, i);
        } else {
            continuations.destroyAll();
        }
    }
}

}  // namespace shashki
