#pragma once
// The rule sets a game can be played under. The house rules are the game's
// own and the default everywhere: a king captures only by landing right
// behind the piece it takes, each captured piece leaves the board at once,
// and a side that cannot move passes. The official rules are those of the
// Russian draughts federation: long-range kings, pieces removed after the
// whole capture, a man promoted mid-capture going on as a king, and a blocked
// side losing (winning, in giveaway).
//
// Code that needs to know how a rule set behaves asks its Rules value (one
// named flag per rule) rather than comparing RuleSet values itself.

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

struct Rules {
    RuleSet set;
    // A capturing king may land on any free square beyond the piece it takes
    // (and must pick one from which the capture goes on, when there is one);
    // otherwise it lands only on the square right behind that piece.
    bool kingLandsAnywhereBeyond;
    // Captured pieces stay on the board until the whole move is over: they
    // block the capturing piece and cannot be jumped a second time (the
    // "Turkish strike"). Otherwise each leaves the board as it is jumped.
    bool capturedLeaveAfterMove;
    // A man that reaches the last row in the middle of a capture is crowned
    // at once and goes on capturing as a king.
    bool promotesMidCapture;
    // Capture paths with the same start, end and captured pieces are one
    // move; the move list offers it once.
    bool mergesEqualPaths;
    // A side left without a move loses (wins, in giveaway) instead of
    // passing its turn; the player's winning move is not taken back.
    bool blockedSideLoses;
    // The federation's draws: threefold repetition, king-only moves without
    // progress, and the fixed-length king endings.
    bool drawRules;
};

inline constexpr Rules kHouseRules{RuleSet::House, false, false, true, false, false, false};
inline constexpr Rules kOfficialRules{RuleSet::Official, true, true, true, true, true, true};

constexpr const Rules& rulesOf(RuleSet set) {
    return set == RuleSet::Official ? kOfficialRules : kHouseRules;
}

}  // namespace shashki
