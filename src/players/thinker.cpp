/*
 * Runs one turn at a time on a worker thread and brings progress and answer back as posted tasks.
 * start gives up the old turn, then leaves a job under the mutex for work to pick up. The mutex
 * guards job_, working_ and quit_, while the turn number is compared on the owner's thread when a
 * task runs.
 */
#include "players/thinker.h"

#include <utility>

#include "rules/generate.h"

namespace shashki {

// worker_ is declared after the mutex, the condition, job_ and the flags, so these exist before
// the thread uses them.
Thinker::Thinker(Post post) : post_(std::move(post)), worker_([this] { work(); }) {}

Thinker::~Thinker() {
    abandon();
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void Thinker::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quit_ || job_; });
        if (quit_) return;
        std::function<void()> job = std::move(job_);
        // A moved-from std::function may still test true, and the wait above could then take it
        // for a new job.
        job_ = nullptr;
        working_ = true;
        lock.unlock();
        job();
        lock.lock();
        working_ = false;
        changed_.notify_all();
    }
}

void Thinker::waitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !job_ && !working_; });
}

void Thinker::start(Player& player, const TurnPosition& position, TurnContext turn, Done done,
                    Progress progress) {
    abandon();
    player.ready();
    player_ = &player;
    busy_ = true;
    nodes_ = 0;
    progressWaiting_ = false;
    const uint64_t number = ++turnNumber_;
    std::weak_ptr<Thinker*> self = self_;
    // Runs `body` on the owner's thread if this turn is still the one wanted.
    auto later = [this, self, number](std::function<void(Thinker&)> body) {
        post_([self, number, body = std::move(body)] {
            const auto alive = self.lock();
            if (alive && (*alive)->turnNumber_ == number) body(**alive);
        });
    };
    turn.onProgress = [this, later, progress](uint64_t nodes) {
        nodes_ = nodes;
        // Counts of 1000, 2000 and 3000 arriving before the owner runs the task post it once, and
        // it reports 3000.
        if (!progress || progressWaiting_.exchange(true)) return;
        later([progress](Thinker& t) {
            t.progressWaiting_ = false;
            progress(t.nodes_.load());
        });
    };
    auto job = [&player, position, turn = std::move(turn), later,
                done = std::move(done)]() mutable {
        auto moves = std::make_shared<CMoves>();
        listMoves(position.board, *moves, position.side, position.rules);
        Answer answer;
        answer.index = player.choose(position, *moves, turn);
        answer.moves = std::move(moves);
        turn.onProgress = nullptr;
        answer.turn = std::move(turn);
        later([answer = std::move(answer), done = std::move(done)](Thinker& t) {
            // Cleared before done runs, so a done that starts the next turn finds no player to
            // wait for.
            t.busy_ = false;
            t.player_ = nullptr;
            done(answer);
        });
    };
    {
        std::lock_guard lock(mutex_);
        job_ = std::move(job);
    }
    changed_.notify_all();
}

void Thinker::moveNow() {
    if (busy_) player_->moveNow();
}

void Thinker::abandon() {
    // Makes an answer already queued stale, even when the worker has finished.
    ++turnNumber_;
    busy_ = false;
    if (!player_) return;
    player_->abandon();
    waitIdle();
    player_ = nullptr;
}

}  // namespace shashki
