#pragma once
// The players' clocks beside the board: a bar at the window's right edge
// with both sides' times, the side to move's in bold. It is made the first
// time a time control is chosen and shown only while one is on, so a
// window without a clock is exactly the window it always was. Its timer
// runs only while the game's clock runs (the game stays idle otherwise),
// and each tick lets the game charge the time passed, which the game reads
// from its own time source.

#include <QTimer>
#include <functional>

class QLabel;
class QToolBar;

namespace shashki {
class Game;
}

namespace shashki::ui {

class TfrmMain;

class ClockPanel {
  public:
    // `tick` runs the game's clock tick as a command of the window.
    ClockPanel(TfrmMain& window, Game& game, std::function<void()> tick);

    // After every command: shows or hides the bar, starts or stops the
    // timer, and puts the times in. Gives what the window's width must
    // grow by to keep the board as it was: the bar's width when it came,
    // less when it went, else 0.
    int refresh();
    bool shown() const;
    bool ticking() const { return timer_.isActive(); }
    // The side's time as shown ("" while the bar is hidden).
    QString text(int side) const;

  private:
    void build();

    TfrmMain& window_;
    Game& game_;
    QToolBar* bar_ = nullptr;
    QLabel* bottom_ = nullptr;  // white's time, red's on a turned board
    QLabel* top_ = nullptr;
    QTimer timer_;
};

}  // namespace shashki::ui
