#include <ostream>

#include "ai/perft.h"
#include "cli/commands.h"
#include "cli/options.h"

namespace shashki::cli {

int runPerft(const Words& words, std::ostream& out) {
    Args args(words, {"--board", "--side"});
    if (args.positional().size() != 1) throw UsageError("perft needs one DEPTH");
    int depth = static_cast<int>(parseInteger(args.positional()[0], 1, 20, "DEPTH"));
    Board board = boardOption(args);
    int side = sideOption(args, "lower");
    auto counts = perft(board, side, depth);
    for (int d = 1; d <= depth; ++d) out << "perft " << d << ' ' << counts[d - 1] << '\n';
    return 0;
}

}  // namespace shashki::cli
