#pragma once
// The search behind Engine: iterative deepening over a principal-variation
// alpha-beta search with a transposition table, hash-move, killer and
// history ordering, late-move reductions for quiet moves, and forced
// captures searched out before any position is evaluated.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

#include "master/engine.h"
#include "master/movegen.h"
#include "master/table.h"

namespace shashki::master {

constexpr int kMaxPly = 128;

class Searcher {
public:
    explicit Searcher(size_t tableMegabytes) : table_(tableMegabytes) {}

    // `stop` is polled every few thousand nodes; `publish` receives the best
    // move after every completed iteration.
    Result run(const Position& position, const Limits& limits, const std::atomic<bool>& stop,
               const std::function<void(const Info&)>& onDepth,
               const std::function<void(const Result&)>& publish);
    void clear();

private:
    struct Aborted {};

    int search(const Pos& pos, int depth, int alpha, int beta, int ply, bool pvNode);
    int noMoves(const Pos& pos, int depth, int alpha, int beta, int ply);
    void orderMoves(const Pos& pos, const MoveList& list, int ttMove, int ply, int* order,
                    int* keys) const;
    void poll();
    double elapsed() const;
    std::vector<std::vector<int>> principalVariation() const;

    Table table_;
    GameType variant_ = GAME_STANDARD;
    RuleSet rules_ = RuleSet::House;
    MoveList lists_[kMaxPly];
    int history_[2][64][64] = {};
    Move rootBest_{};
    int rootBestScore_ = 0;
    bool rootBestSet_ = false;
    Move killers_[kMaxPly][2] = {};
    Move pv_[kMaxPly][kMaxPly] = {};
    int pvLength_[kMaxPly] = {};
    uint64_t keys_[kMaxPly + 2] = {};
    int quietRun_[kMaxPly + 2] = {};  // plies since a capture or a man's move
    uint64_t nodes_ = 0;
    bool timed_ = false;
    bool stopping_ = false;
    bool mayAbort_ = false;
    double hardLimit_ = 0;
    const std::atomic<bool>* stop_ = nullptr;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace shashki::master
