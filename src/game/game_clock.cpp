/*
 * Turns clock settings and times into text and back, and counts down two players' time in
 * milliseconds. A countdown starts with reset, which fills both slots from the time control; for
 * each turn the owner passes elapsed time to spend, then calls moved once the move is complete. A
 * flag that has dropped makes spend and moved leave that side alone until reset or setRemaining
 * gives it time again. The parsers share one strict digit reader and answer with an empty optional
 * for malformed text, so nothing is half read.
 */
#include "game/game_clock.h"

#include <algorithm>
#include <cstdio>

#include "rules/board.h"

namespace shashki {

namespace {

// A whole number of at most nine digits, the whole text.
std::optional<int> wholeNumber(const std::string& text) {
    // Nine digits at most keep the sum below in range: 999999999 fits a 32-bit int, while ten
    // digits might not. The empty check also rejects a missing number, as in "300+" or "4:".
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::string TimeControl::pdnText() const {
    // A time per move takes precedence over the other two fields, and an increment without a base
    // is written as "-", because such a control counts as off.
    if (perMoveSeconds > 0) return "*" + std::to_string(perMoveSeconds);
    if (baseSeconds <= 0) return "-";
    if (incrementSeconds <= 0) return std::to_string(baseSeconds);
    return std::to_string(baseSeconds) + "+" + std::to_string(incrementSeconds);
}

std::optional<TimeControl> TimeControl::fromPdnText(const std::string& text) {
    TimeControl control;
    if (text == "-") return control;
    if (!text.empty() && text[0] == '*') {
        const auto seconds = wholeNumber(text.substr(1));
        // Zero is refused here and for the base, since "-" is the form for no clock. An increment
        // of zero is accepted, so "300+0" reads like "300" and is written back that way.
        if (!seconds || *seconds == 0) return std::nullopt;
        control.perMoveSeconds = *seconds;
        return control;
    }
    const auto plus = text.find('+');
    // Without a plus sign find gives npos, and substr(0, npos) is then the whole text.
    const auto base = wholeNumber(text.substr(0, plus));
    if (!base || *base == 0) return std::nullopt;
    control.baseSeconds = *base;
    if (plus != std::string::npos) {
        const auto increment = wholeNumber(text.substr(plus + 1));
        if (!increment) return std::nullopt;
        control.incrementSeconds = *increment;
    }
    return control;
}

int GameClock::index(int side) { return side == SIDE_UPPER ? 1 : 0; }

int64_t GameClock::fullTime() const {
    // The LL makes the multiplication 64-bit; in int, anything above 2147483 seconds would
    // overflow.
    return 1000LL * (control_.perMoveSeconds > 0 ? control_.perMoveSeconds : control_.baseSeconds);
}

void GameClock::reset(const TimeControl& control) {
    control_ = control;
    remaining_[0] = remaining_[1] = fullTime();
    flagged_[0] = flagged_[1] = false;
}

void GameClock::setRemaining(int side, int64_t ms) {
    remaining_[index(side)] = std::max<int64_t>(ms, 0);
    // A positive time also raises a fallen flag again, and with the clock off zero is simply no
    // time, not a loss.
    flagged_[index(side)] = ms <= 0 && on();
}

bool GameClock::spend(int side, int64_t ms) {
    const int i = index(side);
    if (!on() || flagged_[i]) return flagged_[i];
    // Negative elapsed time counts as zero, so a time source that steps back cannot give a player
    // extra time.
    remaining_[i] -= std::max<int64_t>(ms, 0);
    if (remaining_[i] <= 0) {
        remaining_[i] = 0;
        flagged_[i] = true;
    }
    return flagged_[i];
}

// Must follow the spend for the same move, or the increment could rescue a side whose time had
// already run out. A time per move is refilled, not added to; an increment accumulates and may
// lift a side above its base.
void GameClock::moved(int side) {
    const int i = index(side);
    if (!on() || flagged_[i]) return;
    if (control_.perMoveSeconds > 0)
        remaining_[i] = fullTime();
    else
        remaining_[i] += 1000LL * control_.incrementSeconds;
}

double GameClock::thinkingSeconds(int side) const {
    const double left = remainingMs(side) / 1000.0;
    // With 300+3 and 300 s left this gives 300/30 + 2.1 = 12.1 s. With 4 s left the sum is about
    // 2.23 s, so the quarter, 1 s, applies and the increment cannot drive the side into time
    // trouble.
    double seconds = control_.perMoveSeconds > 0
                         ? left / 2
                         : std::min(left / 30 + control_.incrementSeconds * 0.7, left / 4);
    return std::max(seconds, 0.05);
}

std::string GameClock::format(int64_t ms) {
    ms = std::max<int64_t>(ms, 0);
    char text[32];
    if (ms < 10000) {
        std::snprintf(text, sizeof text, "%d.%d", static_cast<int>(ms / 1000),
                      static_cast<int>(ms % 1000 / 100));
        return text;
    }
    // Whole seconds still showing count as passed only once they are.
    const int64_t seconds = (ms + 999) / 1000;
    // Rounding up makes 61001 ms show as "1:02", and 60000 ms as "1:00". Minutes are not carried
    // into hours, so one hour reads "60:00".
    std::snprintf(text, sizeof text, "%d:%02d", static_cast<int>(seconds / 60),
                  static_cast<int>(seconds % 60));
    return text;
}

std::string GameClock::pdnFormat(int64_t ms) {
    // Rounds down, unlike format: 297900 ms is written "0:04:57" but displayed as "4:58".
    const int64_t seconds = std::max<int64_t>(ms, 0) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

std::optional<int64_t> GameClock::fromPdnFormat(const std::string& text) {
    int64_t total = 0;
    int parts = 0;
    size_t at = 0;
    // The bound includes text.size() so that a trailing colon yields one more, empty part, which
    // is refused. After the last part, at is size + 1 and the loop ends.
    while (at <= text.size()) {
        const size_t colon = std::min(text.find(':', at), text.size());
        const auto part = wholeNumber(text.substr(at, colon - at));
        // Only the leading part may exceed 59, so "90:00" is an hour and a half. For "4:57" the
        // total goes from 4 to 4 * 60 + 57 = 297 seconds.
        if (!part || ++parts > 3 || (parts > 1 && *part > 59)) return std::nullopt;
        total = total * 60 + *part;
        at = colon + 1;
    }
    if (parts < 2) return std::nullopt;
    return total * 1000;
}

std::string GameClock::pdnComment(int64_t ms) { return "[%clk " + pdnFormat(ms) + "]"; }

std::optional<int64_t> GameClock::fromPdnComment(const std::string& comment) {
    for (const char* command : {"[%clk ", "[%clock "}) {
        const std::string prefix = command;
        // rfind with position 0 tests for a prefix only. In "[%clk 0:04:57]" the prefix takes 6 of
        // 14 characters and the bracket one, leaving the 7 of the time; text after the bracket
        // makes the comment unreadable as a clock.
        if (comment.rfind(prefix, 0) == 0 && comment.size() > prefix.size() &&
            comment.back() == ']')
            return fromPdnFormat(comment.substr(prefix.size(), comment.size() - prefix.size() - 1));
    }
    return std::nullopt;
}

}  // namespace shashki
