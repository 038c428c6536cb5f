#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "cli/commands.h"
#include "cli/options.h"
#include "match/match.h"

namespace shashki::cli {

namespace {

const char* const kUsage = R"(usage: shashki-engine match --a PLAYER --b PLAYER --games N
         [--variant russian|giveaway] [--rules house|official] [--openings FILE]
         [--jobs J] [--seed S] [--threads T]
  Plays N games between A and B and prints the score of A. PLAYER is
  level1..level8 (the game's computer at that level, random tie-break
  included), master:SECONDS / master:dDEPTH (the Master engine with a time
  or a depth per move), either followed by :tT to search on T threads
  (master:0.1:t2) and by :hand for the evaluation's hand-set weights, the
  tuning's starting point (master:0.1:hand), or engine:PROGRAM:SECONDS (another build of this
  program, run once a move as "PROGRAM analyse --time SECONDS" with a fresh
  table: for matches between builds, both sides given this way). --threads
  T (1..64, default 1) is the threads of every Master player that names
  none. Games start from three-ply openings, each played twice with the
  colours swapped: by default the built-in set (every quiet start that a
  six-ply material search finds even), or one opening per line of FILE. --jobs plays J games at a time (default 1); --seed (default 1)
  sets the generator states of the games.
  A game ends with a win (no pieces left, or, under the official rules, a
  blocked side) or a draw: the same position with the same side to move a
  third time, 80 plies in a row without a capture or a man's move, 400
  plies in all, or, under the house rules, both sides unable to move.
  Prints one line per game, then the score of A and the Elo difference with
  its 95 % interval, then for each player "time A: M moves, mean X s,
  longest Y s", the wall-clock time of its moves. A progress bar goes to
  standard error.
)";

std::string signedNumber(double value) {
    if (std::isinf(value)) return value > 0 ? "+inf" : "-inf";
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f", value);
    return text;
}

const char* resultWord(const match::GameOutcome& game) {
    const double s = game.scoreOfA();
    return s == 1.0 ? "A won" : s == 0.0 ? "B won" : "draw";
}

void drawProgress(int done, int total, const match::Tally& tally) {
    constexpr int width = 30;
    const int filled = total > 0 ? done * width / total : width;
    std::cerr << "\r[" << std::string(static_cast<size_t>(filled), '#')
              << std::string(static_cast<size_t>(width - filled), '.') << "] " << done << '/'
              << total << "  A +" << tally.wins << " =" << tally.draws << " -" << tally.losses
              << std::flush;
}

}  // namespace

int runMatch(const Words& words, std::ostream& out) {
    if (std::find(words.begin(), words.end(), "--help") != words.end()) {
        out << kUsage;
        return 0;
    }
    Args args(words, {"--a", "--b", "--games", "--variant", "--rules", "--openings", "--jobs",
                      "--seed", "--threads"});
    if (!args.positional().empty()) throw UsageError("unexpected word " + args.positional()[0]);
    for (const char* needed : {"--a", "--b", "--games"})
        if (!args.has(needed)) throw UsageError(std::string("match needs ") + needed);
    match::MatchConfig config;
    const int threads =
        static_cast<int>(parseInteger(args.get("--threads", "1"), 1, 64, "--threads"));
    for (auto [name, choice] : {std::pair{"--a", &config.a}, std::pair{"--b", &config.b}}) {
        auto parsed = parsePlayer(args.get(name, ""));
        if (!parsed)
            throw UsageError(std::string(name) +
                             " must be level1..level8, master:SECONDS or master:dDEPTH (with "
                             "an optional :tTHREADS) or engine:PROGRAM:SECONDS, got '" +
                             args.get(name, "") + "'");
        if (parsed->threads == 0) parsed->threads = threads;
        *choice = *parsed;
    }
    config.games = static_cast<int>(parseInteger(args.get("--games", ""), 1, 100000, "--games"));
    config.jobs = static_cast<int>(parseInteger(args.get("--jobs", "1"), 1, 64, "--jobs"));
    config.seed =
        static_cast<uint32_t>(parseInteger(args.get("--seed", "1"), 0, UINT32_MAX, "--seed"));
    config.setup.rules = Rules::of(rulesOption(args), static_cast<GameType>(variantOption(args)));

    try {
        if (args.has("--openings")) {
            const std::string path = args.get("--openings", "");
            std::ifstream file(path);
            if (!file) throw UsageError("cannot read openings file " + path);
            config.openings = match::readOpenings(file, config.setup);
        } else {
            config.openings = match::builtinOpenings(config.setup);
        }
        // Fail on a player this build cannot make before any game starts.
        makePlayer(config.a);
        makePlayer(config.b);
    } catch (const std::invalid_argument& e) {
        throw UsageError(e.what());
    }

    out << "match A=" << config.a.text << " B=" << config.b.text << " games=" << config.games
        << " variant=" << (config.setup.rules.variant == GAME_STANDARD ? "russian" : "giveaway")
        << " rules=" << ruleSetName(config.setup.rules.set)
        << " openings=" << config.openings.size() << " jobs=" << config.jobs
        << " seed=" << config.seed << '\n';
    int done = 0;
    drawProgress(0, config.games, {});
    match::MatchResult result;
    try {
        result = match::runMatch(config, [&](const match::GameOutcome&, const match::Tally& tally) {
            drawProgress(++done, config.games, tally);
        });
    } catch (const std::runtime_error& e) {
        // An engine:PROGRAM player that could not be run or named no move.
        std::cerr << '\n';
        throw UsageError(std::string("match stopped: ") + e.what());
    }
    std::cerr << '\n';

    for (const match::GameOutcome& game : result.games)
        out << "game " << game.index + 1 << " A=" << (game.aIsLower ? "lower" : "upper")
            << " opening " << match::openingText(config.openings[static_cast<size_t>(game.opening)])
            << ": " << resultWord(game) << " (" << match::endingName(game.record.ending) << ", "
            << game.record.plies << " plies)\n";
    const match::Tally& t = result.tally;
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f", 100.0 * t.score());
    out << "score of A: wins " << t.wins << " draws " << t.draws << " losses " << t.losses << " ("
        << percent << " %)\n";
    const match::EloEstimate elo = match::estimateElo(t);
    out << "elo " << signedNumber(elo.elo) << " (95 % interval " << signedNumber(elo.low) << " .. "
        << signedNumber(elo.high) << ")\n";
    match::ThinkTime timeA, timeB;
    for (const match::GameOutcome& game : result.games) {
        timeA.add(game.aIsLower ? game.record.lowerTime : game.record.upperTime);
        timeB.add(game.aIsLower ? game.record.upperTime : game.record.lowerTime);
    }
    for (auto [name, time] : {std::pair{"A", &timeA}, std::pair{"B", &timeB}}) {
        char line[128];
        std::snprintf(line, sizeof line, "time %s: %d moves, mean %.3f s, longest %.3f s\n", name,
                      time->moves, time->moves ? time->total / time->moves : 0.0, time->longest);
        out << line;
    }
    return 0;
}

}  // namespace shashki::cli
