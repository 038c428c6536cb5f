#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <sstream>

#include "ai/bench_positions.h"
#include "ai/fast_perft.h"
#include "ai/search.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "record/notation.h"

namespace shashki::cli {

namespace {
const char* const kUsage =
    R"(usage: shashki-engine bench [--levels L1,L2,...] [--cap SECONDS] [--repeat N]
  Times fast perft 9 from the start, then both searches on the fixed bench
  positions at each level (default 6,7,8). The fast search runs N times
  (default 3) and its best time is shown; the reference runs once, unless its
  time predicted from the previous level exceeds the cap (default 60 s;
  0 skips it everywhere), when the row says "skipped". "match" compares
  every candidate's score, the choice, nodeCount, tickCount and the
  generator state. Exits with 1 if any row did not match.
)";
}  // namespace

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<int> levelsOption(const Args& args) {
    std::vector<int> levels;
    std::stringstream list(args.get("--levels", "6,7,8"));
    std::string item;
    while (std::getline(list, item, ','))
        levels.push_back(static_cast<int>(parseInteger(item, 1, 8, "--levels")));
    if (levels.empty()) throw UsageError("--levels needs at least one level");
    return levels;
}

// Everything a search leaves behind, for comparing the two searches.
struct Outcome {
    std::vector<int32_t> scores;
    int chosen = -1;
    int32_t nodes = 0;
    int32_t tick = 0;
    uint32_t rng = 0;
    std::string best;
    double seconds = 0;

    bool sameAs(const Outcome& o) const {
        return scores == o.scores && chosen == o.chosen && nodes == o.nodes && tick == o.tick &&
               rng == o.rng;
    }
};

using Chooser = CMove* (*)(SearchState&, const Board&, CMoves&, int);

Outcome runSearch(Chooser choose, const BenchPosition& pos, int level) {
    SearchState state;
    state.searchDepth = level;
    state.rules = Rules::house(static_cast<GameType>(pos.gameType));
    CMoves list;
    auto start = Clock::now();
    CMove* best = choose(state, pos.board, list, pos.side);
    Outcome out;
    out.seconds = secondsSince(start);
    for (int i = 0; i < list.count(); ++i) out.scores.push_back(list.at(i)->chainScore());
    out.chosen = best ? list.indexOf(best) : -1;
    out.best = best ? moveNotation(*best) : "-";
    out.nodes = state.nodeCount;
    out.tick = state.tickCount;
    out.rng = state.random.state();
    return out;
}

std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

int runBench(const Words& words, std::ostream& out) {
    if (std::find(words.begin(), words.end(), "--help") != words.end()) {
        out << kUsage;
        return 0;
    }
    Args args(words, {"--levels", "--cap", "--repeat"});
    std::vector<int> levels = levelsOption(args);
    double cap = static_cast<double>(parseInteger(args.get("--cap", "60"), 0, 86400, "--cap"));
    int repeat = static_cast<int>(parseInteger(args.get("--repeat", "3"), 1, 100, "--repeat"));

    Board start;
    setStartPosition(start);
    auto t0 = Clock::now();
    auto counts = fastPerft(start, SIDE_LOWER, 9, Rules::house());
    double perftSeconds = secondsSince(t0);
    out << "perft 9 nodes=" << counts[8] << " time=" << fixed(perftSeconds, 3)
        << "s nps=" << static_cast<uint64_t>(static_cast<double>(counts[8]) / perftSeconds) << '\n';

    out << "position       level best                 nodes       fast_s    reference_s  ratio     "
           "match\n";
    uint64_t totalNodes = 0;
    bool allMatched = true;
    for (const BenchPosition& pos : benchPositions()) {
        // The reference's time per listed reply at the last level it ran
        // predicts whether the next level would exceed the cap.
        double referencePerNode = -1;
        for (int level : levels) {
            Outcome fast = runSearch(chooseMove, pos, level);
            for (int r = 1; r < repeat; ++r)
                fast.seconds = std::min(fast.seconds, runSearch(chooseMove, pos, level).seconds);
            totalNodes += static_cast<uint32_t>(fast.nodes);
            double predicted = referencePerNode * static_cast<uint32_t>(fast.nodes);
            std::string refText = "skipped", ratio = "-", match = "-";
            if (cap > 0 && (referencePerNode < 0 || predicted <= cap)) {
                Outcome reference = runSearch(chooseMoveReference, pos, level);
                referencePerNode = reference.seconds / std::max<uint32_t>(1, reference.nodes);
                refText = fixed(reference.seconds, 4);
                ratio = fixed(reference.seconds / fast.seconds, 0) + "x";
                bool same = fast.sameAs(reference);
                allMatched = allMatched && same;
                match = same ? "yes" : "NO";
            }
            char line[200];
            std::snprintf(line, sizeof line, "%-14s %5d %-20s %-11d %-9s %-12s %-9s %s\n",
                          pos.name.c_str(), level, fast.best.c_str(), fast.nodes,
                          fixed(fast.seconds, 5).c_str(), refText.c_str(), ratio.c_str(),
                          match.c_str());
            out << line;
        }
    }
    out << "total search nodes " << totalNodes << '\n';
    return allMatched ? 0 : 1;
}

}  // namespace shashki::cli
