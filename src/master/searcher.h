#pragma once
// The search behind Engine: iterative deepening over a principal-variation
// alpha-beta search with a transposition table, hash-move, killer and
// history ordering, late-move reductions for quiet moves, and forced
// captures searched out before any position is evaluated.
//
// Several threads (Limits::threads > 1) share one transposition table, the
// lazy way: the Searcher that run() is called on is the main one, and each
// helper is a Searcher of its own (history, killers, lines, node count)
// that runs the same iterative deepening on the same root, mostly a depth
// ahead, storing into the main one's table. The helpers' results are never
// read but through the table: the main search decides the move and when to
// stop, and the helpers stop with it.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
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
        : ownTable_(std::make_unique<Table>(tableMegabytes)),
          table_(ownTable_.get()),
          tableMegabytes_(tableMegabytes) {}
    ~Searcher();
    Searcher(const Searcher&) = delete;
    Searcher& operator=(const Searcher&) = delete;

    // `stop` is polled every few thousand nodes; `publish` receives the best
    // move after every completed iteration.
    Result run(const Position& position, const Limits& limits, const std::atomic<bool>& stop,
               const std::function<void(const Info&)>& onDepth,
               const std::function<void(const Result&)>& publish);
    // Forgets the table, history and killers (the helpers' as well).
    void clear();

  private:
    struct Aborted {};
    // What the main search and its helpers share while they run.
    struct Crew {
        std::atomic<bool> quit{false};  // the main search is over
        // How many threads are searching each depth: a helper takes the
        // next depth that fewer than half of them are on.
        std::atomic<int> searching[kMaxPly] = {};
        int threads = 1;
        int maxDepth = 0;
    };
    // A helper, with a table that is another's.
    explicit Searcher(Table& shared) : table_(&shared) {}
    // The state every search starts from: rules, tables, stop flag,
    // history (cleared for a fixed depth, faded otherwise).
    void begin(const Position& position, const Limits& limits, const std::atomic<bool>& stop,
               bool fixed);
    // A helper's iterative deepening, until the crew quits or its depths
    // run out.
    void help(const Pos& root);
    // Starts the helpers of a search on `threads` threads.
    void startHelpers(const Position& position, const Limits& limits, const std::atomic<bool>& stop,
                      const Pos& root, int threads, int maxDepth);
    // Stops them and waits for them; safe to call when none run.
    void stopHelpers();
    // The nodes of this search so far, the helpers' included (theirs as of
    // their last report while they run).
    uint64_t totalNodes() const;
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
    // On the clock, `now` seconds in: lets the table double only when the
    // doubling would take at most half the time left.
    void allowTableGrowth(double now);
    double elapsed() const;
    // The root's move from the endgame tables, when they know the root, and
    // up to `lines` lines of theirs.
    bool tableRoot(const Pos& root, const MoveList& moves, int lines, Result& result,
                   const std::function<void(const Info&)>& onDepth);
    std::vector<std::vector<int>> principalVariation() const;

    std::unique_ptr<Table> ownTable_;  // the main search's; none in a helper
    Table* table_;                     // ownTable_, or the main one's
    size_t tableMegabytes_ = 0;
    // The helpers, made when a search first asks for them and kept, with
    // their history, for the next; their threads run only during a search.
    std::vector<std::unique_ptr<Searcher>> helpers_;
    std::vector<std::thread> helperThreads_;
    std::unique_ptr<Crew> crew_;  // while helpers run
    Crew* joined_ = nullptr;      // a helper's crew
    int helpersUsed_ = 0;         // by this search (their nodes are counted)
    // A helper's node count as of its last poll, for the main search's
    // reports.
    std::atomic<uint64_t> reportedNodes_{0};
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
    EvalWeights weights_ = kTunedWeights;  // a copy: read at every leaf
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
    const std::atomic<bool>* quit_ = nullptr;  // a helper's: the main search is over
    // The endgame tables of this search (none: 0 pieces), asked of every
    // node with at most that many pieces.
    const EndgameOracle* endgame_ = nullptr;
    int endgamePieces_ = 0;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace shashki::master
