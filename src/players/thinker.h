#pragma once
// A computer player thinking on a worker thread of its own, so that the
// thread that owns the game (the window's) never waits for a search. One
// worker serves every turn: what a search keeps per thread (the levels'
// result table) is made once, not once a move. The
// answer, and the progress before it, come back as tasks handed to `post`,
// which runs them later on the owner's thread: the window posts them into
// its event loop, the command line and the tests into a queue they run.
// Everything but the worker itself happens on the owner's thread.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "players/player.h"

namespace shashki {

class Thinker {
  public:
    using Task = std::function<void()>;
    // Must be callable from any thread; runs tasks in the order posted.
    using Post = std::function<void(Task)>;
    struct Answer {
        int index = -1;  // into the side's moves as listMoves lists them; -1: none
        // The side's moves as the player left them: a level's search scores
        // them, and the history keeps the chosen move's scores.
        std::shared_ptr<CMoves> moves;
        TurnContext turn;
    };
    using Done = std::function<void(const Answer&)>;
    using Progress = std::function<void(uint64_t nodes)>;

    explicit Thinker(Post post);
    // Gives up a running turn and waits for its thread, which returns within
    // a few thousand positions: closing never waits for a search's time.
    ~Thinker();
    Thinker(const Thinker&) = delete;
    Thinker& operator=(const Thinker&) = delete;

    // `player` thinks about `position` (a running turn is given up first);
    // `done` runs on the owner's thread with its answer unless the turn is
    // given up before that. `progress` runs there too, with the latest
    // count, never more than one waiting at a time. The player must outlive
    // the turn.
    void start(Player& player, const TurnPosition& position, TurnContext turn, Done done,
               Progress progress = {});
    // A turn has been started, and neither answered nor given up.
    bool busy() const { return busy_; }
    // The player answers soon with its best move so far.
    void moveNow();
    // Gives the turn up: no answer will come.
    void abandon();
    // Positions searched so far in the running turn.
    uint64_t nodes() const { return nodes_.load(); }

  private:
    // The worker: runs one job at a time until told to quit.
    void work();
    // Waits until the worker has no job.
    void waitIdle();

    Post post_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_;  // the turn waiting for the worker, if any
    bool working_ = false;       // the worker runs a job
    bool quit_ = false;
    std::thread worker_;
    Player* player_ = nullptr;
    bool busy_ = false;
    // Which turn a posted task belongs to; a task of a turn given up finds
    // a newer number and does nothing.
    uint64_t turnNumber_ = 0;
    std::atomic<uint64_t> nodes_{0};
    std::atomic<bool> progressWaiting_{false};
    // Posted tasks hold it weakly: one that runs after the Thinker is gone
    // does nothing.
    std::shared_ptr<Thinker*> self_ = std::make_shared<Thinker*>(this);
};

}  // namespace shashki
