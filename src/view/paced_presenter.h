#pragma once
// Holds frames to the display's pace. The animations present their frames
// in tight loops; shown as fast as they are drawn, a 33-frame slide would be
// over in a few milliseconds and nobody would see it. Placed between the
// scene and the window, this presenter lets at most one frame through per
// display interval and waits for the next slot when a frame comes early, so
// every frame is shown and an animation lasts its frame count at ~60 frames
// a second. Frames that may be dropped (search progress) ask readyForFrame
// first and are skipped instead of waiting.

#include <chrono>

#include "gfx/bitmap.h"

namespace shashki::view {

class FrameClock {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~FrameClock() = default;
    virtual TimePoint now() const = 0;
    virtual void sleepUntil(TimePoint when) = 0;
};

// The real clock.
class SteadyFrameClock : public FrameClock {
  public:
    TimePoint now() const override;
    void sleepUntil(TimePoint when) override;
};

class PacedPresenter : public VRG::Presenter {
  public:
    static constexpr std::chrono::nanoseconds kDisplayInterval{1'000'000'000 / 60};

    // `inner` shows the frames; neither it nor the clock is owned.
    PacedPresenter(VRG::Presenter& inner, FrameClock& clock,
                   std::chrono::nanoseconds interval = kDisplayInterval);

    void present(const VRG::Bitmap& surface, int32_t x, int32_t y) override;
    void presentChanged(const VRG::Bitmap& surface, int32_t x, int32_t y,
                        const VRG::Rect& changed) override;
    // True once the interval since the last frame shown has passed.
    bool readyForFrame() const override;

  private:
    // Waits for the next slot, hands the frame on with `show`, and books
    // the slot after it.
    template <typename Show>
    void paced(Show show);

    VRG::Presenter& inner_;
    FrameClock& clock_;
    std::chrono::nanoseconds interval_;
    FrameClock::TimePoint nextSlot_{};
};

}  // namespace shashki::view
