/*
 * Implements a move as an owned chain of hops, and a list that owns such moves. The list keeps its
 * first MAX_MOVES entries in a fixed array and the rest in a vector; slot hides the split, and
 * count_ covers both. Entries keep their order of addition, which find and best rely on to choose
 * among equals. Pointers returned by those two stay owned by the list, while take hands ownership
 * to the caller.
 */
#include "rules/move.h"

#include <utility>

namespace shashki {

CMove::CMove(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow, int32_t capturedCol,
             int32_t capturedRow, int32_t score, bool isCapture, std::unique_ptr<CMove> next,
             int32_t capturedCode, bool isPromotion)
    : fromCol(fromCol),
      fromRow(fromRow),
      toCol(toCol),
      toRow(toRow),
      capturedCol(capturedCol),
      capturedRow(capturedRow),
      score(score),
      capturedCode(capturedCode),
      isCapture(isCapture),
      isPromotion(isPromotion),
      next(std::move(next)) {}

CMove::~CMove() {
    // Joined histories can make long chains; unlink iteratively so that
    // destroying one never recurses deeply.
    MovePtr rest = std::move(next);
    while (rest) rest = std::move(rest->next);
}

int32_t CMove::chainScore() const {
    int32_t sum = 0;
    for (const CMove* hop = this; hop; hop = hop->next.get()) sum = wrapAdd(sum, hop->score);
    return sum;
}

// Copies one hop only: the source's own continuation is not followed, and `link` becomes the new
// tail. Any tail this hop had before is destroyed.
void CMove::copyFrom(const CMove& source, std::unique_ptr<CMove> link) {
    fromCol = source.fromCol;
    fromRow = source.fromRow;
    toCol = source.toCol;
    toRow = source.toRow;
    capturedCol = source.capturedCol;
    capturedRow = source.capturedRow;
    score = source.score;
    capturedCode = source.capturedCode;
    isCapture = source.isCapture;
    isPromotion = source.isPromotion;
    next = std::move(link);
}

int CMove::hopCount() const {
    int n = 0;
    for (const CMove* hop = this; hop; hop = hop->next.get()) ++n;
    return n;
}

CMove* CMove::lastHop() {
    CMove* hop = this;
    while (hop->next) hop = hop->next.get();
    return hop;
}

const CMove* CMove::lastHop() const {
    const CMove* hop = this;
    while (hop->next) hop = hop->next.get();
    return hop;
}

// Index MAX_MOVES maps to overflow_[0]. There is no range check, so the index must be below
// count_.
MovePtr& CMoves::slot(int index) {
    return index < MAX_MOVES ? items_[index] : overflow_[index - MAX_MOVES];
}
const MovePtr& CMoves::slot(int index) const {
    return index < MAX_MOVES ? items_[index] : overflow_[index - MAX_MOVES];
}

void CMoves::add(MovePtr move) {
    if (count_ < MAX_MOVES)
        items_[count_] = std::move(move);
    else
        overflow_.push_back(std::move(move));
    ++count_;
}

// Only the first hop is compared, so of several chains that begin alike the earliest listed is
// returned. Slots emptied by take are skipped.
CMove* CMoves::find(int fromCol, int fromRow, int toCol, int toRow) const {
    for (int i = 0; i < count_; ++i) {
        CMove* m = at(i);
        if (m && m->fromCol == fromCol && m->fromRow == fromRow && m->toCol == toCol &&
            m->toRow == toRow)
            return m;
    }
    return nullptr;
}

// Every slot must still hold a move here, since unlike find this does not skip emptied ones.
CMove* CMoves::best(TieBreakRandom& random) const {
    if (count_ == 0) return nullptr;
    int32_t maximum = -100000;
    for (int i = 0; i < count_; ++i) {
        int32_t score = at(i)->chainScore();
        if (score >= maximum) maximum = score;
    }
    // Candidates with the top score, in slot order; the fixed array keeps this
    // allocation-free for every list that fits it.
    std::array<CMove*, MAX_MOVES> top;
    std::vector<CMove*> topOverflow;
    int k = 0;
    for (int i = 0; i < count_; ++i) {
        if (at(i)->chainScore() != maximum) continue;
        if (k < MAX_MOVES)
            top[k] = at(i);
        else
            topOverflow.push_back(at(i));
        ++k;
    }
    // The number is drawn even when there is a single candidate, so each call on a non-empty list
    // advances the generator once; an empty list leaves it untouched.
    int r = random.next();
    // Every score below the floor leaves nobody with the maximum: take the
    // first entry rather than divide by zero.
    if (k == 0) return at(0);
    // With three candidates and r = 7 the pick is 1, the second in slot order.
    int pick = r % k;
    return pick < MAX_MOVES ? top[pick] : topOverflow[pick - MAX_MOVES];
}

void CMoves::destroyAll() {
    for (int i = 0; i < count_ && i < MAX_MOVES; ++i) items_[i].reset();
    overflow_.clear();
    count_ = 0;
}

bool CMoves::hasCapture() const {
    for (int i = 0; i < count_; ++i)
        if (at(i) && at(i)->isCapture) return true;
    return false;
}

void CMoves::keepCapturesOnly() {
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
        // The move is lifted out before being stored again, so writing it back to the same slot is
        // harmless. `kept` never passes i, hence no unread entry is overwritten: quiet, capture,
        // quiet, capture leaves the two captures in slots 0 and 1, in their old order.
        MovePtr move = std::move(slot(i));
        if (move && move->isCapture) slot(kept++) = std::move(move);
    }
    for (int i = kept; i < count_ && i < MAX_MOVES; ++i) items_[i].reset();
    if (kept <= MAX_MOVES)
        overflow_.clear();
    else
        overflow_.resize(kept - MAX_MOVES);
    count_ = kept;
}

// Leaves a null slot and does not lower count_, so the other entries keep their indexes. Returns
// null if the move is not in the list.
MovePtr CMoves::take(const CMove* move) {
    int index = indexOf(move);
    if (index < 0) return nullptr;
    return std::move(slot(index));
}

// Matches by address, not by content, so an equal copy is not found. A null argument gives -1
// instead of matching an emptied slot.
int CMoves::indexOf(const CMove* move) const {
    for (int i = 0; i < count_; ++i)
        if (move && at(i) == move) return i;
    return -1;
}

}  // namespace shashki
