#pragma once
// The game's thread for front ends without an event loop (the command line,
// the tests): tasks posted from any thread wait here until the owner runs
// them, in the order posted.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace shashki {

class TaskQueue {
  public:
    using Task = std::function<void()>;

    void post(Task task);
    // Runs the first waiting task, waiting up to `wait` for one to come;
    // false when none came.
    bool runOne(std::chrono::milliseconds wait);
    // Runs tasks as they come until `done()` holds (asked before each).
    void runUntil(const std::function<bool()>& done);

  private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Task> tasks_;
};

}  // namespace shashki
