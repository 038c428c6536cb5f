#pragma once
// The rules a game is played under, as one value: the rule set, the variant
// and the scoring coefficients that every generated hop carries. Whoever
// lists, searches, replays or checks moves is handed this value; nothing in
// the rules reads a setting from anywhere else.
//
// The house rules are the game's own and the default everywhere: a king
// captures only by landing right behind the piece it takes, each captured
// piece leaves the board at once, and a side that cannot move passes. The
// official rules are those of the Russian draughts federation: long-range
// kings, pieces removed after the whole capture, and a blocked side losing
// (winning, in giveaway). Under both a man that reaches the last row in the
// middle of a capture is crowned at once and goes on capturing as a king.
//
// Code that needs to know how a rule set behaves asks a flag of its Rules
// value rather than comparing RuleSet values itself.

#include <cstdint>
#include <initializer_list>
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
// The numbers that stand for them in the settings file and in saved games.
constexpr int ruleSetNumber(RuleSet rules) { return static_cast<int>(rules); }
constexpr std::optional<RuleSet> ruleSetOfNumber(int number) {
    if (number == ruleSetNumber(RuleSet::House)) return RuleSet::House;
    if (number == ruleSetNumber(RuleSet::Official)) return RuleSet::Official;
    return std::nullopt;
}

enum GameType : int32_t { GAME_GIVEAWAY = 0, GAME_STANDARD = 1 };

// Scores are sums modulo 2^32: the debugging command may set a coefficient
// to anything, and the sums must wrap the same way everywhere.
inline constexpr int32_t wrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline constexpr int32_t wrapNeg(int32_t a) {
    return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}

struct Rules {
    RuleSet set = RuleSet::House;
    GameType variant = GAME_STANDARD;

    // What a hop scores: taking a man, taking a king, crowning a man (a
    // crowning capture scores both). Non-negative in Russian draughts and
    // non-positive in giveaway, where each side is after losing pieces;
    // withVariant keeps the signs right, and the debugging command may set
    // eatMan to any value, sign included.
    int32_t eatMan = 1;
    int32_t eatKing = 2;
    int32_t becomeKing = 3;

    // Captured pieces stay on the board until the whole move is over: they
    // block the capturing piece and cannot be jumped a second time (the
    // "Turkish strike"), and a capturing king may land on any free square
    // beyond the piece it takes (and must pick one from which the capture
    // goes on, when there is one). Otherwise each piece leaves the board as
    // it is jumped and a king lands only right behind it. The two go
    // together: the official generation is the only one that has either.
    bool capturedLeaveAfterMove = false;
    // Capture paths with the same start, end and captured pieces are one
    // move; the move list offers it once.
    bool mergesEqualPaths = false;
    // A side left without a move loses (wins, in giveaway) instead of
    // passing its turn; the player's winning move is not taken back.
    bool blockedSideLoses = false;
    // The federation's draws: threefold repetition, king-only moves without
    // progress, and the fixed-length king endings (rules/draws.h).
    bool drawRules = false;

    static constexpr Rules house(GameType variant = GAME_STANDARD) {
        return of(RuleSet::House, variant);
    }
    static constexpr Rules official(GameType variant = GAME_STANDARD) {
        return of(RuleSet::Official, variant);
    }
    // The rule set's flags with the starting coefficients, signed for the
    // variant.
    static constexpr Rules of(RuleSet set, GameType variant = GAME_STANDARD) {
        Rules rules;
        rules.set = set;
        bool official = set == RuleSet::Official;
        rules.capturedLeaveAfterMove = official;
        rules.mergesEqualPaths = official;
        rules.blockedSideLoses = official;
        rules.drawRules = official;
        return rules.withVariant(variant);
    }

    constexpr bool isOfficial() const { return set == RuleSet::Official; }

    // The same game under another rule set: variant and coefficients kept.
    constexpr Rules withSet(RuleSet other) const {
        Rules rules = of(other);
        rules.variant = variant;
        rules.eatMan = eatMan;
        rules.eatKing = eatKing;
        rules.becomeKing = becomeKing;
        return rules;
    }
    // The variant, with every coefficient of the wrong sign for it negated
    // (non-negative for Russian draughts, non-positive for giveaway); the
    // others, zero included, stay as they are.
    constexpr Rules withVariant(int other) const {
        Rules rules = *this;
        rules.variant = other == GAME_STANDARD ? GAME_STANDARD : GAME_GIVEAWAY;
        for (int32_t* koef : {&rules.eatMan, &rules.eatKing, &rules.becomeKing}) {
            bool wrongSign = other == GAME_STANDARD ? *koef < 0 : *koef > 0;
            if (wrongSign) *koef = wrapNeg(*koef);
        }
        return rules;
    }
    // The debugging command's coefficient, taken as it is: the variant
    // commands fix its sign later.
    constexpr Rules withEatMan(int32_t value) const {
        Rules rules = *this;
        rules.eatMan = value;
        return rules;
    }

    bool operator==(const Rules&) const = default;
};

}  // namespace shashki
