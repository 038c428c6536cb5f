#include <algorithm>
#include <chrono>
#include <ostream>

#include "ai/fast_perft.h"
#include "ai/perft.h"
#include "cli/commands.h"
#include "cli/options.h"

namespace shashki::cli {

namespace {
const char* const kUsage =
    R"(usage: shashki-engine perft DEPTH [--board B|FEN] [--side lower|upper] [--reference] [--time]
         [--rules house|official] [--distinct]
  Counts complete moves (every capture chain once) at each ply 1..DEPTH on bit
  masks, counting the last ply's moves without making them. --reference walks
  the tree with the game's own move lists instead (slow; the counts are the
  same). Each depth is counted on its own and printed as soon as it is done.
  --time adds a line "time Ss nps N" for the deepest count (N: moves on the
  last ply per second). --rules chooses the rule set (default house).
  --distinct, under the official rules, counts capture paths with the same
  start, end and captured pieces as one move, as the move list offers them.
  A FEN given to --board names the side to move; --side may repeat it, and a
  --side naming the other side is refused.
)";
}  // namespace

int runPerft(const Words& words, std::ostream& out) {
    if (std::find(words.begin(), words.end(), "--help") != words.end()) {
        out << kUsage;
        return 0;
    }
    Args args(words, {"--board", "--side", "--rules"}, {"--reference", "--time", "--distinct"});
    if (args.positional().size() != 1) throw UsageError("perft needs one DEPTH");
    int depth = static_cast<int>(parseInteger(args.positional()[0], 1, 20, "DEPTH"));
    Board board = boardOption(args);
    int side = boardSideOption(args, "lower");
    const Rules rules = Rules::of(rulesOption(args));
    Paths paths = args.has("--distinct") ? Paths::Distinct : Paths::Every;
    // Each depth is counted on its own and shown as soon as it is done, so a
    // deep run shows its progress (every ply costs several times the one
    // before, so the shallower runs add only a fraction). --time reports the
    // deepest run alone, the same work as one walk to that depth.
    uint64_t last = 0;
    double seconds = 0;
    for (int d = 1; d <= depth; ++d) {
        auto start = std::chrono::steady_clock::now();
        auto counts = args.has("--reference") ? perft(board, side, d, rules, paths)
                                              : fastPerft(board, side, d, rules, paths);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        last = counts[d - 1];
        out << "perft " << d << ' ' << last << '\n' << std::flush;
        if (!out) return 1;  // nobody is reading: stop counting
    }
    if (args.has("--time"))
        out << "time " << seconds << "s nps "
            << static_cast<uint64_t>(static_cast<double>(last) / seconds) << '\n';
    return 0;
}

}  // namespace shashki::cli
