#include <chrono>
#include <ostream>

#include "ai/fast_perft.h"
#include "ai/perft.h"
#include "cli/commands.h"
#include "cli/options.h"

namespace shashki::cli {

int runPerft(const Words& words, std::ostream& out) {
    Args args(words, {"--board", "--side"}, {"--reference", "--time"});
    if (args.positional().size() != 1) throw UsageError("perft needs one DEPTH");
    int depth = static_cast<int>(parseInteger(args.positional()[0], 1, 20, "DEPTH"));
    Board board = boardOption(args);
    int side = sideOption(args, "lower");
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
