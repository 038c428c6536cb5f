#include "master/engine.h"

#include "master/searcher.h"

namespace shashki::master {

Engine::Engine(size_t tableMegabytes) : searcher_(std::make_unique<Searcher>(tableMegabytes)) {}

Engine::~Engine() = default;

Result Engine::search(const Position& position, const Limits& limits,
                      const std::function<void(const Info&)>& onDepth) {
    stop_.store(false);
    {
        std::lock_guard<std::mutex> lock(resultMutex_);
        best_ = Result{};
    }
    auto publish = [this](const Result& r) {
        std::lock_guard<std::mutex> lock(resultMutex_);
        best_ = r;
    };
    Result result = searcher_->run(position, limits, stop_, onDepth, publish);
    publish(result);
    return result;
}

void Engine::stop() { stop_.store(true); }

Result Engine::bestSoFar() const {
    std::lock_guard<std::mutex> lock(resultMutex_);
    return best_;
}

void Engine::clear() { searcher_->clear(); }

}  // namespace shashki::master
