#pragma once
// The search behind Engine: iterative deepening over a principal-variation
// alpha-beta search with a transposition table, hash-move, killer and
// history ordering, late-move reductions for quiet moves, and forced
// captures searched out before any position is evaluated.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "master/engine.h"
#include "master/eval.h"
#include "master/movegen.h"
#include "master/table.h"

namespace shashki::master {

constexpr int kMaxPly = 128;

// A move's ordering rank: its key, then its index in the list (earlier
// first), in one number so that one comparison orders two moves.
static_assert(kMaxMoves <= 256, "a move's index must fit in the low byte of its rank");
constexpr int64_t rankOf(int key, int index) { return int64_t{key} * 256 + (255 - index); }
constexpr int moveOfRank(int64_t rank) { return 255 - static_cast<int>(rank & 255); }
constexpr int keyOfRank(int64_t rank) { return static_cast<int>(rank >> 8); }
// The ordering key of the table's move, above every other.
constexpr int kHashMoveKey = 1 << 30;

class Searcher {
  public:
    explicit Searcher(size_t tableMegabytes)
        : table_(tableMegabytes), tableMegabytes_(tableMegabytes) {}

    // `stop` is polled every few thousand nodes; `publish` receives the best
    // move after every completed iteration.
    Result run(const Position& position, const Limits& limits, const std::atomic<bool>& stop,
               const std::function<void(const Info&)>& onDepth,
               const std::function<void(const Result&)>& publish);
    void clear();

  private:
    struct Aborted {};
    // One reported line of an iteration.
    struct Line {
        int move = -1;  // index in the root's list
        int score = 0;
        std::vector<std::vector<int>> pv;
    };

    // The root searched to `depth` in a window around `guess`, widened on
    // the side it fails until the score falls inside.
    int searchRoot(const Pos& root, int depth, int guess);
    // The further lines of an iteration whose first search gave `lines[0]`,
    // up to `wanted` in all: each the best root move not in the lines found
    // before it. Throws Aborted like search().
    void searchFurtherLines(const Pos& root, int depth, std::vector<Line>& lines, int wanted,
                            const std::vector<Line>& previous);
    // Back to the state the first search left (history, killers, the first
    // table), also when a further line was cut short.
    void endFurtherLines();
    // At the root of a further line: the lines above are ranked below every
    // other move and so never tried; the best of the rest becomes `first`.
    // Returns how many moves are left to try.
    int leaveOutRootMoves(int64_t* ranks, int count, int& first) const;
    // The table's entry of the key; in a further line, its own table's
    // first.
    bool probe(uint64_t key, TableHit& hit) const;
    // The index of a root move in the root's list, -1 if it is not there.
    int rootIndexOf(const Move& move) const;

    // With `keyKnown`, keys_[ply] already holds the position's key.
    int search(const Pos& pos, int depth, int alpha, int beta, int ply, bool pvNode,
               bool keyKnown = false);
    int noMoves(const Pos& pos, int depth, int alpha, int beta, int ply);
    // The ordering rank of every move: by key (captures with more and kings
    // first, promotions, killers, then history; the hash move is raised above
    // them all by the caller), then in the generator's order. Returns the
    // index of the best.
    int rankMoves(const Pos& pos, const MoveList& list, int ply, int64_t* ranks) const;
    void poll();
    double elapsed() const;
    // The root's move from the endgame tables, when they know the root, and
    // up to `lines` lines of theirs.
    bool tableRoot(const Pos& root, const MoveList& moves, int lines, Result& result,
                   const std::function<void(const Info&)>& onDepth);
    std::vector<std::vector<int>> principalVariation() const;

    Table table_;
    size_t tableMegabytes_;
    // Where the further lines of a multi-line search store what they find
    // (made on the first such search): they read the first table but never
    // write to it, so the first search of the next iteration meets the table
    // a single-line search would have left.
    std::unique_ptr<Table> furtherTable_;
    bool furtherLine_ = false;      // searching line 2 or later
    bool leftOut_[kMaxMoves] = {};  // root moves of the lines above, by index
    int leftOutCount_ = 0;
    int savedHistory_[2][64][64] = {};
    Move savedKillers_[kMaxPly][2] = {};
    Rules rules_;
    MoveList lists_[kMaxPly];
    int history_[2][64][64] = {};
    Move rootBest_{};
    int rootBestScore_ = 0;
    bool rootBestSet_ = false;
    Move killers_[kMaxPly][2] = {};
    Move pv_[kMaxPly][kMaxPly] = {};
    int pvLength_[kMaxPly] = {};
    uint64_t keys_[kMaxPly + 2] = {};
    Features features_[kMaxPly + 2] = {};  // of the position at each ply, kept move by move
    int quietRun_[kMaxPly + 2] = {};       // plies since a capture or a man's move
    uint64_t nodes_ = 0;
    bool timed_ = false;
    bool mayAbort_ = false;
    double hardLimit_ = 0;
    const std::atomic<bool>* stop_ = nullptr;
    // The endgame tables of this search (none: 0 pieces), asked of every
    // node with at most that many pieces.
    const EndgameOracle* endgame_ = nullptr;
    int endgamePieces_ = 0;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace shashki::master
