#pragma once
// The Master thinking about one position with no time limit, on a thread
// of its own, for the analysis board: it reports its best lines after every
// completed depth until it is given another position or stopped. Reports
// come back as tasks handed to `post`, as the computer players' answers do;
// while one waits to be run, newer lines replace its contents instead of
// queueing more tasks, so a fast search never floods the event loop.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "egtb/tables.h"
#include "master/engine.h"
#include "review/evaluation.h"
#include "review/game_line.h"

namespace shashki {

struct AnalysisLine {
    int depth = 0;
    review::Evaluation value;
    std::vector<review::Path> moves;
};

class AnalysisEngine {
  public:
    using Task = std::function<void()>;
    using Post = std::function<void(Task)>;
    // The best lines, best first, as of the last completed depth.
    using Report = std::function<void(const std::vector<AnalysisLine>&)>;

    AnalysisEngine(Post post, Report report);
    ~AnalysisEngine();
    AnalysisEngine(const AnalysisEngine&) = delete;
    AnalysisEngine& operator=(const AnalysisEngine&) = delete;

    // Searches `position` for its `lines` best moves on `threads` threads
    // (the Master keeps several lines to one; a running search is given up
    // first, and its reports are dropped), consulting `tables` when given:
    // the search holds them until it ends.
    void start(const master::Position& position, int lines, int threads = 1,
               std::shared_ptr<const egtb::TableSet> tables = nullptr);
    // Gives up the running search: no more reports come.
    void stop();
    bool running() const { return running_; }

  private:
    void work();
    void deliver();

    Post post_;
    Report report_;
    std::unique_ptr<master::Engine> engine_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool quit_ = false;
    bool jobWaiting_ = false;
    master::Position position_;
    int lines_ = 1;
    int threads_ = 1;
    std::shared_ptr<const egtb::TableSet> tables_;
    // The search a report belongs to; an older one's reports are dropped.
    std::atomic<uint64_t> generation_{0};
    bool running_ = false;
    // The lines not yet handed over, and whether a task to hand them over
    // is already posted.
    std::mutex linesMutex_;
    std::vector<AnalysisLine> pending_;
    uint64_t pendingGeneration_ = 0;
    bool deliveryPosted_ = false;
    // Tasks still queued when the engine is gone find the token expired.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::weak_ptr<int> aliveToken_ = alive_;
    std::thread worker_;
};

}  // namespace shashki
