#pragma once
// Decides whether the idle loop has anything new to show. A frame of the
// waiting board depends only on the position, the selection, the board
// aids' marks and where the drawn pointer is; while none of them changes and
// nothing else has been shown meanwhile, the picture on screen is still right
// and drawing it again would only burn the processor. The pulsing marker is the one thing that
// moves by itself: while it shows, every idle tick draws.

#include <cstdint>
#include <optional>

#include "game/overlay.h"
#include "rules/board.h"
#include "view/scene.h"

namespace shashki::view {

// Everything an idle frame is made from.
struct IdleView {
    Board board{};
    bool hasSelection = false;
    bool inputEnabled = false;
    int col = 0;
    int row = 0;
    std::optional<Point> pointer;  // only while the pointer is drawn
    BoardOverlay marks;            // what the board aids mark (a hint, say)

    bool operator==(const IdleView&) const = default;
};

// True while the selection marker shows and so animates frame by frame.
inline bool markerPulses(const IdleView& view) { return view.hasSelection && view.inputEnabled; }

class IdleFrames {
  public:
    // `framesShown` counts every frame the window has shown by any path
    // (animations, the search's progress, the result fade): after one of
    // those the board must be drawn again even if its state is the same.
    bool needed(const IdleView& now, uint64_t framesShown) const;
    // The idle loop drew `now`; the window has shown `framesShown` frames
    // counting that one.
    void drawn(const IdleView& now, uint64_t framesShown);
    // The last frame can no longer be trusted (size or scale changed).
    void invalidate() { last_.reset(); }

  private:
    std::optional<IdleView> last_;
    uint64_t shownAtLast_ = 0;
};

}  // namespace shashki::view
