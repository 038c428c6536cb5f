/*
 * Searches every position of a game on several threads, then judges each move by comparing the
 * values on either side of it. The workers draw position numbers from a shared counter and write
 * to separate slots of the result; the judging waits until all have been joined, because a move
 * needs both its neighbours. The list of running engines is shared with cancel, which may come
 * from another thread, and is guarded by its own mutex. A cancelled run gives no review, not a
 * partial one.
 */
#include "review/reviewer.h"

#include <memory>
#include <thread>

#include "master/bitboard.h"
#include "master/movegen.h"

namespace shashki::review {

namespace {

// Whether the mover's search chose the move that was played.
bool searchesChoice(const PositionReview& before, const Path& played) {
    return !before.line.empty() && before.line.front() == played;
}

int legalMoveCount(const master::Position& position) {
    master::MoveList list;
    master::generateMoves(master::toPos(position.board, position.sideToMove), position.rules, list);
    return list.count;
}

}  // namespace

PositionReview searchPosition(master::Engine& engine, const master::Position& position,
                              const master::Limits& limits, const std::atomic<bool>* cancelled) {
    PositionReview review;
    bool white = position.sideToMove == SIDE_LOWER;
    std::vector<Path> line;
    master::Result result = engine.search(position, limits, [&](const master::Info& info) {
        // Each report replaces the one before, so the last line reported is what remains.
        line = info.pv;
        // A stop sent just before the search began is forgotten by it; the
        // request is sent again once an iteration is done.
        if (cancelled && *cancelled) engine.stop();
    });
    if (result.hasMove) {
        // The last reported line may not start with the move finally chosen. It is then cut to
        // that move alone, since searchesChoice compares the line's first path with the move
        // played.
        if (line.empty() || line.front() != result.path) line = {result.path};
        review.value = Evaluation::fromScore(result.score, white);
        review.depth = result.depth;
        review.line = std::move(line);
        return review;
    }
    master::Pos pos = master::toPos(position.board, position.sideToMove);
    bool giveaway = position.rules.variant == GAME_GIVEAWAY;
    // No move and no pass: the game is over. A score of exactly kWinScore is a distance of 0
    // plies, so the winner has 0 moves left; in giveaway the side that cannot move is the winner.
    if (position.rules.blockedSideLoses || !pos.own()) {
        review.value =
            Evaluation::fromScore(giveaway ? master::kWinScore : -master::kWinScore, white);
        return review;
    }
    // Blocked under the house rules: the other side moves again.
    master::Position passed = position;
    passed.sideToMove = position.sideToMove == SIDE_LOWER ? SIDE_UPPER : SIDE_LOWER;
    if (legalMoveCount(passed) == 0) return review;  // neither can move: nothing changes
    // The other side has just been shown to have a move. Its value is already from White's side
    // and needs no turning; its line is left out, as it starts with a move of the wrong side for
    // this position.
    PositionReview other = searchPosition(engine, passed, limits, cancelled);
    review.value = other.value;
    review.depth = other.depth;
    return review;
}

void classifyMoves(const GameLine& line, GameReview& review) {
    review.moves.assign(line.moves.size(), MoveReview{});
    for (size_t i = 0; i < line.moves.size(); ++i) {
        MoveReview& move = review.moves[i];
        move.lost = resultLost(review.positions[i].value, review.positions[i + 1].value,
                               line.whiteMoves(i));
        // With a single legal move there was nothing to choose, so it is treated like the search's
        // own choice and marked Good at worst.
        bool forced = legalMoveCount(line.positions[i]) <= 1;
        move.mark =
            markFor(move.lost, forced || searchesChoice(review.positions[i], line.moves[i]));
    }
    summarize(line, review);
}

void summarize(const GameLine& line, GameReview& review) {
    // Starts from empty totals, so it can be called again after marks have changed, as
    // reviewFromPdn does.
    review.white = review.black = SideSummary{};
    double whiteSum = 0, blackSum = 0;
    for (size_t i = 0; i < review.moves.size(); ++i) {
        bool white = line.whiteMoves(i);
        const MoveReview& move = review.moves[i];
        SideSummary& side = white ? review.white : review.black;
        (white ? whiteSum : blackSum) += moveAccuracy(move.lost);
        ++side.moves;
        side.inaccuracies += move.mark == Mark::Inaccuracy;
        side.mistakes += move.mark == Mark::Mistake;
        side.blunders += move.mark == Mark::Blunder;
    }
    // A side that made no move keeps its default accuracy and avoids a division by zero.
    if (review.white.moves) review.white.accuracy = whiteSum / review.white.moves;
    if (review.black.moves) review.black.accuracy = blackSum / review.black.moves;
}

std::optional<GameReview> Reviewer::run(const GameLine& line, const ReviewSettings& settings,
                                        const Progress& progress) {
    GameReview review;
    review.positions.resize(line.positions.size());
    const int total = static_cast<int>(line.positions.size());
    std::atomic<int> next{0};
    std::mutex progressMutex;
    int done = 0;
    size_t megabytes = settings.tableMegabytes;
    // Zero asks for a default: 2 for depth limits from 1 to 12, otherwise 32. Every worker builds
    // its own engine, so the memory used grows with the number of jobs.
    if (megabytes == 0)
        megabytes = settings.limits.depth > 0 && settings.limits.depth <= 12 ? 2 : 32;
    auto work = [&] {
        auto engine = std::make_unique<master::Engine>(megabytes);
        {
            std::lock_guard lock(enginesMutex_);
            // Registered before the first search so that cancel can reach it.
            engines_.push_back(engine.get());
        }
        // The atomic increment hands each index to one worker, and the vector was sized
        // beforehand, so the slots are written without a lock.
        for (int i = next++; i < total && !cancelled_; i = next++) {
            review.positions[i] =
                searchPosition(*engine, line.positions[i], settings.limits, &cancelled_);
            // Progress is reported under the lock: calls come from any worker but never overlap,
            // and `done` rises by one each time. A slow callback holds up the other workers.
            std::lock_guard lock(progressMutex);
            ++done;
            if (progress && !cancelled_) progress(done, total);
        }
        // The engine dies with this function, so its pointer must leave the list first; cancel
        // holds the same lock while it uses the pointers.
        std::lock_guard lock(enginesMutex_);
        std::erase(engines_, engine.get());
    };
    // No more threads than positions, and at least one job even for none. The calling thread is
    // one of the workers, so only jobs - 1 are started.
    int jobs = std::max(1, std::min(settings.jobs, total));
    std::vector<std::thread> workers;
    for (int j = 1; j < jobs; ++j) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    if (cancelled_) return std::nullopt;
    classifyMoves(line, review);
    return review;
}

void Reviewer::cancel() {
    // The flag goes up before the lock is taken: an engine registered later finds it set and
    // starts no search, while those already listed are stopped below.
    cancelled_ = true;
    std::lock_guard lock(enginesMutex_);
    for (master::Engine* engine : engines_) engine->stop();
}

}  // namespace shashki::review
