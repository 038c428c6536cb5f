#pragma once
// The window's side of the game's animations: what the game asked to be
// shown and played, in order, one frame per display tick from the event
// loop (view::Playback), so that no handler waits for an animation.

#include <QTimer>
#include <deque>
#include <functional>

#include "view/animation.h"
#include "view/playback.h"

namespace shashki::ui {

class ShowQueue {
  public:
    // `finished` runs once everything queued has been shown.
    explicit ShowQueue(std::function<void()> finished);

    // Nothing waits to be shown.
    bool idle() const { return playback_.idle(); }
    void addFrame(std::function<void()> frame);
    void addFrames(view::Frames frames);
    // Runs `action` now when nothing waits before it, else in its turn.
    void whenShown(std::function<void()> action);
    // Runs `modal` (a message box) with the ticks held still meanwhile.
    void holdingStill(const std::function<void()>& modal);
    // Starts the ticks when something waits.
    void start();
    // Drops what was not shown yet.
    void clear();

  private:
    void tick();

    view::Playback playback_;
    QTimer timer_;
    std::function<void()> finished_;
};

// The computer players' answers, posted from their thread. One that arrives
// while a box is open (a question, a file chooser, the about box) waits for
// it to close, in order with whatever arrives after it: the game never
// changes under a dialog.
class AnswerInbox {
  public:
    // `run` runs an answer like any command.
    explicit AnswerInbox(std::function<void(const std::function<void()>&)> run);
    void deliver(std::function<void()> answer);

  private:
    void deliverWaiting();

    std::function<void(const std::function<void()>&)> run_;
    std::deque<std::function<void()>> waiting_;
    QTimer retry_;
};

}  // namespace shashki::ui
