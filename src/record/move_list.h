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
    // back to the caller (null when it was stored). `continuesCapture` marks
    // a hop of the human's capture after its first one: the next merge joins
    // it onto the entry before it.
    MovePtr addMove(MovePtr move, bool continuesCapture = false);
    // Joins every entry added as a capture's continuation onto the entry
    // before it, when that one ends with a capture hop on the square it
    // starts from, so that a capture entered hop by hop becomes one entry.
    // Nothing else is joined: a side that moves again because the other
    // could not keeps its move as an entry of its own, even when it moves
    // the same piece on from where it stopped.
    void mergeChains();
    // Sets current after loading; callers check the range.
    void setCurrent(int current) { current_ = current; }

  private:
    std::array<MovePtr, CAPACITY> entries_{};
    std::array<bool, CAPACITY> continues_{};  // per entry: added as a capture's later hop
    int count_ = 0;
    int current_ = -1;
};

}  // namespace shashki
