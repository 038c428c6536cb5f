#pragma once
// The players' clock: a time control (a base time with an increment after
// every move, or a fixed time for each move) and both sides' remaining
// time. It never reads a clock of its own: whoever owns it hands it the
// time that has passed, so the window feeds it from a timer and the tests
// from a counter they move on by hand.

#include <cstdint>
#include <optional>
#include <string>

namespace shashki {

struct TimeControl {
    int baseSeconds = 0;       // each side's time at the start
    int incrementSeconds = 0;  // added to a side's time after each of its moves
    // Above 0: every move has this long, whatever the last one left over;
    // the base and the increment are then unused.
    int perMoveSeconds = 0;

    bool on() const { return baseSeconds > 0 || perMoveSeconds > 0; }
    // PDN's form of the tag (the convention chess's PGN set): "300+3", "300"
    // without an increment, "*60" for a time per move, "-" without a clock.
    std::string pdnText() const;
    // The tag read back; nothing for a text of none of those forms.
    static std::optional<TimeControl> fromPdnText(const std::string& text);
    bool operator==(const TimeControl&) const = default;
};

// The time controls of «Опции → Часы», in menu order; the settings keep the
// index of the one chosen.
inline constexpr TimeControl kClockChoices[] = {{}, {300, 3, 0}, {900, 10, 0}, {0, 0, 60}};

class GameClock {
  public:
    // Both sides get their full time, and no flag has fallen.
    void reset(const TimeControl& control);
    const TimeControl& control() const { return control_; }
    bool on() const { return control_.on(); }

    // `side` (SIDE_LOWER or SIDE_UPPER) has used `ms` more; true when its
    // time is now used up. The time stops at zero and the flag stays down.
    bool spend(int side, int64_t ms);
    // `side` has completed a move in time: its increment, or the whole time
    // of a move again. Nothing once its flag is down.
    void moved(int side);
    int64_t remainingMs(int side) const { return remaining_[index(side)]; }
    // A side's time as a record gives it (an imported game's clock).
    void setRemaining(int side, int64_t ms);
    bool flagged(int side) const { return flagged_[index(side)]; }

    // How long a player that thinks for a time may take over a move of
    // `side`: half the time of a move; with a base, a thirtieth of what is
    // left plus most of the increment, never more than a quarter of what is
    // left. At least a twentieth of a second.
    double thinkingSeconds(int side) const;

    // "5:00", "12:07"; under ten seconds with tenths: "9.4", "0.0".
    static std::string format(int64_t ms);
    // The PDN comment's form, "0:04:57" (hours, minutes, seconds).
    static std::string pdnFormat(int64_t ms);
    // "0:04:57" or "4:57" read back into milliseconds.
    static std::optional<int64_t> fromPdnFormat(const std::string& text);
    // The comment after a move that holds its mover's time left,
    // "[%clk 0:04:57]" (the PGN convention), and the time read from one
    // (also from "[%clock ...]"); nothing from any other comment.
    static std::string pdnComment(int64_t ms);
    static std::optional<int64_t> fromPdnComment(const std::string& comment);

  private:
    static int index(int side);
    int64_t fullTime() const;

    TimeControl control_;
    int64_t remaining_[2] = {0, 0};
    bool flagged_[2] = {false, false};
};

}  // namespace shashki
