// shashki-engine pdn FILE: every game of a PDN file replayed through the
// rules, one line per game.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>

#include "cli/commands.h"
#include "cli/options.h"
#include "pdn/reader.h"
#include "pdn/replay.h"

namespace shashki::cli {

namespace {
const char* const kUsage = R"(usage: shashki-engine pdn FILE
  Reads every game of the PDN file and replays it move by move. Prints one
  line per game, "game K: M moves ok result R" or
  "game K: error at move N "TEXT": REASON" (N 0: before the first move).
  Exit status 0 when every game replayed, 1 when one did not.
)";

}  // namespace

int runPdn(const Words& words, std::ostream& out) {
    if (std::find(words.begin(), words.end(), "--help") != words.end()) {
        out << kUsage;
        return 0;
    }
    Args args(words, {});
    if (args.positional().size() != 1) throw UsageError("pdn needs one FILE");
    const std::string& path = args.positional()[0];
    const std::string text = fileText(path);

    auto games = pdn::readPdn(text);
    int failed = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        std::optional<pdn::GameError> error = games[i].error;
        pdn::ReplayOutcome replayed;
        if (!error) {
            replayed = pdn::replayGame(games[i].game);
            error = replayed.error;
        }
        out << "game " << i + 1 << ": ";
        if (error) {
            ++failed;
            out << "error at move " << error->moveNumber << " \"" << error->text
                << "\": " << error->reason << '\n';
        } else {
            out << replayed.game->moves.size() << " moves ok result " << replayed.game->result
                << '\n';
        }
    }
    out.flush();
    if (games.empty()) {
        std::cerr << "no games in " << path << '\n';
        return 1;
    }
    if (failed > 0) {
        std::cerr << failed << " of " << games.size() << " games did not replay\n";
        return 1;
    }
    return 0;
}

}  // namespace shashki::cli
