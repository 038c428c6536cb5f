/*
 * Keeps the entries packed from index 0 and current in step with them as moves are recorded, cut
 * off or joined.
 */
#include "record/move_list.h"

#include <utility>

namespace shashki {

void CMoveList::truncate(int from) {
    if (from < 0 || from >= count_) return;
    for (int i = from; i < count_; ++i) entries_[i].reset();
    count_ = from;
    current_ = from - 1;
}

MovePtr CMoveList::addMove(MovePtr move, bool continuesCapture) {
    truncate(current_ + 1);
    if (count_ < CAPACITY) {
        continues_[count_] = continuesCapture;
        entries_[count_++] = std::move(move);
        move = nullptr;
    }
    current_ = count_ - 1;
    return move;
}

void CMoveList::mergeChains() {
    // Runs from the end so that an entry has already taken in its own continuations: with hops in
    // 5, 6 and 7, 7 joins 6, then 6 joins 5.
    for (int i = count_ - 2; i >= 0; --i) {
        if (!continues_[i + 1]) continue;
        CMove* last = entries_[i]->lastHop();
        const CMove& nextFirst = *entries_[i + 1];
        if (!last->isCapture || !nextFirst.isCapture || last->toCol != nextFirst.fromCol ||
            last->toRow != nextFirst.fromRow)
            continue;
        last->next = std::move(entries_[i + 1]);
        for (int k = i + 1; k + 1 < count_; ++k) {
            entries_[k] = std::move(entries_[k + 1]);
            continues_[k] = continues_[k + 1];
        }
        --count_;
        // The joined entry and those after it moved down one place, so current follows.
        if (current_ >= i + 1) --current_;
    }
}

}  // namespace shashki
