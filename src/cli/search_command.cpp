/*
 * Takes a position and search settings from the command line, runs one choice of a move and prints
 * each candidate with its score, then the chosen move. The settings travel in a SearchState, which
 * has to be filled before the search; the node count, generator state and tick are read from it
 * afterwards. The two search functions take the same arguments and --reference picks between them,
 * so their output can be compared line by line.
 */
#include <algorithm>
#include <ostream>

#include "ai/search.h"
#include "cli/commands.h"
#include "cli/options.h"
#include "record/notation.h"

namespace shashki::cli {

namespace {
const char* const kUsage =
    R"(usage: shashki-engine search --board B|FEN [--side lower|upper] --level N
         [--variant russian|giveaway] [--rng STATE] [--tick T] [--reference]
         [--rules house|official]
  The computer's choice as its turn makes it (without the opening rule), with
  the fast search. --reference uses the straightforward full-tree search; both
  print the same lines. --rules lists the moves under that rule set (default
  house). --side is needed unless --board is a FEN, which names the side to
  move; a --side naming the other side is then refused.
)";
}  // namespace

int runSearch(const Words& words, std::ostream& out) {
    // Looked for before the words are parsed, so the help works beside an otherwise incomplete
    // command.
    if (std::find(words.begin(), words.end(), "--help") != words.end()) {
        out << kUsage;
        return 0;
    }
    Args args(words, {"--board", "--side", "--level", "--variant", "--rng", "--tick", "--rules"},
              {"--reference"});
    if (!args.positional().empty()) throw UsageError("unexpected word " + args.positional()[0]);
    if (!args.has("--board")) throw UsageError("search needs --board");
    // A FEN names the side to move; 64 digits do not.
    if (!args.has("--side") && args.get("--board", "").find(':') == std::string::npos)
        throw UsageError("search needs --side");
    if (!args.has("--level")) throw UsageError("search needs --level");
    Board board = boardOption(args);
    int side = boardSideOption(args, "lower");
    SearchState state;
    state.searchDepth =
        static_cast<int32_t>(parseInteger(args.get("--level", ""), 1, 8, "--level"));
    state.tickCount = static_cast<int32_t>(parseInteger(args.get("--tick", "0"), 0, 999, "--tick"));
    state.rules = Rules::of(rulesOption(args), static_cast<GameType>(variantOption(args)));
    // Without --rng the search starts from the constant RANDOM_START_STATE; a given state may be
    // any unsigned 32-bit number.
    state.random.set(static_cast<uint32_t>(parseInteger(
        args.get("--rng", std::to_string(RANDOM_START_STATE)), 0, UINT32_MAX, "--rng")));

    CMoves list;
    CMove* best = args.has("--reference") ? chooseMoveReference(state, board, list, side)
                                          : chooseMove(state, board, list, side);
    for (int i = 0; i < list.count(); ++i)
        out << "candidate " << moveNotation(*list.at(i)) << " score=" << list.at(i)->chainScore()
            << '\n';
    // A null best, when no move was chosen, prints as "-" so that the line keeps its form.
    out << "best " << (best ? moveNotation(*best) : "-") << " nodes=" << state.nodeCount
        << " rng=" << state.random.state() << " tick=" << state.tickCount << '\n';
    return 0;
}

}  // namespace shashki::cli
