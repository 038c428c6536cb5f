#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "cli/commands.h"
#include "cli/options.h"
#include "egtb/files.h"
#include "egtb/generator.h"
#include "egtb/verify.h"
#include "master/movegen.h"
#include "master/notation.h"
#include "pdn/fen.h"

namespace shashki::cli {

namespace {

const char* const kUsage =
    R"(usage: shashki-engine egtb build [--pieces N] [--rules house|official]
                            [--variant standard|giveaway] [--dir D]
       shashki-engine egtb probe FEN [--rules house|official]
                            [--variant standard|giveaway] [--dir D]
       shashki-engine egtb verify [--pieces N] [--rules house|official]
                            [--variant standard|giveaway] [--dir D]
  Endgame tables: every position of up to N pieces (2..5, default 4) solved
  under the rule set and variant (default house, standard), with the
  distance to the end in plies (the winner's shortest, the loser's longest;
  a game ends when the side to move has no piece or, under the official
  rules, no move; under the house rules a blocked side passes, a ply).
  build solves every class of up to N pieces that D does not hold yet (a
  missing or damaged file is solved again), printing the estimate first and
  a line per class. probe prints "win N", "draw" or "loss N" for the side to
  move of FEN, then every legal move with what it gives that side.
  verify rechecks every stored value from the values its moves lead to and
  prints "verify P positions W wrong"; exit status 1 when W is not 0.
  D defaults to $XDG_DATA_HOME/shashki/egtb (~/.local/share/shashki/egtb);
  the tables of a rule set and variant are in D/RULES-VARIANT.
)";

// Seconds and bytes per position measured on one core for the estimate
// (docs/engine.md): it is only meant to tell minutes from hours.
constexpr double kSecondsPerPosition = 2.0e-6;
constexpr double kBytesPerPosition = 0.3;

std::filesystem::path folderOption(const Args& args) {
    if (args.has("--dir")) return args.get("--dir", "");
    std::filesystem::path dir =
        egtb::defaultFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (dir.empty()) throw UsageError("no --dir given and neither XDG_DATA_HOME nor HOME is set");
    return dir;
}

Rules rulesOf(const Args& args) {
    int variant = args.get("--variant", "") == "standard" ? GAME_STANDARD : variantOption(args);
    return Rules::of(rulesOption(args), static_cast<GameType>(variant));
}

int piecesOption(const Args& args) {
    return static_cast<int>(parseInteger(args.get("--pieces", "4"), 2, 5, "--pieces"));
}

std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int runBuild(const Args& args, std::ostream& out) {
    Rules rules = rulesOf(args);
    int pieces = piecesOption(args);
    std::filesystem::path dir = folderOption(args);
    egtb::TableSet set(rules);
    egtb::LoadReport loaded = egtb::loadTables(dir, set, pieces);
    uint64_t todo = 0;
    int classes = 0;
    for (const egtb::Material& m : egtb::materialsUpTo(pieces))
        if (!set.has(m)) todo += egtb::Indexer(m).size(), ++classes;
    out << "egtb build " << egtb::folderName(rules) << " up to " << pieces << " pieces in "
        << (dir / egtb::folderName(rules)).string() << ": " << loaded.loaded << " classes present, "
        << classes << " to solve, " << todo << " positions, about "
        << fixed(static_cast<double>(todo) * kSecondsPerPosition, 0) << " s and "
        << fixed(static_cast<double>(todo) * kBytesPerPosition / 1e6, 1) << " MB\n"
        << std::flush;
    auto start = std::chrono::steady_clock::now();
    uint64_t written = 0;
    egtb::buildTables(set, pieces, [&](const egtb::BuildStep& step) {
        written += egtb::writeTable(dir, rules, step.material, *set.bytes(step.material));
        double elapsed = secondsSince(start);
        double share = step.positionsTotal ? static_cast<double>(step.positionsDone) /
                                                 static_cast<double>(step.positionsTotal)
                                           : 1.0;
        double left = share > 0 ? elapsed / share - elapsed : 0;
        int bar = static_cast<int>(share * 20);
        out << '[' << std::string(bar, '#') << std::string(20 - bar, '.') << "] "
            << step.classesDone << '/' << step.classesTotal << ' ' << step.material.name() << ' '
            << fixed(share * 100, 1) << "% " << fixed(elapsed, 1) << " s, about " << fixed(left, 0)
            << " s left, " << fixed(static_cast<double>(written) / 1e6, 2) << " MB written\n"
            << std::flush;
    });
    out << "egtb built " << classes << " classes in " << fixed(secondsSince(start), 1) << " s, "
        << written << " bytes\n";
    return 0;
}

int runProbe(const Args& args, std::ostream& out) {
    if (args.positional().size() != 2) throw UsageError("egtb probe takes one FEN");
    pdn::FenResult fen = pdn::parseFen(args.positional()[1]);
    if (!fen.position) throw UsageError("bad FEN: " + fen.error);
    Rules rules = rulesOf(args);
    master::Pos pos = master::toPos(fen.position->board, fen.position->sideToMove);
    if (!pos.pieces[0] || !pos.pieces[1]) throw UsageError("the game is over: a side has no piece");
    int pieces = master::countBits(pos.occupied());
    std::filesystem::path dir = folderOption(args);
    egtb::TableSet set(rules);
    egtb::Material material = egtb::materialOf(egtb::normalized(pos));
    if (pieces > 2 * egtb::kMaxGroup)
        throw UsageError("no tables for " + std::to_string(pieces) + " pieces");
    egtb::loadTables(dir, set, pieces);
    std::optional<egtb::Verdict> verdict = set.probe(pos);
    if (!verdict)
        throw UsageError("no usable table " + material.name() + " in " +
                         (dir / egtb::folderName(rules)).string());
    out << egtb::verdictText(*verdict) << '\n';
    master::MoveList list;
    master::generateMoves(pos, rules, list);
    for (const master::Move& m : list) {
        master::Pos next = master::makeMove(pos, m);
        egtb::Verdict after;
        if (!next.own())
            after = egtb::Verdict{
                rules.variant == GAME_GIVEAWAY ? egtb::Result::Win : egtb::Result::Loss, 0};
        else
            after = set.probe(next).value_or(egtb::Verdict{});
        out << master::moveText(m) << ' ' << egtb::verdictText(after.before()) << '\n';
    }
    return 0;
}

int runVerify(const Args& args, std::ostream& out) {
    Rules rules = rulesOf(args);
    int pieces = piecesOption(args);
    std::filesystem::path dir = folderOption(args);
    egtb::TableSet set(rules);
    egtb::LoadReport loaded = egtb::loadTables(dir, set, pieces);
    for (const std::string& problem : loaded.problems) out << "not used: " << problem << '\n';
    auto start = std::chrono::steady_clock::now();
    egtb::VerifyReport report = egtb::verifyTables(set, [&](const egtb::Material& m) {
        out << "checked " << m.name() << ' ' << fixed(secondsSince(start), 1) << " s\n"
            << std::flush;
    });
    for (const std::string& example : report.examples) out << "wrong: " << example << '\n';
    out << "verify " << report.positions << " positions " << report.wrong << " wrong\n";
    return report.wrong == 0 && loaded.problems.empty() ? 0 : 1;
}

}  // namespace

int runEgtb(const Words& words, std::ostream& out) {
    if (words.empty() || std::find(words.begin(), words.end(), "--help") != words.end()) {
        out << kUsage;
        return words.empty() ? 2 : 0;
    }
    Args args(words, {"--pieces", "--rules", "--variant", "--dir"});
    const std::string& what = args.positional().empty() ? "" : args.positional()[0];
    if (what == "build" || what == "verify") {
        if (args.positional().size() != 1) throw UsageError("egtb " + what + " takes no arguments");
        return what == "build" ? runBuild(args, out) : runVerify(args, out);
    }
    if (what == "probe") return runProbe(args, out);
    throw UsageError("egtb needs build, probe or verify");
}

}  // namespace shashki::cli
