#include "view/idle_frames.h"

namespace shashki::view {

bool IdleFrames::needed(const IdleView& now, uint64_t framesShown) const {
    if (markerPulses(now)) return true;
    return !last_ || framesShown != shownAtLast_ || !(*last_ == now);
}

void IdleFrames::drawn(const IdleView& now, uint64_t framesShown) {
    last_ = now;
    shownAtLast_ = framesShown;
}

}  // namespace shashki::view
