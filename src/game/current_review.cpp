/*
 * Keeps a review of the game's moves and hands it out only while it still fits the live history.
 * start() takes a snapshot of the history for the runner, whose result arrives through adopt().
 * line() and arrow() both go through current(), which compares the stored line with the history at
 * each call, so nobody has to report a changed move.
 */
#include "game/current_review.h"

#include "game/game_model.h"

namespace shashki {

CurrentReview::CurrentReview(const GameModel& model, GameHost& host, std::function<void()> changed)
    : model_(model),
      changed_(std::move(changed)),
      runner_([&host](ReviewRunner::Task task) { host.post(std::move(task)); }) {}

review::GameLine CurrentReview::historyLine() const {
    const CMoveList& history = model_.moveList();
    std::vector<const CMove*> moves;
    for (int i = 0; i < history.count(); ++i) moves.push_back(history.entry(i));
    return review::lineOfHistory(model_.startBoard(), model_.startSide(), moves,
                                 model_.rulesInForce());
}

void CurrentReview::start(int depth, int jobs) {
    // The finish callback holds its own copy, so the result is stored with the moves it judged
    // even if the history changes meanwhile.
    review::GameLine line = historyLine();
    review::ReviewSettings settings;
    settings.limits.depth = depth;
    settings.jobs = jobs;
    done_ = 0;
    total_ = static_cast<int>(line.positions.size());
    picked_ = -1;
    runner_.start(
        line, settings,
        [this](int finished, int total) {
            done_ = finished;
            total_ = total;
        },
        [this, line](const review::GameReview& judged) { adopt(line, judged); });
}

void CurrentReview::cancel() {
    runner_.cancel();
    // Only the progress is cleared; a review adopted earlier stays available.
    done_ = total_ = 0;
}

void CurrentReview::adopt(review::GameLine line, review::GameReview judged) {
    line_ = std::move(line);
    judged_ = std::move(judged);
    picked_ = -1;
    if (changed_) changed_();
}

const review::GameReview* CurrentReview::current() const {
    if (!judged_) return nullptr;
    review::GameLine now = historyLine();
    if (now.moves != line_->moves) return nullptr;
    // The same moves can follow from another start, so the first board and side must match too.
    const master::Position& a = now.positions.front();
    const master::Position& b = line_->positions.front();
    if (!(a.board == b.board) || a.sideToMove != b.sideToMove) return nullptr;
    return &*judged_;
}

const review::GameLine* CurrentReview::line() const { return current() ? &*line_ : nullptr; }

std::vector<MarkedSquare> CurrentReview::arrow() const {
    std::vector<MarkedSquare> squares;
    const review::GameReview* judged = current();
    if (!judged || picked_ < 0 || picked_ >= static_cast<int>(judged->moves.size())) return squares;
    // Only on the position the mistake was made from.
    if (model_.moveList().current() != picked_ - 1) return squares;
    // Move 0 is made from positions[0], shown when the history stands at entry -1.
    const auto& better = judged->positions[static_cast<size_t>(picked_)].line;
    if (better.empty()) return squares;
    // Cell 42 gives the pair 5, 2.
    for (int cell : better.front()) squares.push_back({cell / 8, cell % 8});
    return squares;
}

}  // namespace shashki
