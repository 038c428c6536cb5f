#include "game/analysis_engine.h"

namespace shashki {

namespace {
// Deeper than any search gets: it goes on until it is stopped. A depth,
// not a time, so that a position with a single legal move is searched as
// deep as any other (a timed search plays such a move at once).
constexpr int kUnlimitedDepth = 100;
}  // namespace

AnalysisEngine::AnalysisEngine(Post post, Report report)
    : post_(std::move(post)),
      report_(std::move(report)),
      engine_(std::make_unique<master::Engine>(64)),
      worker_([this] { work(); }) {}

AnalysisEngine::~AnalysisEngine() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        ++generation_;
    }
    engine_->stop();
    changed_.notify_all();
    worker_.join();
}

void AnalysisEngine::start(const master::Position& position, int lines, int threads,
                           std::shared_ptr<const egtb::TableSet> tables) {
    // The running search is stopped before the new one is handed over: a
    // stop sent after the worker took the new one would end it at once.
    // One that has not begun yet forgets the stop, but ends itself at its
    // first report, finding a newer generation.
    engine_->stop();
    {
        std::lock_guard lock(mutex_);
        position_ = position;
        lines_ = lines;
        threads_ = std::clamp(threads, 1, master::kMaxSearchThreads);
        tables_ = std::move(tables);
        jobWaiting_ = true;
        ++generation_;
    }
    running_ = true;
    changed_.notify_all();
}

void AnalysisEngine::stop() {
    {
        std::lock_guard lock(mutex_);
        jobWaiting_ = false;
        tables_.reset();
        ++generation_;
    }
    running_ = false;
    engine_->stop();
}

void AnalysisEngine::work() {
    while (true) {
        master::Position position;
        master::Limits limits;
        std::shared_ptr<const egtb::TableSet> tables;
        uint64_t generation = 0;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return quit_ || jobWaiting_; });
            if (quit_) return;
            jobWaiting_ = false;
            position = position_;
            limits.multipv = lines_;
            limits.threads = threads_;
            tables = tables_;
            generation = generation_;
        }
        limits.depth = kUnlimitedDepth;
        limits.endgame = tables.get();
        bool whiteToMove = position.sideToMove == SIDE_LOWER;
        std::vector<AnalysisLine> lines;
        engine_->search(position, limits, [&](const master::Info& info) {
            // The engine forgets a stop sent just before its search began.
            if (generation_ != generation) return engine_->stop();
            size_t index = static_cast<size_t>(std::max(1, info.multipv) - 1);
            if (lines.size() <= index) lines.resize(index + 1);
            lines[index] = {info.depth, review::Evaluation::fromScore(info.score, whiteToMove),
                            info.pv};
            std::lock_guard lock(linesMutex_);
            pending_ = lines;
            pendingGeneration_ = generation;
            if (deliveryPosted_) return;
            deliveryPosted_ = true;
            post_([this, alive = aliveToken_] {
                if (alive.lock()) deliver();
            });
        });
    }
}

void AnalysisEngine::deliver() {
    std::vector<AnalysisLine> lines;
    uint64_t generation = 0;
    {
        std::lock_guard lock(linesMutex_);
        deliveryPosted_ = false;
        lines.swap(pending_);
        generation = pendingGeneration_;
    }
    if (generation != generation_ || lines.empty()) return;
    report_(lines);
}

}  // namespace shashki
