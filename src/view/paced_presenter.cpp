#include "view/paced_presenter.h"

#include <thread>

namespace shashki::view {

FrameClock::TimePoint SteadyFrameClock::now() const { return std::chrono::steady_clock::now(); }

void SteadyFrameClock::sleepUntil(TimePoint when) { std::this_thread::sleep_until(when); }

PacedPresenter::PacedPresenter(VRG::Presenter& inner, FrameClock& clock,
                               std::chrono::nanoseconds interval)
    : inner_(inner), clock_(clock), interval_(interval) {}

template <typename Show>
void PacedPresenter::paced(Show show) {
    FrameClock::TimePoint shownAt = clock_.now();
    if (shownAt < nextSlot_) {
        clock_.sleepUntil(nextSlot_);
        shownAt = nextSlot_;
    }
    show();
    // Counted from when this frame went out: after a slow frame the next one
    // gets a full interval rather than a burst to catch up.
    nextSlot_ = shownAt + interval_;
}

void PacedPresenter::present(const VRG::Bitmap& surface, int32_t x, int32_t y) {
    paced([&] { inner_.present(surface, x, y); });
}

void PacedPresenter::presentChanged(const VRG::Bitmap& surface, int32_t x, int32_t y,
                                    const VRG::Rect& changed) {
    paced([&] { inner_.presentChanged(surface, x, y, changed); });
}

bool PacedPresenter::readyForFrame() const { return clock_.now() >= nextSlot_; }

}  // namespace shashki::view
