#pragma once
// The review of a whole game: every position searched by the Master, the
// positions shared out among worker threads (one engine each), then each
// move classified from the values before and after it.
//
// Threads: run() blocks its caller until every position is searched or the
// review is cancelled; `progress` is called on the workers (one call at a
// time). cancel() may be called from any thread, also before run() has
// begun: a Reviewer reviews once, and once cancelled stays so.
//
// Determinism: with Limits::depth each search starts from an empty table,
// so the review is the same whatever the number of workers.

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "review/classify.h"
#include "review/evaluation.h"
#include "review/game_line.h"

namespace shashki::review {

struct PositionReview {
    Evaluation value;
    int depth = 0;
    // The search's best line from here, its move first; empty when the side
    // to move has none.
    std::vector<Path> line;
};

struct MoveReview {
    Mark mark = Mark::Best;
    double lost = 0;  // the expected result given away, 0..1
};

struct SideSummary {
    int moves = 0;
    int inaccuracies = 0;
    int mistakes = 0;
    int blunders = 0;
    double accuracy = 100;  // the mean of the moves' accuracies
};

struct GameReview {
    std::vector<PositionReview> positions;  // one per position of the line
    std::vector<MoveReview> moves;          // one per move
    SideSummary white, black;
};

// Classifies the moves of `line` from the values in `review.positions`
// and sums them up per side. The better line of a marked move is
// review.positions[move].line.
void classifyMoves(const GameLine& line, GameReview& review);
// The per-side counts and accuracies of the moves' marks.
void summarize(const GameLine& line, GameReview& review);

struct ReviewSettings {
    master::Limits limits;  // per position
    int jobs = 1;
    // Per worker; 0: by the depth. A fixed-depth search clears the part of
    // its table it used before it starts, so a small table serves shallow
    // searches better (less to clear, and two workers clearing at once
    // share the memory's bandwidth), a large one deep and timed searches.
    size_t tableMegabytes = 0;
};

class Reviewer {
  public:
    using Progress = std::function<void(int done, int total)>;

    // Empty when cancelled.
    std::optional<GameReview> run(const GameLine& line, const ReviewSettings& settings,
                                  const Progress& progress = {});
    void cancel();

  private:
    std::atomic<bool> cancelled_{false};
    std::mutex enginesMutex_;
    std::vector<master::Engine*> engines_;
};

// One position's value and best line, as the review finds it. A side that
// cannot move has lost (won, in giveaway), or passes under the house rules
// when it still has pieces.
// With `cancelled`, the search stops soon after it is set.
PositionReview searchPosition(master::Engine& engine, const master::Position& position,
                              const master::Limits& limits,
                              const std::atomic<bool>* cancelled = nullptr);

}  // namespace shashki::review
