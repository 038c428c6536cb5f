#include <algorithm>
#include <chrono>
#include <ostream>

#include "ai/fast_perft.h"
#include "ai/perft.h"
#include "cli/commands.h"
#include "cli/options.h"

namespace shashki::cli {

namespace {
const char* const kUsage = R"(usage: shashki-engine perft DEPTH [--board B|FEN] [--side lower|upper] [--reference] [--time]
  Counts complete moves (every capture chain once) at each ply 1..DEPTH on bit
  masks, counting the last ply's moves without making them. --reference walks
  the tree with the game's own move lists instead (slow; the counts are the
  same). --time adds a line "time Ss nps N" (N: moves on the last ply per
  second).
)";
}  // namespace

int runPerft(const Words& words, std::ostream& out) {
    if (std::find(words.begin(), words.end(), "--help") != words.end()) {
        out << kUsage;
        return 0;
    }
    Args args(words, {"--board", "--side"}, {"--reference", "--time"});
    if (args.positional().size() != 1) throw UsageError("perft needs one DEPTH");
    int depth = static_cast<int>(parseInteger(args.positional()[0], 1, 20, "DEPTH"));
    Board board = boardOption(args);
    int side = sideOption(args, boardSide(args) == SIDE_UPPER ? "upper" : "lower");
    auto start = std::chrono::steady_clock::now();
    auto counts = args.has("--reference") ? perft(board, side, depth) : fastPerft(board, side, depth);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (int d = 1; d <= depth; ++d) out << "perft " << d << ' ' << counts[d - 1] << '\n';
    if (args.has("--time")) {
        out << "time " << seconds << "s nps "
            << static_cast<uint64_t>(static_cast<double>(counts[depth - 1]) / seconds) << '\n';
    }
    return 0;
}

}  // namespace shashki::cli
