#include "game/master_thinker.h"

#include <chrono>

namespace shashki {

CMove* moveForPath(const CMoves& list, const std::vector<int>& path) {
    if (path.size() < 2) return nullptr;
    CMove* sameEnds = nullptr;
    int sameEndsCount = 0;
    for (int i = 0; i < list.count(); ++i) {
        CMove* move = list.at(i);
        if (!move || cellIndex(move->fromCol, move->fromRow) != path[0]) continue;
        size_t k = 1;
        const CMove* hop = move;
        for (; hop && k < path.size(); hop = hop->next.get(), ++k)
            if (cellIndex(hop->toCol, hop->toRow) != path[k]) break;
        if (!hop && k == path.size()) return move;
        const CMove* last = move->lastHop();
        if (cellIndex(last->toCol, last->toRow) == path.back()) {
            sameEnds = move;
            ++sameEndsCount;
        }
    }
    // A list of distinct moves keeps one path of several that take the same
    // pieces; the engine may have named another one. Start and end then
    // still name the move, when only one move has them.
    return sameEndsCount == 1 ? sameEnds : nullptr;
}

MasterThinker::MasterThinker() = default;

MasterThinker::~MasterThinker() { cancel(); }

void MasterThinker::start(const master::Position& position, const master::Limits& limits) {
    cancel();
    // The table is allocated once, by the first search that needs it.
    if (!engine_) engine_ = std::make_unique<master::Engine>();
    finished_ = false;
    stopRequested_ = false;
    nodes_ = 0;
    thread_ = std::thread([this, position, limits] {
        master::Result result = engine_->search(position, limits, [this](const master::Info& info) {
            nodes_ = info.nodes;
        });
        result_ = std::move(result);
        finished_ = true;
    });
}

// A search clears the engine's stop flag when it begins, so a stop sent
// before that is lost; the request is therefore sent again until the
// search has returned.
bool MasterThinker::finished() {
    if (stopRequested_ && !finished_) engine_->stop();
    return finished_;
}

void MasterThinker::stop() {
    if (!busy()) return;
    stopRequested_ = true;
    engine_->stop();
}

master::Result MasterThinker::collect() {
    if (!busy()) return {};
    thread_.join();
    return std::move(result_);
}

void MasterThinker::cancel() {
    if (!busy()) return;
    stop();
    while (!finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    thread_.join();
    result_ = {};
}

}  // namespace shashki
