#include "view/playback.h"

#include <utility>

namespace shashki::view {

void Playback::addFrame(Step frame) { steps_.push_back({std::move(frame), true}); }

void Playback::addAction(Step action) { steps_.push_back({std::move(action), false}); }

bool Playback::advance() {
    while (!steps_.empty()) {
        // Taken off first: a step may add more (a message box's answer), or
        // clear what is left (the window closing).
        Entry entry = std::move(steps_.front());
        steps_.pop_front();
        entry.run();
        if (entry.frame) return true;
    }
    return false;
}

}  // namespace shashki::view
