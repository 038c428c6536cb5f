#pragma once
// The Master thinks on a thread of its own so that the window stays usable
// meanwhile. The game starts a search, asks now and then whether it has
// finished, may ask it to play its best move so far at once, and collects
// the result on its own thread. No Qt: a std::thread and a few atomics.

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "master/engine.h"
#include "rules/move.h"

namespace shashki {

class MasterThinker {
public:
    MasterThinker();
    // Stops a running search and waits for its thread: closing the game
    // never waits for the search's time to run out.
    ~MasterThinker();
    MasterThinker(const MasterThinker&) = delete;
    MasterThinker& operator=(const MasterThinker&) = delete;

    // Starts a search; one at a time (a running one is cancelled first).
    void start(const master::Position& position, const master::Limits& limits);
    // A search has been started and not yet collected or cancelled.
    bool busy() const { return thread_.joinable(); }
    // The started search has returned; collect() will not wait. Repeats a
    // stop request that reached the search before it had begun.
    bool finished();
    // Asks the running search to return its best move so far.
    void stop();
    // Waits for the search to return and hands over its result.
    master::Result collect();
    // Stops the search, waits for it and forgets its result.
    void cancel();
    // Positions searched by the running search up to its last completed
    // depth (0 before the first).
    uint64_t nodes() const { return nodes_.load(); }

private:
    std::unique_ptr<master::Engine> engine_;  // made on first use
    std::thread thread_;
    std::atomic<bool> finished_{false};
    bool stopRequested_ = false;
    std::atomic<uint64_t> nodes_{0};
    master::Result result_;  // written by the search thread before finished_
};

// The entry of `list` whose first hop starts on path[0] and whose hops land
// on path[1], path[2], ... in turn (cell indices, as the Master gives its
// moves); failing that, the only entry that starts on path[0] and ends on
// the path's last square; null when there is none.
CMove* moveForPath(const CMoves& list, const std::vector<int>& path);

}  // namespace shashki
