#include "match/players.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "ai/search.h"
#include "game/master_thinker.h"
#include "master/engine.h"

namespace shashki::match {

namespace {

std::optional<long> wholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::strtol(text.c_str(), nullptr, 10);
}

// The computer's turn of the game at a level: the same search and the same
// draws from the generator, which here is the game's own.
class LevelPlayer : public Player {
public:
    LevelPlayer(int level, const Rules& rules) : level_(level), rules_(rules) {}
    void newGame() override { state_ = SearchState{}; }
    int choose(const Board& board, int side, const CMoves&, TieBreakRandom& random) override {
        state_.searchDepth = level_;
        state_.rules = rules_;
        state_.nodeCount = 0;
        // The game's generator: both players draw from the one sequence.
        state_.random = random;
        CMoves list;
        const CMove* best = chooseMove(state_, board, list, side);
        random = state_.random;
        return best ? list.indexOf(best) : -1;
    }

private:
    int level_;
    Rules rules_;
    SearchState state_;
};

// The Master engine, searching on the calling thread with its own table,
// which it keeps from move to move and clears between games.
class MasterPlayer : public Player {
public:
    MasterPlayer(const PlayerChoice& choice, const GameSetup& setup) : setup_(setup) {
        if (choice.kind == PlayerChoice::Kind::MasterDepth)
            limits_.depth = choice.depth;
        else
            limits_.seconds = choice.seconds;
    }
    void newGame() override { engine_.clear(); }
    int choose(const Board& board, int side, const CMoves& moves, TieBreakRandom&) override {
        master::Position pos;
        pos.board = board;
        pos.sideToMove = side;
        pos.rules = setup_.rules;
        const master::Result result = engine_.search(pos, limits_);
        const CMove* move = result.hasMove ? moveForPath(moves, result.path) : nullptr;
        if (!move) throw std::logic_error("the Master chose a move the game does not list");
        return moves.indexOf(move);
    }

private:
    GameSetup setup_;
    master::Limits limits_;
    master::Engine engine_;
};

}  // namespace

std::optional<PlayerChoice> parsePlayer(const std::string& text) {
    PlayerChoice choice;
    choice.text = text;
    if (text.rfind("level", 0) == 0) {
        auto n = wholeNumber(text.substr(5));
        if (!n || *n < 1 || *n > 8) return std::nullopt;
        choice.kind = PlayerChoice::Kind::Level;
        choice.level = static_cast<int>(*n);
        return choice;
    }
    if (text.rfind("master:", 0) != 0) return std::nullopt;
    const std::string value = text.substr(7);
    if (!value.empty() && value[0] == 'd') {
        auto n = wholeNumber(value.substr(1));
        if (!n || *n < 1 || *n > 64) return std::nullopt;
        choice.kind = PlayerChoice::Kind::MasterDepth;
        choice.depth = static_cast<int>(*n);
        return choice;
    }
    if (value.empty() || value.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double seconds = std::strtod(value.c_str(), &end);
    if (*end != '\0' || !std::isfinite(seconds) || seconds <= 0 || seconds > 3600) return std::nullopt;
    choice.kind = PlayerChoice::Kind::MasterTime;
    choice.seconds = seconds;
    return choice;
}

std::unique_ptr<Player> makePlayer(const PlayerChoice& choice, const GameSetup& setup) {
    if (choice.kind == PlayerChoice::Kind::Level) return std::make_unique<LevelPlayer>(choice.level, setup.rules);
    return std::make_unique<MasterPlayer>(choice, setup);
}

}  // namespace shashki::match
