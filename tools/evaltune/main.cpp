// shashki_evaltune: fits the Master's evaluation weights to the results of
// its own games. The recipe (docs/engine.md, "The tuned evaluation"):
//
//   shashki_evaltune games --variant russian --rules house --games 3000 > house.txt
//   shashki_evaltune fit --variant russian house.txt official.txt
//
// then copy the printed weights into src/master/eval_weights.h.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "evaltune/fit.h"
#include "evaltune/self_play.h"

using namespace shashki;
using namespace shashki::evaltune;

namespace {

// Printed for --help and after any error. The defaults quoted here are written again as strings in
// games, openings and fit, so change both together.
const char* const kUsage = R"(usage:
  shashki_evaltune games --variant russian|giveaway --rules house|official
                   [--games N] [--depth D] [--random-plies P] [--jobs J] [--seed S]
      Plays N games (default 1000) of the Master against itself at depth D
      (default 6) from P random plies (default 8) and prints their quiet
      positions with each game's result, one a line.
  shashki_evaltune openings --variant russian|giveaway --rules house|official
                   [--count N] [--plies P] [--seed S]
      Prints N (default 200) distinct openings of P random plies (default 6)
      that the Master finds even, one a line, for `shashki-engine match
      --openings`.
  shashki_evaltune fit --variant russian|giveaway [--rounds R] [--scale K] [--check FILE]
                   [--hold NAME,NAME...] FILE...
      Fits the variant's weights, from the hand-set ones, to the positions
      of the files and prints them; --scale fixes the logistic curve's scale
      (otherwise fitted to the hand-set weights first), --check reports the
      error on positions kept out of the fit as well, --hold keeps the named
      weights at their hand-set values.
)";

// The command line split up but not yet interpreted: `named` keeps the leading dashes in its keys,
// and its values stay text until a command converts them.
struct Options {
    std::string command;
    std::map<std::string, std::string> named;
    std::vector<std::string> files;
};

// Each word starting with "--" takes the next word as its value, whatever that is, so there are no
// bare flags. "fit --variant giveaway a.txt" gives the command fit, one named value and one file.
// When an option is repeated the last value wins.
Options parse(int argc, char** argv) {
    Options o;
    if (argc < 2) throw std::invalid_argument("no command");
    o.command = argv[1];
    for (int i = 2; i < argc; ++i) {
        std::string word = argv[i];
        if (word.rfind("--", 0) == 0) {
            if (i + 1 >= argc) throw std::invalid_argument(word + " needs a value");
            o.named[word] = argv[++i];
        } else {
            o.files.push_back(word);
        }
    }
    return o;
}

std::string get(const Options& o, const std::string& name, const std::string& otherwise) {
    auto it = o.named.find(name);
    return it == o.named.end() ? otherwise : it->second;
}

// The exception reaches main, which prints it with the usage and returns 2.
GameType variantOf(const Options& o) {
    const std::string v = get(o, "--variant", "");
    if (v == "russian") return GAME_STANDARD;
    if (v == "giveaway") return GAME_GIVEAWAY;
    throw std::invalid_argument("--variant must be russian or giveaway");
}

Rules rulesOf(const Options& o) {
    const std::string rules = get(o, "--rules", "");
    if (rules != "house" && rules != "official")
        throw std::invalid_argument("--rules must be house or official");
    return Rules::of(rules == "official" ? RuleSet::Official : RuleSet::House, variantOf(o));
}

// std::stoi and std::stoul throw on text that is not a number, and main reports that like any
// other bad argument.
int games(const Options& o) {
    SelfPlayConfig config;
    config.rules = rulesOf(o);
    config.games = std::stoi(get(o, "--games", "1000"));
    config.depth = std::stoi(get(o, "--depth", "6"));
    config.randomPlies = std::stoi(get(o, "--random-plies", "8"));
    config.jobs = std::stoi(get(o, "--jobs", "1"));
    config.seed = static_cast<uint32_t>(std::stoul(get(o, "--seed", "1")));
    long positions = 0;
    // playSelfPlay makes these calls one at a time under its lock, so the counter and the output
    // need no lock here. With several jobs the games may finish out of order, so the number shown
    // is that of the game just finished, not a count of finished games.
    playSelfPlay(config, [&](int game, const std::vector<Sample>& samples) {
        for (const Sample& s : samples) std::cout << sampleLine(s) << '\n';
        positions += static_cast<long>(samples.size());
        // Progress goes to stderr and rewrites its own line, which keeps a redirected stdout down
        // to samples.
        std::cerr << "\rgame " << game + 1 << ", " << positions << " positions" << std::flush;
    });
    std::cerr << '\n';
    return 0;
}

