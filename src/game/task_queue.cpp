#include "game/task_queue.h"

#include <utility>

namespace shashki {

void TaskQueue::post(Task task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    posted_.notify_one();
}

bool TaskQueue::runOne(std::chrono::milliseconds wait) {
    Task task;
    {
        std::unique_lock lock(mutex_);
        if (!posted_.wait_for(lock, wait, [this] { return !tasks_.empty(); })) return false;
        task = std::move(tasks_.front());
        tasks_.pop_front();
    }
    // Run outside the lock: a task may post again.
    task();
    return true;
}

void TaskQueue::runUntil(const std::function<bool()>& done) {
    while (!done()) runOne(std::chrono::milliseconds(100));
}

}  // namespace shashki
