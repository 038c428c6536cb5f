#pragma once
// The game history: one entry per move (a chain of hops), and `current`, the
// last entry made on the board. Moves after `current` stay available for
// stepping forward until the next move is recorded.

#include <array>
#include <cstdint>

#include "rules/move.h"

namespace shashki {

class CMoveList {
  public:
    static constexpr int CAPACITY = 500;

    int capacity() const { return CAPACITY; }
    int count() const { return count_; }
    int current() const { return current_; }
    CMove* entry(int index) const { return entries_[index].get(); }

    // Destroys the entries from `from` on; current becomes from - 1. Does
    // nothing when `from` is outside 0 .. count - 1.
    void truncate(int from);
    // Drops the entries after `current`, stores the move if there is room
    // and makes the last entry current. A move that did not fit is handed
    // back to the caller (null when it was stored).
    MovePtr addMove(MovePtr move);
    // Joins every entry that starts where the entry before it ends onto that
    // entry, so that a move entered hop by hop becomes one entry.
    void mergeChains();
    // Sets current after loading; callers check the range.
    void setCurrent(int current) { current_ = current; }

  private:
    std::array<MovePtr, CAPACITY> entries_{};
    int count_ = 0;
    int current_ = -1;
};

}  // namespace shashki
