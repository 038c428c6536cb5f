#include "game/review_runner.h"

namespace shashki {

ReviewRunner::ReviewRunner(Post post) : post_(std::move(post)) {}

ReviewRunner::~ReviewRunner() { cancel(); }

void ReviewRunner::join() {
    if (thread_.joinable()) thread_.join();
    reviewer_.reset();
}

void ReviewRunner::cancel() {
    ++*generation_;
    running_ = false;
    if (reviewer_) reviewer_->cancel();
    join();
}

void ReviewRunner::start(review::GameLine line, review::ReviewSettings settings, Progress progress,
                         Done done) {
    cancel();
    reviewer_ = std::make_unique<review::Reviewer>();
    running_ = true;
    const uint64_t mine = *generation_;
    // The tasks hold the counter, not the runner: one still queued when the
    // runner is gone finds a newer number and does nothing.
    std::weak_ptr<std::atomic<uint64_t>> counter = generation_;
    auto wanted = [counter, mine] {
        auto alive = counter.lock();
        return alive && *alive == mine;
    };
    thread_ = std::thread([this, line = std::move(line), settings, progress, done, wanted] {
        std::optional<review::GameReview> result =
            reviewer_->run(line, settings, [this, progress, wanted](int finished, int total) {
                post_([progress, wanted, finished, total] {
                    if (wanted()) progress(finished, total);
                });
            });
        if (!result) return;
        post_([this, done, wanted, result = std::move(*result)] {
            if (!wanted()) return;
            running_ = false;
            done(result);
        });
    });
}

}  // namespace shashki
