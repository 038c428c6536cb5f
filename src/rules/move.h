#pragma once
// A move is a chain of hops; the first hop owns the rest of the chain.
// CMoves is the list of candidate moves the generators fill, the capture rule
// filters and extends, the search scores and the turns pick from.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/board.h"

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

inline int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t wrapNeg(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }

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
    // Highest-scored entry, ties broken by one draw of nextRandom(); null (and
    // no draw) for an empty list.
    CMove* best() const;
    // Frees every entry with its chain.
    void destroyAll();
    bool hasCapture() const;
    // Drops (and frees) every entry whose first hop is not a capture.
    void keepCapturesOnly();
    // Extends every capture into its complete chains (see capture.cpp).
    void extendCaptures(const Board& board);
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

// The game's pseudo-random generator: a 32-bit linear congruential generator
// whose only user is CMoves::best. Start-up seeds it with 1 and discards one
// value, so every run replays the same choices. The state is per thread; a
// thread starts from RANDOM_START_STATE.
constexpr uint32_t RANDOM_START_STATE = 22695478u;
int nextRandom();
uint32_t randomState();
void setRandomState(uint32_t state);

// Scoring coefficients, read whenever a hop is built. The variant commands
// flip their signs; the debugging command sets koefEatShashka freely.
extern int32_t koefEatShashka;
extern int32_t koefEatDamka;
extern int32_t koefBecomeDamka;

enum GameType : int32_t { GAME_GIVEAWAY = 0, GAME_STANDARD = 1 };
// The coefficient signs of a variant: non-negative for Russian draughts,
// non-positive for giveaway.
void applyVariantSigns(int gameType);

}  // namespace shashki
