#pragma once
// The rule sets a game can be played under. The house rules are the game's
// own and the default everywhere: a king captures only by landing right
// behind the piece it takes, each captured piece leaves the board at once,
// and a side that cannot move passes. The official rules are those of the
// Russian draughts federation: long-range kings, pieces removed after the
// whole capture, a man promoted mid-capture going on as a king, and a blocked
// side losing (winning, in giveaway).

#include <cstdint>
#include <optional>
#include <string_view>

namespace shashki {

enum class RuleSet : int32_t { House = 0, Official = 1 };

// The names used on the command line, in settings and in saved files.
constexpr std::string_view ruleSetName(RuleSet rules) {
    return rules == RuleSet::Official ? "official" : "house";
}
constexpr std::optional<RuleSet> parseRuleSet(std::string_view name) {
    if (name == "house") return RuleSet::House;
    if (name == "official") return RuleSet::Official;
    return std::nullopt;
}

}  // namespace shashki
