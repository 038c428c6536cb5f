#pragma once
// A game review running on a thread of its own (which shares the positions
// out among as many workers as the machine has cores), so that the window
// stays usable meanwhile. Progress and the finished review come back as
// tasks handed to `post`; a cancelled review, or one given up for a newer
// one, reports nothing more.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "review/reviewer.h"

namespace shashki {

class ReviewRunner {
  public:
    using Task = std::function<void()>;
    using Post = std::function<void(Task)>;
    using Progress = std::function<void(int done, int total)>;
    using Done = std::function<void(const review::GameReview&)>;

    explicit ReviewRunner(Post post);
    ~ReviewRunner();
    ReviewRunner(const ReviewRunner&) = delete;
    ReviewRunner& operator=(const ReviewRunner&) = delete;

    // Reviews `line` (a running review is cancelled first).
    void start(review::GameLine line, review::ReviewSettings settings, Progress progress,
               Done done);
    void cancel();
    bool running() const { return running_; }

  private:
    void join();

    Post post_;
    std::unique_ptr<review::Reviewer> reviewer_;
    std::thread thread_;
    // Which review a posted task belongs to.
    std::shared_ptr<std::atomic<uint64_t>> generation_ = std::make_shared<std::atomic<uint64_t>>(0);
    bool running_ = false;
};

}  // namespace shashki
