#pragma once
// What the game asked the window to show and play, in the order it asked:
// frames of its animations, sounds, messages, the move list. The game has
// already moved on; the window plays this back one frame per display tick
// from its event loop, so that no handler ever waits for an animation.
// The actions between two frames run together, before the second frame.

#include <deque>
#include <functional>

namespace shashki::view {

class Playback {
  public:
    using Step = std::function<void()>;

    void addFrame(Step frame);
    void addAction(Step action);
    // Nothing left to play.
    bool idle() const { return steps_.empty(); }
    // Runs the actions before the next frame, then that frame; true when a
    // frame was drawn.
    bool advance();
    // Forgets everything not yet played.
    void clear() { steps_.clear(); }

  private:
    struct Entry {
        Step run;
        bool frame;
    };
    std::deque<Entry> steps_;
};

}  // namespace shashki::view
