#pragma once
// The Master: a strong draughts engine for both variants and both rule sets,
// independent of the game's own search. It searches on bit masks with
// iterative deepening, principal-variation search, a transposition table of
// fixed size, hash-move/killer/history ordering and capture resolution
// before evaluation.
//
// Threads: search() runs on the calling thread; stop() and bestSoFar() may be
// called from any other thread while it runs. One Engine runs one search at
// a time. With Limits::threads > 1 the search starts that many threads less
// one as helpers for its duration: they run the same iterative deepening on
// the same root and share the transposition table (lazy SMP), each with its
// own history and killers and mostly a depth ahead of the calling thread,
// which alone decides the move, reports the depths and stops them all. The
// node counts are those of all the threads together.
//
// Determinism: with Limits::depth > 0 and one thread the search starts from
// an empty table and returns the same move, score and node count for the
// same position on every run. With a time limit, or with several threads,
// the result depends on how far each got.
//
// Time (Limits::seconds): the budget is the most a search takes. A new
// iteration begins while less than 75 % of it has gone, or all of it while
// the choice is unsettled (the best move changed at the last depth, or its
// score fell by a third of a man or more); an iteration still running when
// the budget is spent is cut short, and its best move is kept once a root
// move has been searched in full at that depth (the last depth's choice,
// searched first, or one that beat it). A root with a single move is
// answered after one iteration.
//
// Several lines (Limits::multipv > 1): every iteration first searches the
// root exactly as a single-line search does, then once more for each further
// line with the moves of the lines above left out, each in a window around
// its own last score. The further searches read the table but store into one
// of their own, and leave history and killers as they found them, so the
// first search of every depth is the single-line search's, node for node.
// A further line is a full search of its move, which the first search may
// have looked at only reduced (late root moves are), so it can score higher;
// the lines are reported best first, and the result is the top one: the
// single-line search's move and score unless another line beat it at that
// depth. Several lines search on the calling thread alone, whatever
// Limits::threads says: with helpers storing line 1's search into the table
// the further lines were seen to repeat line 1's move.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "master/endgame.h"
#include "master/eval_weights.h"
#include "rules/board.h"
#include "rules/rules.h"

namespace shashki::master {

struct Position {
    Board board{};
    int sideToMove = SIDE_LOWER;  // SIDE_LOWER or SIDE_UPPER
    // The rule set and the variant; the Master scores by its own evaluation,
    // not by the rules' coefficients.
    Rules rules;
};

struct Limits {
    int depth = 0;       // > 0: search exactly to this depth (deterministic)
    double seconds = 0;  // otherwise: the time budget; 0 with depth 0 means depth 1
    // Endgame tables to consult, when the caller has them for the position's
    // rules (not owned; must outlive the search). A position they know is
    // scored exactly, as a forced result at its distance; a root they know
    // is not searched: its move is the tables' best (the shortest win, the
    // longest defence, the draw that leaves the most losing replies). With
    // several lines, one per root move the tables know, in that order.
    const EndgameOracle* endgame = nullptr;
    // How many of the root's best moves to report at each depth, each with
    // its own score and line: 1..kMaxMultiPv (a number outside is taken as
    // the nearest end), fewer when the root has fewer moves. The returned
    // move is line 1's.
    int multipv = 1;
    // Threads to search on, the calling one included: 1..kMaxSearchThreads
    // (a number outside is taken as the nearest end); one when several lines
    // are asked for. With more than one the result is no longer the same
    // from run to run, even to a fixed depth.
    int threads = 1;
    // The evaluation's weights (not owned; read when the search begins);
    // none: the tuned ones the engine plays with.
    const EvalWeights* weights = nullptr;
};

// The most threads Limits::threads may ask for.
constexpr int kMaxSearchThreads = 64;

// The most lines Limits::multipv may ask for.
constexpr int kMaxMultiPv = 16;

// Reported after every completed iteration, once per line (line 1 first).
struct Info {
    int depth = 0;
    int score = 0;  // centi-men from the mover's view; beyond +-kWinScore/2 a forced win/loss
    uint64_t nodes = 0;
    double seconds = 0;
    std::vector<std::vector<int>> pv;  // each move as a path, like Result::path
    // Which line this is, 1 = the best; the lines of one depth come in
    // order, best first, and share its node count and time.
    int multipv = 1;
};

struct Result {
    bool hasMove = false;
    // Cell indices (column*8 + row): the start square, then every landing
    // square of the move in order.
    std::vector<int> path;
    int score = 0;
    int depth = 0;
    uint64_t nodes = 0;
};

// Scores at or beyond this (in absolute value, less the distance in plies)
// are forced wins and losses.
constexpr int kWinScore = 30000;

class Searcher;

class Engine {
  public:
    // The transposition table takes this many mebibytes (rounded down to a
    // power-of-two number of entries) for the Engine's whole life. After a
    // clear only its first 8 MiB are in use, doubling as they fill up. The
    // first search of several lines reserves a second table of the same
    // size, for the lines after the first.
    explicit Engine(size_t tableMegabytes = 64);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Result search(const Position& position, const Limits& limits,
                  const std::function<void(const Info&)>& onDepth = {});
    // Thread-safe: the running search returns soon (within a few thousand
    // nodes) with its best move so far. search() clears the request when it
    // begins, so a stop sent before that is forgotten. The first iteration
    // always completes, so a stopped search still has a move.
    void stop();
    // Thread-safe: the best move of the last completed iteration (or the
    // first legal move before any iteration completed).
    Result bestSoFar() const;
    // Forgets everything learnt (table, history).
    void clear();

  private:
    std::unique_ptr<Searcher> searcher_;
    std::atomic<bool> stop_{false};
    mutable std::mutex resultMutex_;
    Result best_;
};

}  // namespace shashki::master
