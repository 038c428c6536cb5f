#include "match/players.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "ai/search.h"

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
    explicit LevelPlayer(int level) : level_(level) {}
    void newGame() override { state_ = SearchState{}; }
    int choose(const Board& board, int side, const CMoves&, uint32_t& rng) override {
        state_.searchDepth = level_;
        state_.nodeCount = 0;
        setRandomState(rng);
        CMoves list;
        const CMove* best = chooseMove(state_, board, list, side);
        rng = randomState();
        return best ? list.indexOf(best) : -1;
    }

private:
    int level_;
    SearchState state_;
};

}  // namespace

std::optional<PlayerSpec> parsePlayer(const std::string& text) {
    PlayerSpec spec;
    spec.text = text;
    if (text.rfind("level", 0) == 0) {
        auto n = wholeNumber(text.substr(5));
        if (!n || *n < 1 || *n > 8) return std::nullopt;
        spec.kind = PlayerSpec::Kind::Level;
        spec.level = static_cast<int>(*n);
        return spec;
    }
    if (text.rfind("master:", 0) != 0) return std::nullopt;
    const std::string value = text.substr(7);
    if (!value.empty() && value[0] == 'd') {
        auto n = wholeNumber(value.substr(1));
        if (!n || *n < 1 || *n > 64) return std::nullopt;
        spec.kind = PlayerSpec::Kind::MasterDepth;
        spec.depth = static_cast<int>(*n);
        return spec;
    }
    if (value.empty() || value.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double seconds = std::strtod(value.c_str(), &end);
    if (*end != '\0' || !std::isfinite(seconds) || seconds <= 0 || seconds > 3600) return std::nullopt;
    spec.kind = PlayerSpec::Kind::MasterTime;
    spec.seconds = seconds;
    return spec;
}

std::unique_ptr<Player> makePlayer(const PlayerSpec& spec, const GameSetup&) {
    if (spec.kind == PlayerSpec::Kind::Level) return std::make_unique<LevelPlayer>(spec.level);
    throw std::invalid_argument("the Master engine is not part of this build");
}

}  // namespace shashki::match