int openings(const Options& o) {
    const auto found = evenOpenings(rulesOf(o), std::stoi(get(o, "--count", "200")),
                                    std::stoi(get(o, "--plies", "6")),
                                    static_cast<uint32_t>(std::stoul(get(o, "--seed", "1"))));
    for (const auto& moves : found) {
        std::string line;
        // The separator is added only once the line holds something, so there is no leading space.
        for (const std::string& move : moves) line += (line.empty() ? "" : " ") + move;
        std::cout << line << '\n';
    }
    return 0;
}

// Joins the files in the order given. One that cannot be opened or holds a bad line stops the
// whole load, so a fit never runs on part of its data.
std::vector<Sample> load(const std::vector<std::string>& files) {
    std::vector<Sample> samples;
    for (const std::string& name : files) {
        std::ifstream in(name);
        if (!in) throw std::runtime_error("cannot read " + name);
        readSamples(in, samples);
    }
    return samples;
}

// The names given to --hold, each checked against the variant's weights.
std::set<std::string> heldOf(const Options& o, GameType variant) {
    std::set<std::string> held;
    std::stringstream list(get(o, "--hold", ""));
    // A throwaway copy: fittedParameters wants weights to point into, but only the names are used
    // here.
    master::EvalWeights any = master::kHandSetWeights;
    const std::vector<Parameter> known = fittedParameters(any, variant);
    for (std::string name; std::getline(list, name, ',');) {
        // "man,,king" splits into man, an empty name and king; the empty one is passed over.
        if (name.empty()) continue;
        bool found = false;
        for (const Parameter& p : known) found = found || name == p.name;
        // fitWeights simply finds no match for a name it does not know, so a misspelt one has to
        // be stopped here or the weight would be fitted after all.
        if (!found) throw std::invalid_argument("--hold: no weight named " + name);
        held.insert(name);
    }
    return held;
}

// Loads the samples, settles the scale, reports the error of the starting weights, fits, then
// reports the tuned error and the weights. Both errors use the same scale, so the difference
// between them comes from the weights alone.
int fit(const Options& o) {
    const GameType variant = variantOf(o);
    if (o.files.empty()) throw std::invalid_argument("fit needs files of positions");
    const std::vector<Sample> samples = load(o.files);
    std::vector<Sample> check;
    // These positions are only measured, never handed to fitScale or fitWeights. An error that
    // falls on the samples but rises here means the weights have fitted themselves to the samples.
    if (o.named.count("--check")) check = load({o.named.at("--check")});
    const master::EvalWeights start = master::kHandSetWeights;
    // A scale given fixes what a unit of the evaluation means by what it
    // predicts: where the hand-set weights predict nothing (in giveaway they
    // count pieces the wrong way round), the scale fitted to them would be
    // none at all.
    const double scale = o.named.count("--scale") ? std::stod(o.named.at("--scale"))
                                                  : fitScale(samples, variant, start);
    std::printf("%zu positions, scale %.6f\n", samples.size(), scale);
    // Redirected output is buffered in blocks, so without this the scale could stay unseen during
    // the long fit.
    std::fflush(stdout);
    std::printf("hand-set: error %.6f", meanError(samples, variant, start, scale));
    if (!check.empty())
        std::printf(", on the check set %.6f", meanError(check, variant, start, scale));
    std::printf("\n");
    // fitWeights works on its own copy, so `start` still holds the hand-set weights afterwards.
    // The default of 100 rounds is a ceiling; the fit stops sooner once nothing moves.
    const master::EvalWeights tuned = fitWeights(
        samples, variant, start, scale, std::stoi(get(o, "--rounds", "100")),
        [](const FitReport& r) {
            // Sent to stderr so that stdout holds just the summary and the weights.
            std::fprintf(stderr, "round %d: error %.6f\n", r.round, r.error);
        },
        heldOf(o, variant));
    std::printf("tuned: error %.6f", meanError(samples, variant, tuned, scale));
    if (!check.empty())
        std::printf(", on the check set %.6f", meanError(check, variant, tuned, scale));
    std::printf("\n%s\n", weightsText(tuned, variant).c_str());
    return 0;
}

}  // namespace

// Returns 0 on success and 2 for any exception, whether from a bad argument or an unreadable file;
// the usage text follows the message in both cases.
int main(int argc, char** argv) {
    try {
        const Options o = parse(argc, argv);
        if (o.command == "games") return games(o);
        if (o.command == "fit") return fit(o);
        if (o.command == "openings") return openings(o);
        // parse takes the first word as the command without looking at its dashes, so --help
        // arrives here as a command.
        if (o.command == "--help") {
            std::cout << kUsage;
            return 0;
        }
        throw std::invalid_argument("unknown command " + o.command);
    } catch (const std::exception& e) {
        std::cerr << "shashki_evaltune: " << e.what() << '\n' << kUsage;
        return 2;
    }
}
