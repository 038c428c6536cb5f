#include "match/match.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace shashki::match {

double GameOutcome::scoreOfA() const {
    if (record.winner == Winner::Nobody) return 0.5;
    const bool lowerWon = record.winner == Winner::Lower;
    return lowerWon == aIsLower ? 1.0 : 0.0;
}

int openingOfGame(int index, int openingCount) {
    // A stride coprime with the count visits every opening once per round
    // while neighbouring pairs start far apart in the sorted set.
    const int pair = index / 2;
    int stride = openingCount / 2 + 1;
    auto gcd = [](int x, int y) {
        while (y != 0) {
            const int t = x % y;
            x = y;
            y = t;
        }
        return x;
    };
    while (openingCount > 1 && gcd(stride, openingCount) != 1) ++stride;
    return static_cast<int>((static_cast<int64_t>(pair) * stride) % openingCount);
}

uint32_t generatorOfGame(uint32_t seed, int index) {
    // splitmix64's finaliser: neighbouring games get unrelated states.
    uint64_t z =
        (static_cast<uint64_t>(seed) << 32 | static_cast<uint32_t>(index)) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>(z ^ (z >> 31));
}

MatchResult runMatch(const MatchConfig& config,
                     const std::function<void(const GameOutcome&, const Tally&)>& onGame) {
    MatchResult result;
    result.games.resize(static_cast<size_t>(std::max(config.games, 0)));
    std::atomic<int> next{0};
    std::mutex lock;
    std::exception_ptr failure;

    auto worker = [&] {
        try {
            auto a = makePlayer(config.a);
            auto b = makePlayer(config.b);
            for (int index = next++; index < config.games; index = next++) {
                GameOutcome outcome;
                outcome.index = index;
                outcome.aIsLower = index % 2 == 0;
                outcome.opening = openingOfGame(index, static_cast<int>(config.openings.size()));
                const Position start = playOpening(config.openings[outcome.opening], config.setup);
                Player& lower = outcome.aIsLower ? *a : *b;
                Player& upper = outcome.aIsLower ? *b : *a;
                outcome.record = playGame(start, lower, upper, config.setup,
                                          generatorOfGame(config.seed, index), config.draws);
                std::lock_guard<std::mutex> guard(lock);
                const double s = outcome.scoreOfA();
                (s == 1.0   ? result.tally.wins
                 : s == 0.0 ? result.tally.losses
                            : result.tally.draws) += 1;
                result.games[static_cast<size_t>(index)] = outcome;
                if (onGame) onGame(outcome, result.tally);
            }
        } catch (...) {
            std::lock_guard<std::mutex> guard(lock);
            if (!failure) failure = std::current_exception();
            next = config.games;
        }
    };
    const int jobs = std::max(1, std::min(config.jobs, config.games));
    if (jobs == 1) {
        worker();
    } else {
        std::vector<std::thread> threads;
        for (int j = 0; j < jobs; ++j) threads.emplace_back(worker);
        for (std::thread& t : threads) t.join();
    }
    if (failure) std::rethrow_exception(failure);
    return result;
}

}  // namespace shashki::match
