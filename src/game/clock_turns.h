#pragma once
// The game's clock and the ends a player calls for off the board: the time
// control in force and who uses time when, a flag fallen as a loss,
// resigning, and offering a draw (the computer weighs it with the Master;
// between two people the other side is asked). Part of Game: it changes
// the game's data directly.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/game_clock.h"
#include "game/host.h"

namespace shashki {

class Game;

class ClockTurns {
  public:
    // Milliseconds since any fixed moment; the window's steady clock, or a
    // test's counter.
    using TimeSource = std::function<int64_t()>;
    // The computer takes a draw when its side is worth no more than this
    // many hundredths of a man: about equal, a fifth of a man at most.
    static constexpr int kDrawAcceptMargin = 20;

    ClockTurns(Game& game, GameHost& host);

    // A new time control (off: TimeControl{}); both sides' clocks start
    // afresh at once, the game in progress going on.
    void setTimeControl(const TimeControl& control);
    const GameClock& clock() const { return clock_; }
    void setTimeSource(TimeSource source);
    // The clock runs, for the side to move: a game in progress (one move
    // made), shown at the end of its record, not decided, no analysis.
    bool running() const;
    // The time since the last look is charged to the side that was to
    // move; a flag fallen ends the game. The window calls it from a timer
    // that runs only while the clock does.
    void tick();
    // Charges the time and credits every move made since the last look;
    // the game calls it whenever a move has been made.
    void sync();
    // A new game or a history put in place: full times, nothing recorded.
    void restart();
    // After each history entry, its mover's time left (-1 where the clock
    // was not running): the PDN's clock comments.
    const std::vector<int64_t>& timesAfterEntries() const { return times_; }
    // An imported game's clock: its time control, and the times its record
    // gives after its entries (-1 where none), each side going on from the
    // last it was given.
    void adopt(const TimeControl& control, const std::vector<int64_t>& times);

    // How a game ended off the board, for the record's last line ("0-1:
    // время белых истекло"); empty otherwise, and again once the record
    // changes.
    std::string recordNote() const;

    // "Сдаться": the human against the computer, the side to move between
    // two people.
    bool mayResign() const;
    void resign();
    // "Предложить ничью": on the human's own turn, between moves.
    bool mayOfferDraw() const;
    void offerDraw();

  private:
    void flagFell(int side);
    // Ends the game off the board: `winner` (0: a draw) and why, for the
    // record, told with `message`.
    void end(int winner, const std::string& why, const std::string& message);
    void drawWeighed(int computerScore);
    static const char* sideName(int side, bool nominative);

    Game& game_;
    GameHost& host_;
    GameClock clock_;
    TimeSource now_;
    int64_t lastMs_ = 0;
    int runningSide_ = 0;  // the side charged at the last look, 0: none
    int syncedCount_ = 0;  // history entries credited so far
    std::vector<int64_t> times_;
    std::string note_;
    int noteCount_ = 0;  // the history's length the note was written for
};

}  // namespace shashki
