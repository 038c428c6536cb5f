// shashki-engine play: a whole game through the same click handler as the
// window, the human's moves read from standard input.

#include <functional>
#include <iostream>
#include <ostream>

#include "cli/commands.h"
#include "cli/options.h"
#include "game/game.h"
#include "game/task_queue.h"
#include "record/board_text.h"
#include "record/notation.h"
#include "rules/generate.h"
#include "sound/sound_ids.h"

namespace shashki::cli {

namespace {

// Prints what a player would hear and read; draws nothing.
class TranscriptHost : public GameHost {
  public:
    explicit TranscriptHost(std::ostream& out) : out_(out) {}
    // The game whose generator state the transcript shows.
    const Game* game = nullptr;
    void redraw() override {}
    void animateHop(const CMove&, const Board&, int) override {}
    void animateHopBack(const CMove&, const Board&, int) override {}
    void thinkSlideIn() override {}
    void thinkSlideOut() override {}
    void showProgress(int32_t) override {}
    void fadeResult(ResultPicture, int) override {}
    void playSound(int id) override { out_ << "sound " << soundName(id) << '\n'; }
    void stopMelody() override {}
    void loopMelody() override {}
    void showMessage(const std::string& text, const std::string&) override {
        out_ << "message " << text << '\n';
    }
    std::optional<std::string> chooseGameFile(bool, const std::string&) override {
        return std::nullopt;
    }
    void protocolChanged(const ProtocolView&) override {}
    void post(std::function<void()> task) override { tasks.post(std::move(task)); }
    void computerMoved(const CMove& move, int32_t nodeCount) override {
        out_ << "computer " << moveNotation(move) << " score=" << move.chainScore()
             << " nodes=" << nodeCount << " rng=" << game->search().random.state() << '\n';
    }

    // The computer thinks on a thread of its own; its answer waits here.
    TaskQueue tasks;

  private:
    std::ostream& out_;
};

// A bad line is echoed, but only so much of it.
std::string shown(const std::string& line) { return line.size() > 80 ? line.substr(0, 80) : line; }

// True when the squares name exactly one complete legal move of `side` under
// `rules`: its start and every landing square in order, a capture chain to
// its end (any of the paths a capture may take).
bool isOneLegalMove(const Board& board, int side, const Rules& rules,
                    const std::vector<Square>& squares) {
    CMoves list;
    listMoves(board, list, side, rules, Paths::Every);
    for (int i = 0; i < list.count(); ++i) {
        const CMove* hop = list.at(i);
        if (hop->fromCol != squares[0].col || hop->fromRow != squares[0].row) continue;
        size_t k = 1;
        for (; hop && k < squares.size(); hop = hop->next.get(), ++k)
            if (hop->toCol != squares[k].col || hop->toRow != squares[k].row) break;
        if (!hop && k == squares.size()) return true;
    }
    return false;
}

}  // namespace

int runPlay(const Words& words, std::ostream& out) {
    Args args(words, {"--variant", "--level", "--first", "--rules", "--pdn", "--save"});
    if (!args.positional().empty()) throw UsageError("unexpected word " + args.positional()[0]);
    int variant = variantOption(args);
    RuleSet rules = rulesOption(args);
    int level = static_cast<int>(parseInteger(args.get("--level", "4"), 1, 8, "--level"));
    std::string first = args.get("--first", "human");
    if (first != "human" && first != "computer")
        throw UsageError("--first must be human or computer, got '" + first + "'");

    // A fresh game: generator and counters as at start-up.
    TranscriptHost host(out);
    Game game(host);
    host.game = &game;
    game.animStep = 0;
    game.showFinal = 1;
    game.showBrain = 1;
    game.searchDepth = level;
    game.setRules(rules);
    if (variant == GAME_STANDARD)
        game.setVariant(GAME_STANDARD);
    else
        game.setVariant(GAME_GIVEAWAY);
    if (first == "human")
        game.newGameHumanFirst();
    else
        game.newGameComputerFirst();

    // Whoever is to move next moves once the computer has answered.
    auto settle = [&] { host.tasks.runUntil([&] { return !game.computerThinking(); }); };
    settle();
    std::string line;
    while (std::getline(std::cin, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty()) continue;
        auto squares = parseNotation(line);
        if (!squares) throw UsageError("cannot read move '" + shown(line) + "'");
        // A line is one whole move: "C3:C3" or two moves on one line are
        // refused, not played as clicks that happen to do something else.
        bool played =
            isOneLegalMove(game.board(), game.sideToMove(), game.rulesInForce(), *squares);
        for (size_t i = 0; played && i < squares->size(); ++i) {
            ClickResult result = game.clickSquare((*squares)[i]);
            played = result == ClickResult::Selected || result == ClickResult::Hopped;
        }
        if (!played) {
            out.flush();
            std::cerr << "error: illegal move " << shown(line) << '\n';
            return 2;
        }
        settle();
    }
    out << "protocol";
    for (int i = 0; i < game.moveList().count(); ++i)
        out << ' ' << moveNotation(*game.moveList().entry(i));
    out << "\nend board=" << boardToDigits(game.board()) << " history=" << game.moveList().count()
        << " current=" << game.moveList().current() << " rng=" << game.search().random.state()
        << " tick=" << game.search().tickCount << '\n';
    // Afterwards the game may be kept as PDN and as the game's own saved file.
    auto written = [&](const char* flag, const std::function<bool(const std::string&)>& write) {
        if (!args.has(flag) || write(args.get(flag, ""))) return true;
        out.flush();
        std::cerr << "error: cannot write " << args.get(flag, "") << '\n';
        return false;
    };
    if (!written("--pdn", [&](const std::string& path) { return game.files().exportPdn(path); }) ||
        !written("--save", [&](const std::string& path) { return game.files().saveGame(path); }))
        return 2;
    return 0;
}

}  // namespace shashki::cli
