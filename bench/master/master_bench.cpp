// Speed of the Master engine: its generator (perft from the start under
// each rule set) and its search (fixed depth from the start), both reported
// as nodes per second of processor time.

#include <benchmark/benchmark.h>

#include "master/engine.h"
#include "master/movegen.h"

namespace {

using namespace shashki;

master::Position startPosition(RuleSet rules, GameType variant) {
    master::Position position;
    setStartPosition(position.board);
    position.sideToMove = SIDE_LOWER;
    position.rules = Rules::of(rules, variant);
    return position;
}

void BM_MasterPerft(benchmark::State& state) {
    auto rules = static_cast<RuleSet>(state.range(0));
    master::Position start = startPosition(rules, GAME_STANDARD);
    master::Pos pos = master::toPos(start.board, SIDE_LOWER);
    uint64_t moves = 0;
    for (auto _ : state) {
        auto counts = master::perft(pos, start.rules, 7);
        moves += counts.back();
        benchmark::DoNotOptimize(counts);
    }
    state.counters["moves/s"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MasterPerft)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Fixed depth from an empty table, as analyse --depth searches.
void BM_MasterSearch(benchmark::State& state) {
    auto rules = static_cast<RuleSet>(state.range(0));
    auto variant = static_cast<GameType>(state.range(1));
    int depth = static_cast<int>(state.range(2));
    master::Engine engine(64);
    master::Position start = startPosition(rules, variant);
    uint64_t nodes = 0;
    for (auto _ : state) {
        master::Result result = engine.search(start, master::Limits{depth, 0});
        nodes += result.nodes;
        benchmark::DoNotOptimize(result);
    }
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MasterSearch)
    ->Args({0, GAME_STANDARD, 16})
    ->Args({1, GAME_STANDARD, 16})
    ->Args({0, GAME_GIVEAWAY, 16})
    ->Args({1, GAME_GIVEAWAY, 16})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
