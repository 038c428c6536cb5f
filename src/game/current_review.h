#pragma once
// The review of the game being played: started on the whole history, kept
// while the history's moves stay those it judged (export to PDN writes it,
// an annotated PDN brings one along), and forgotten once they change.

#include <optional>
#include <vector>

#include "game/host.h"
#include "game/overlay.h"
#include "game/review_runner.h"

namespace shashki {

class GameModel;

class CurrentReview {
  public:
    // `changed` runs when a review comes in (the protocol shows its marks).
    CurrentReview(const GameModel& model, GameHost& host, std::function<void()> changed);

    // Reviews the whole history, each position to `depth` on `jobs`
    // workers; the host hears of the progress through the tasks it runs.
    void start(int depth, int jobs);
    void cancel();
    bool running() const { return runner_.running(); }
    int done() const { return done_; }
    int total() const { return total_; }

    // The review of the history as it stands; null when there is none or
    // the moves have changed since.
    const review::GameReview* current() const;
    const review::GameLine* line() const;
    // A review read with an imported game.
    void adopt(review::GameLine line, review::GameReview judged);

    // The move whose better line the board shows (-1: none).
    void pick(int move) { picked_ = move; }
    int picked() const { return picked_; }
    // The picked mistake's better move, from its start, every landing.
    std::vector<MarkedSquare> arrow() const;

    // The history's line as the review sees it.
    review::GameLine historyLine() const;

  private:
    const GameModel& model_;
    std::function<void()> changed_;
    ReviewRunner runner_;
    std::optional<review::GameLine> line_;
    std::optional<review::GameReview> judged_;
    int done_ = 0;
    int total_ = 0;
    int picked_ = -1;
};

}  // namespace shashki
