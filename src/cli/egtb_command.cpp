#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <sstream>

#include "cli/commands.h"
#include "cli/options.h"
#include "egtb/build_job.h"
#include "egtb/files.h"
#include "egtb/generator.h"
#include "egtb/verify.h"
#include "master/engine.h"
#include "master/movegen.h"
#include "master/notation.h"
#include "pdn/fen.h"
#include "rules/draws.h"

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

       shashki-engine egtb convert [--classes C,C,...] [--sample N] [--depth D]
                            [--tables none|smaller|all] [--seed S] [--drawn]
                            [--longer-than P]
                            [--rules] [--variant] [--dir D]
  Measures the Master in endings against the tables. For each class (four
  digits as in the file names, default 0301,1201,2101,1301,3001,1211) N
  positions (default 20) won for the side to move in more than P plies
  (--longer-than, default 10: no quick shots) are drawn at random; the
  Master plays them at depth D (default 8) with no tables, those of fewer
  pieces than the position (default) or all, against the tables' longest
  defence, under the official draw limits (the rules default to the
  official ones here). One line per class: converted,
  drawn by a limit, let slip to a draw or worse, and the plies used against
  the tables' distance. With --drawn the positions are drawn ones, the Master
  defends them for 60 plies against the draw that leaves it the most losing
  replies, and the line counts the games it lost its way in.
  D defaults to $XDG_DATA_HOME/shashki/egtb (~/.local/share/shashki/egtb);
  the tables of a rule set and variant are in D/RULES-VARIANT.
)";

using egtb::kBytesPerPosition;
using egtb::kSecondsPerPosition;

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

// The tables' view of a move for the side making it.
egtb::Verdict moveVerdict(const egtb::TableSet& set, const master::Pos& pos,
                          const master::Move& m) {
    master::Pos next = master::makeMove(pos, m);
    if (!next.own())
        return egtb::Verdict{
            set.rules().variant == GAME_GIVEAWAY ? egtb::Result::Win : egtb::Result::Loss, 0}
            .before();
    return set.probe(next).value_or(egtb::Verdict{}).before();
}

// What the draw rules see of a move: its first hop's capture flag, whether it
// crowned, and where it ended.
std::unique_ptr<CMove> drawWatchMove(const master::Pos& pos, const master::Move& m) {
    auto move = std::make_unique<CMove>();
    move->fromCol = m.from / 8;
    move->fromRow = m.from % 8;
    move->toCol = m.to / 8;
    move->toRow = m.to % 8;
    move->isCapture = m.isCapture();
    move->isPromotion = m.endsAsKing && !(pos.kings & master::bit(m.from));
    return move;
}

// The opponent's choice: the longest defence, or the draw that leaves the
// most losing replies.
const master::Move* tableChoice(const egtb::TableSet& set, const master::Pos& pos,
                                const master::MoveList& list) {
    const master::Move* best = nullptr;
    egtb::Verdict bestVerdict;
    int bestTraps = -1;
    for (const master::Move& m : list) {
        egtb::Verdict v = moveVerdict(set, pos, m);
        int traps = 0;
        if (v.result == egtb::Result::Draw) {
            master::Pos next = master::makeMove(pos, m);
            master::MoveList replies;
            master::generateMoves(next, set.rules(), replies);
            for (const master::Move& r : replies)
                traps += moveVerdict(set, next, r).result == egtb::Result::Loss;
        }
        auto rank = [](const egtb::Verdict& x) {
            return x.result == egtb::Result::Win    ? 1000 - x.plies
                   : x.result == egtb::Result::Draw ? 0
                                                    : -1000 + x.plies;
        };
        if (!best || rank(v) > rank(bestVerdict) ||
            (rank(v) == rank(bestVerdict) && traps > bestTraps)) {
            best = &m;
            bestVerdict = v;
            bestTraps = traps;
        }
    }
    return best;
}

