#include "players/player.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "master/eval_weights.h"

namespace shashki {

namespace {

std::optional<long> wholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::strtol(text.c_str(), nullptr, 10);
}

// Seconds a move: above 0, at most an hour.
std::optional<double> secondsPerMove(const std::string& value) {
    if (value.empty() || value.find_first_not_of("0123456789.") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double seconds = std::strtod(value.c_str(), &end);
    if (*end != '\0' || !std::isfinite(seconds) || seconds <= 0 || seconds > 3600)
        return std::nullopt;
    return seconds;
}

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
    if (text.rfind("engine:", 0) == 0) {
        // The program's path may hold colons of its own; the seconds follow
        // the last one.
        const size_t colon = text.rfind(':');
        auto seconds = secondsPerMove(text.substr(colon + 1));
        if (colon <= 7 || !seconds) return std::nullopt;
        choice.kind = PlayerChoice::Kind::Program;
        choice.program = text.substr(7, colon - 7);
        choice.seconds = *seconds;
        return choice;
    }
    if (text.rfind("master:", 0) != 0) return std::nullopt;
    std::string value = text.substr(7);
    // What follows the time or depth: ":tTHREADS" and ":hand", each once.
    for (size_t colon; (colon = value.rfind(':')) != std::string::npos; value.resize(colon)) {
        const std::string option = value.substr(colon + 1);
        if (option == "hand" && !choice.handSetWeights) {
            choice.handSetWeights = true;
            continue;
        }
        auto n = option.size() > 1 && option[0] == 't' && choice.threads == 0
                     ? wholeNumber(option.substr(1))
                     : std::nullopt;
        if (!n || *n < 1 || *n > 64) return std::nullopt;
        choice.threads = static_cast<int>(*n);
    }
    if (!value.empty() && value[0] == 'd') {
        auto n = wholeNumber(value.substr(1));
        if (!n || *n < 1 || *n > 64) return std::nullopt;
        choice.kind = PlayerChoice::Kind::MasterDepth;
        choice.depth = static_cast<int>(*n);
        return choice;
    }
    auto seconds = secondsPerMove(value);
    if (!seconds) return std::nullopt;
    choice.kind = PlayerChoice::Kind::MasterTime;
    choice.seconds = *seconds;
    return choice;
}

std::unique_ptr<Player> makePlayer(const PlayerChoice& choice) {
    switch (choice.kind) {
        case PlayerChoice::Kind::Level:
            return makeLevelPlayer(choice.level);
        case PlayerChoice::Kind::MasterDepth:
        case PlayerChoice::Kind::MasterTime: {
            MasterBudget budget;
            if (choice.kind == PlayerChoice::Kind::MasterDepth)
                budget.depth = choice.depth;
            else
                budget.seconds = choice.seconds;
            budget.threads = std::max(choice.threads, 1);
            if (choice.handSetWeights) budget.weights = &master::kHandSetWeights;
            return makeMasterPlayer(budget);
        }
        case PlayerChoice::Kind::Program:
            return makeProgramPlayer(choice.program, choice.seconds);
    }
    return nullptr;
}

}  // namespace shashki
