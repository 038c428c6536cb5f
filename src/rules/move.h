#pragma once
// A move is a chain of hops; the first hop owns the rest of the chain.
// CMoves is the list of candidate moves the generators fill, the capture rule
// filters and extends, the search scores and the turns pick from.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/board.h"
#include "rules/rules.h"
#include "rules/tie_break.h"

namespace shashki {

class CMove {
  public:
    int32_t fromCol = 0;
    int32_t fromRow = 0;
    int32_t toCol = 0;
    int32_t toRow = 0;
    int32_t capturedCol = 0;  // 0 together with capturedRow: captures nothing
    int32_t capturedRow = 0;
    int32_t score = 0;
    int32_t capturedCode = CELL_EMPTY;
    bool isCapture = false;
    bool isPromotion = false;
    std::unique_ptr<CMove> next;

    CMove() = default;
    CMove(int32_t fromCol, int32_t fromRow, int32_t toCol, int32_t toRow, int32_t capturedCol,
          int32_t capturedRow, int32_t score, bool isCapture, std::unique_ptr<CMove> next,
          int32_t capturedCode, bool isPromotion);
    ~CMove();
    CMove(const CMove&) = delete;
    CMove& operator=(const CMove&) = delete;

    // Sum of the scores from this hop to the end of the chain (wrapping, as
    // 32-bit arithmetic does: the debugging coefficient may be anything).
    int32_t chainScore() const;
    // Every field of the source but its link; the chain continues with `link`.
    void copyFrom(const CMove& source, std::unique_ptr<CMove> link);
    // Number of hops from this one to the end of the chain.
    int hopCount() const;
    CMove* lastHop();
    const CMove* lastHop() const;
};

using MovePtr = std::unique_ptr<CMove>;

// The list owns its moves. Plain-move lists never exceed MAX_MOVES entries;
// lists of branched capture chains may, and then spill into a heap vector so
// that no legal move is ever dropped.
class CMoves {
  public:
    static constexpr int MAX_MOVES = 156;

    CMoves() = default;
    CMoves(const CMoves&) = delete;
    CMoves& operator=(const CMoves&) = delete;

    int count() const { return count_; }
    bool empty() const { return count_ == 0; }
    CMove* at(int index) const { return slot(index).get(); }

    void add(MovePtr move);
    // First entry, in slot order, whose first hop goes from -> to; null if none.
    CMove* find(int fromCol, int fromRow, int toCol, int toRow) const;
    // Highest-scored entry, ties broken by one draw of `random`; null (and
    // no draw) for an empty list.
    CMove* best(TieBreakRandom& random) const;
    // Frees every entry with its chain.
    void destroyAll();
    bool hasCapture() const;
    // Drops (and frees) every entry whose first hop is not a capture.
    void keepCapturesOnly();
    // Extends every capture into its complete chains (see capture.cpp); the
    // later hops score by `rules`.
    void extendCaptures(const Board& board, const Rules& rules);
    // Attaches the complete continuation chains to the entry at `index`; the
    // continuations are moved out of `continuations`, which ends up empty.
    void branchChains(CMoves& continuations, int index);
    // Hands the entry over to a new owner; its slot keeps a null pointer, so
    // the entry is no longer freed with the list.
    MovePtr take(const CMove* move);
    int indexOf(const CMove* move) const;

  private:
    MovePtr& slot(int index);
    const MovePtr& slot(int index) const;

    std::array<MovePtr, MAX_MOVES> items_{};
    std::vector<MovePtr> overflow_;
    int count_ = 0;
};

}  // namespace shashki