int runConvert(const Args& args, std::ostream& out) {
    Rules rules = Rules::of(
        args.has("--rules") ? rulesOption(args) : RuleSet::Official,
        static_cast<GameType>(args.get("--variant", "") == "standard" ? GAME_STANDARD
                                                                      : variantOption(args)));
    std::filesystem::path dir = folderOption(args);
    int sample = static_cast<int>(parseInteger(args.get("--sample", "20"), 1, 10000, "--sample"));
    int depth = static_cast<int>(parseInteger(args.get("--depth", "8"), 1, 40, "--depth"));
    std::string mode = args.get("--tables", "smaller");
    if (mode != "none" && mode != "smaller" && mode != "all")
        throw UsageError("--tables must be none, smaller or all");
    bool drawn = args.has("--drawn");
    int longer =
        static_cast<int>(parseInteger(args.get("--longer-than", "10"), 0, 250, "--longer-than"));
    std::mt19937_64 rng(
        static_cast<uint64_t>(parseInteger(args.get("--seed", "1"), 0, 1000000000, "--seed")));
    std::vector<egtb::Material> classes;
    std::stringstream list(args.get("--classes", "0301,1201,2101,1301,3001,1211"));
    for (std::string name; std::getline(list, name, ',');) {
        if (name.size() != 4 || name.find_first_not_of("01234") != std::string::npos)
            throw UsageError("--classes takes four digits 0..4 a class, got '" + name + "'");
        classes.push_back({name[0] - '0', name[1] - '0', name[2] - '0', name[3] - '0'});
    }
    egtb::TableSet set(rules);
    egtb::loadTables(dir, set, 5);
    master::Engine engine(16);
    out << "convert " << egtb::folderName(rules) << " depth " << depth << " tables " << mode
        << (drawn ? " drawn" : " won") << '\n';
    for (const egtb::Material& material : classes) {
        if (!set.has(material)) throw UsageError("no usable table " + material.name());
        egtb::TableSet helper(rules);
        for (const egtb::Material& m : egtb::materialsUpTo(5))
            if (set.has(m) &&
                (mode == "all" || (mode == "smaller" && m.pieces() < material.pieces())))
                helper.add(m, *set.bytes(m));
        const egtb::Indexer& indexer = set.indexer(material);
        int converted = 0, limited = 0, slipped = 0, games = 0;
        long plies = 0, tablePlies = 0;
        int tries = 0;
        while (games < sample && ++tries < 1000000) {
            master::Pos pos;
            if (!indexer.position(rng() % indexer.size(), pos)) continue;
            egtb::Verdict start = *set.probeNormalized(pos);
            if ((start.result == egtb::Result::Win) == drawn) continue;
            if (drawn && start.result != egtb::Result::Draw) continue;
            if (!drawn && start.plies <= longer) continue;
            ++games;
            DrawWatch watch;
            Board board = master::toBoard(pos);
            watch.reset(board, SIDE_LOWER);
            int ply = 0;
            bool over = false;
            bool ended = false;
            for (; ply < (drawn ? 60 : 400) && !over; ++ply) {
                master::MoveList moves;
                master::generateMoves(pos, rules, moves);
                if (moves.count == 0) {
                    ended = true;
                    break;
                }
                bool masterMoves = ply % 2 == 0;
                const master::Move* chosen = nullptr;
                if (masterMoves) {
                    master::Position position{master::toBoard(pos),
                                              pos.stm == 0 ? SIDE_LOWER : SIDE_UPPER, rules};
                    master::Limits limits{depth, 0, mode == "none" ? nullptr : &helper};
                    master::Result r = engine.search(position, limits);
                    for (const master::Move& m : moves)
                        if (master::movePath(m) == r.path) chosen = &m;
                } else {
                    chosen = tableChoice(set, pos, moves);
                }
                egtb::Verdict v = moveVerdict(set, pos, *chosen);
                if (masterMoves &&
                    (drawn ? v.result == egtb::Result::Loss : v.result != egtb::Result::Win)) {
                    ++slipped;
                    over = true;
                }
                auto move = drawWatchMove(pos, *chosen);
                int mover = pos.stm == 0 ? SIDE_LOWER : SIDE_UPPER;
                pos = master::makeMove(pos, *chosen);
                DrawReason draw = watch.afterMove(*move, mover, master::toBoard(pos));
                if (!over && draw != DrawReason::None && !drawn) {
                    ++limited;
                    over = true;
                }
            }
            if (!over && !drawn && !ended) ++limited;  // no end in sight
            if (!over && !drawn && ended) {
                ++converted;
                plies += ply;
                tablePlies += start.plies;
            }
        }
        out << material.name() << ' ' << games << " positions: ";
        if (drawn)
            out << slipped << " stepped into a loss\n";
        else
            out << converted << " converted, " << limited << " drawn by a limit, " << slipped
                << " let slip; plies " << plies << " against the tables' " << tablePlies << '\n';
        out << std::flush;
    }
    return 0;
}

}  // namespace

int runEgtb(const Words& words, std::ostream& out) {
    if (words.empty() || std::find(words.begin(), words.end(), "--help") != words.end()) {
        out << kUsage;
        return words.empty() ? 2 : 0;
    }
    Args args(words,
              {"--pieces", "--rules", "--variant", "--dir", "--classes", "--sample", "--depth",
               "--tables", "--seed", "--longer-than"},
              {"--drawn"});
    const std::string& what = args.positional().empty() ? "" : args.positional()[0];
    if (what == "build" || what == "verify") {
        if (args.positional().size() != 1) throw UsageError("egtb " + what + " takes no arguments");
        return what == "build" ? runBuild(args, out) : runVerify(args, out);
    }
    if (what == "probe") return runProbe(args, out);
    if (what == "convert") return runConvert(args, out);
    throw UsageError("egtb needs build, probe, verify or convert");
}

}  // namespace shashki::cli
