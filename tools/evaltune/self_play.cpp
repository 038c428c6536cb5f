/*
 * Plays the Master against itself and turns the games into labelled quiet positions, and
 * separately picks balanced openings. In playSelfPlay worker threads draw game numbers from a
 * shared counter; each game gets its own generator, a random opening, a played record and a replay
 * of that record into samples. Only the counter and the reporting lock coordinate the workers.
 * evenOpenings uses the same random openings but keeps those a search scores near zero.
 */
#include "evaltune/self_play.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "master/engine.h"
#include "master/movegen.h"
#include "match/game.h"
#include "players/player.h"
#include "record/notation.h"
#include "rules/make.h"

namespace shashki::evaltune {

namespace {

// Mixes the seed with the game number, so a game's random stream does not depend on which thread
// plays it or when. Changing any of the three inputs changes every data set made from a given
// seed.
uint32_t gameSeed(uint32_t seed, int game) {
    std::seed_seq seq{seed, static_cast<uint32_t>(game), 0x5e1fu};
    uint32_t out;
    seq.generate(&out, &out + 1);
    return out;
}

// The result as `side` sees it: if Lower won, Lower gets 2 and Upper 0. Positions of one decisive
// game are therefore labelled by whose turn it is.
uint8_t halfPointsOf(match::Winner winner, int side) {
    if (winner == match::Winner::Nobody) return 1;
    const bool lowerWon = winner == match::Winner::Lower;
    return (side == SIDE_LOWER) == lowerWon ? 2 : 0;
}

// The quiet positions a game went through after its opening.
std::vector<Sample> samplesOf(match::Position pos, const match::GameRecord& record,
                              const match::GameSetup& setup) {
    std::vector<Sample> samples;
    for (const std::string& text : record.moves) {
        // A "-" entry moves no piece and gives no sample, but the turn still passes below.
        if (text != "-") {
            const master::Pos at = master::toPos(pos.board, pos.sideToMove);
            // Tested before the move is made, so the label belongs to the side about to move.
            if (isQuiet(at, setup.rules))
                samples.push_back(
                    {at, setup.rules.isOfficial(), halfPointsOf(record.winner, pos.sideToMove)});
            CMoves list;
            match::legalMoves(pos.board, pos.sideToMove, setup, list);
            std::vector<std::pair<int, int>> squares;
            if (auto parsed = parseNotation(text))
                for (const Square& sq : *parsed) squares.emplace_back(sq.col, sq.row);
            // The record holds only text, so the move is recovered by matching its squares against
            // the legal moves of the replayed position.
            const CMove* move = match::findChain(list, squares);
            if (!move) break;  // cannot happen: the game was played by these rules
            doMove(pos.board, *move);
        }
        pos.sideToMove = otherSide(pos.sideToMove);
    }
    return samples;
}

}  // namespace

RandomOpening randomOpening(const Rules& rules, int plies, std::mt19937& rng) {
    const match::GameSetup setup{rules};
    // A line that ends too soon is dropped whole and redrawn from the same generator, which has
    // moved on, so the next try differs.
    for (;;) {
        RandomOpening opening;
        setStartPosition(opening.board);
        for (; static_cast<int>(opening.moves.size()) < plies;) {
            CMoves list;
            match::legalMoves(opening.board, opening.sideToMove, setup, list);
            if (list.empty()) break;
            // Both bounds are inclusive, hence count() - 1.
            std::uniform_int_distribution<int> pick(0, list.count() - 1);
            const CMove& move = *list.at(pick(rng));
            opening.moves.push_back(moveNotation(move));
            doMove(opening.board, move);
            opening.sideToMove = otherSide(opening.sideToMove);
        }
        if (static_cast<int>(opening.moves.size()) == plies) return opening;
    }
}

std::vector<std::vector<std::string>> evenOpenings(const Rules& rules, int count, int plies,
                                                   uint32_t seed) {
    std::mt19937 rng(seed);
    // Holds the openings rejected for their score as well, so a repeated draw is not searched
    // again.
    std::set<std::vector<std::string>> seen;
    std::vector<std::vector<std::string>> found;
    master::Engine engine(16);
    master::Limits limits;
    limits.depth = 8;
    limits.weights = &master::kHandSetWeights;
    while (static_cast<int>(found.size()) < count) {
        RandomOpening opening = randomOpening(rules, plies, rng);
        const master::Pos at = master::toPos(opening.board, opening.sideToMove);
        // Cheap tests come before the search. insert() both records the opening and tells whether
        // it is new.
        if (master::hasCapture(at, rules) || !seen.insert(opening.moves).second) continue;
        engine.clear();
        const master::Result result =
            engine.search({opening.board, opening.sideToMove, rules}, limits);
        // The sign does not matter, only the distance from even: 33 and -33 pass, 34 does not.
        if (result.hasMove && std::abs(result.score) <= 33) found.push_back(opening.moves);
    }
    return found;
}

void playSelfPlay(const SelfPlayConfig& config,
                  const std::function<void(int game, const std::vector<Sample>&)>& onGame) {
    const match::GameSetup setup{config.rules};
    std::atomic<int> next{0};
    std::mutex report;
    // Each worker owns its two players, so no player is used by two threads at once.
    auto worker = [&] {
        MasterBudget budget;
        budget.depth = config.depth;
        std::unique_ptr<Player> lower = makeMasterPlayer(budget);
        std::unique_ptr<Player> upper = makeMasterPlayer(budget);
        // The atomic increment hands out each number once. With 3 games and 2 workers, 0, 1 and 2
        // are played, and drawing 3 or 4 ends a worker.
        for (int game; (game = next++) < config.games;) {
            std::mt19937 rng(gameSeed(config.seed, game));
            const RandomOpening opening = randomOpening(config.rules, config.randomPlies, rng);
            const match::Position start{opening.board, opening.sideToMove};
            // The players serve many games, and a game must not depend on which ones this worker
            // played before it.
            lower->newGame();
            upper->newGame();
            const match::GameRecord record =
                match::playGame(start, *lower, *upper, setup, static_cast<uint32_t>(rng()));
            const std::vector<Sample> samples = samplesOf(start, record, setup);
            // Taken only after the game is played and replayed, so threads wait for one another
            // just while reporting.
            std::lock_guard lock(report);
            onGame(game, samples);
        }
    };
    std::vector<std::thread> threads;
    // A job count of zero or less still gets one thread.
    for (int j = 0; j < std::max(config.jobs, 1); ++j) threads.emplace_back(worker);
    // The workers use this function's locals by reference, so all must finish before it returns.
    for (std::thread& t : threads) t.join();
}

}  // namespace shashki::evaltune
