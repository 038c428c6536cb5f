// shashki-engine review FILE.pdn: a game of a PDN file judged by the Master
// position by position, written back as PDN with the judgement in it.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>
#include <thread>

#include "cli/commands.h"
#include "cli/options.h"
#include "pdn/reader.h"
#include "pdn/replay.h"
#include "pdn/writer.h"
#include "review/annotate.h"

namespace shashki::cli {

namespace {
const char* const kUsage =
    R"(usage: shashki-engine review FILE.pdn [--game K] (--time SEC | --depth D) [--jobs N]
                              [--variant russian|giveaway] [--rules house|official]
  Reviews game K (default 1) of the PDN file: the Master searches every
  position of it, for SEC seconds each or to depth D (1..40), on N worker
  threads (default: every core), and each move is classified by the
  expected result it gave away (see docs/review.md). Writes the game to
  standard output as PDN with the review in it: the value of every position
  after its move as a comment ({+1.40} in men from White's side, {#5} or
  {#-5} for a win by White or Black in 5 moves), inaccuracies, mistakes and
  blunders as the NAGs $6, $2 and $4, and after each of those the better
  line as a variation. A progress bar goes to standard error when it is a
  terminal. --variant and --rules apply to a file that does not name them.
  With --depth the output depends only on the file: the same bytes on every
  run, whatever N.
)";

// Redraws one line: the carriage return goes back to its start, and the newline comes when done
// reaches total, so later text lands below the finished bar. With done 7 of 30 the integer
// division 7 * 40 / 30 gives 9 marks and 31 spaces. A total of 0 draws a full bar instead of
// dividing by zero.
void drawProgress(int done, int total) {
    const int width = 40;
    int filled = total > 0 ? done * width / total : width;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.resize(width, ' ');
    std::fprintf(stderr, "\r[%s] %d/%d", bar.c_str(), done, total);
    if (done == total) std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace

// Returns 0 after the help or a written review and 1 when the game cannot be read, replayed or
// judged; a bad command line throws UsageError instead. Apart from the help, nothing is written to
// out before the review is complete, so a failure leaves no partial PDN there.
int runReview(const Words& words, std::ostream& out) {
    if (std::find(words.begin(), words.end(), "--help") != words.end()) {
        out << kUsage;
        return 0;
    }
    Args args(words, {"--game", "--time", "--depth", "--jobs", "--variant", "--rules"});
    if (args.positional().size() != 1) throw UsageError("review needs one FILE");
    // Equal answers mean both options or neither, and both cases are refused, so exactly one limit
    // is set below.
    if (args.has("--time") == args.has("--depth"))
        throw UsageError("review needs one of --time and --depth");
    review::ReviewSettings settings;
    if (args.has("--depth"))
        settings.limits.depth =
            static_cast<int>(parseInteger(args.get("--depth", ""), 1, 40, "--depth"));
    else
        settings.limits.seconds = secondsOption(args.get("--time", ""));
    // hardware_concurrency may return 0 when the count is unknown; max turns that into one worker.
    int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    settings.jobs =
        static_cast<int>(parseInteger(args.get("--jobs", std::to_string(cores)), 1, 256, "--jobs"));
    int64_t wanted = parseInteger(args.get("--game", "1"), 1, 1000000, "--game");

    const std::string& path = args.positional()[0];
    const std::string text = fileText(path);
    auto games = pdn::readPdn(text);
    // Games count from 1, so a file without games fails here for any K, and the index wanted - 1
    // below stays in range.
    if (static_cast<size_t>(wanted) > games.size())
        throw UsageError(path + " has " + std::to_string(games.size()) + " games");
    pdn::ReadGame& read = games[static_cast<size_t>(wanted - 1)];
    auto fail = [&](const pdn::GameError& error) {
        std::cerr << "game " << wanted << ": error at move " << error.moveNumber << " \""
                  << error.text << "\": " << error.reason << '\n';
        return 1;
    };
    // Only the chosen game's error counts, so a broken game elsewhere in the file does not stop
    // the review.
    if (read.error) return fail(*read.error);
    pdn::PdnGame& game = read.game;
    // The option reaches the replay as a tag in the game itself, which is also the game written at
    // the end. A Variant tag already in the file wins over the option, and naming the russian
    // variant adds no tag.
    if (args.has("--variant") && !game.tag("Variant") && variantOption(args) == GAME_GIVEAWAY)
        game.setTag("Variant", "giveaway");
    Rules unmarked =
        Rules::of(args.has("--rules") ? rulesOption(args) : RuleSet::Official, GAME_STANDARD);
    pdn::ReplayOutcome replayed = pdn::replayGame(game, unmarked);
    if (!replayed.game) return fail(*replayed.error);

    // These pointers are borrowed: replayed owns the moves and has to stay alive while they are
    // used.
    std::vector<const CMove*> moves;
    for (const MovePtr& move : replayed.game->moves) moves.push_back(move.get());
    review::GameLine line = review::lineOf(replayed.game->start, moves, replayed.game->rules,
                                           replayed.game->sideToMove);
    review::Reviewer reviewer;
    review::Reviewer::Progress progress;
    if (isatty(STDERR_FILENO)) progress = drawProgress;
    std::optional<review::GameReview> judged = reviewer.run(line, settings, progress);
    if (!judged) return 1;
    review::annotate(game, line, *judged);
    out << pdn::writeGame(game);
    return 0;
}

}  // namespace shashki::cli
