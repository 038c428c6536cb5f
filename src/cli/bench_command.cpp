#include <chrono>
#include <ostream>
#include <sstream>

#include "ai/bench_positions.h"
#include "ai/perft.h"
#include "ai/search.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "record/notation.h"

namespace shashki::cli {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<int> levelsOption(const Args& args) {
    std::vector<int> levels;
    std::stringstream list(args.get("--levels", "6,7"));
    std::string item;
    while (std::getline(list, item, ','))
        levels.push_back(static_cast<int>(parseInteger(item, 1, 8, "--levels")));
    if (levels.empty()) throw UsageError("--levels needs at least one level");
    return levels;
}

}  // namespace

int runBench(const Words& words, std::ostream& out) {
    Args args(words, {"--levels"});
    std::vector<int> levels = levelsOption(args);

    Board start;
    setStartPosition(start);
    auto t0 = Clock::now();
    auto counts = perft(start, SIDE_LOWER, 7);
    double perftSeconds = secondsSince(t0);
    uint64_t perftNodes = 0;
    for (uint64_t c : counts) perftNodes += c;
    out << "perft 7 nodes=" << perftNodes << " time=" << perftSeconds
        << "s nps=" << static_cast<uint64_t>(perftNodes / perftSeconds) << '\n';

    uint64_t totalNodes = 0;
    for (const BenchPosition& pos : benchPositions()) {
        for (int level : levels) {
            applyVariantSigns(pos.gameType);
            setRandomState(RANDOM_START_STATE);
            SearchState state;
            state.searchDepth = level;
            CMoves list;
            auto t = Clock::now();
            CMove* best = chooseMove(state, pos.board, list, pos.side);
            double seconds = secondsSince(t);
            totalNodes += static_cast<uint32_t>(state.nodeCount);
            out << pos.name << " level=" << level << " best=" << (best ? moveNotation(*best) : "-")
                << " nodes=" << state.nodeCount << " time=" << seconds << "s\n";
        }
    }
    applyVariantSigns(GAME_STANDARD);
    out << "total search nodes " << totalNodes << '\n';
    return 0;
}

}  // namespace shashki::cli
