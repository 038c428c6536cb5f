/*
 * Checks when an idle screen needs another frame. A test reports a drawn view and the count of
 * frames shown so far through drawn(), then asks needed() about a view and a count. A frame is due
 * if the view differs, if the count has moved on by another path, after invalidate(), or while the
 * selection marker pulses.
 */
#include "view/idle_frames.h"

#include <gtest/gtest.h>

#include <functional>

#include "view/scene_fixture.h"

using namespace shashki;
using namespace shashki::view;

namespace {

// The shared starting view: input is on and nothing is selected, so the marker doesn't pulse and
// an unchanged view can stay undrawn.
IdleView waiting() {
    IdleView view;
    view.board = testutil::emptyBoard();
    view.board[cellIndex(2, 5)] = MAN_LOWER;
    view.inputEnabled = true;
    view.col = 2;
    view.row = 5;
    view.pointer = Point{100, 200};
    return view;
}

// One edit to the starting view; the name tells which case failed.
struct Change {
    const char* name;
    std::function<void(IdleView&)> apply;
};

}  // namespace

TEST(IdleFrames, TheFirstFrameIsAlwaysDrawn) {
    IdleFrames frames;
    EXPECT_TRUE(frames.needed(waiting(), 0));
}

TEST(IdleFrames, NothingChangedDrawsNothing) {
    IdleFrames frames;
    frames.drawn(waiting(), 7);
    // The two views are separate objects with equal contents, so the comparison has to go by
    // value.
    EXPECT_FALSE(frames.needed(waiting(), 7));
}

TEST(IdleFrames, EveryVisibleChangeDrawsAFrame) {
    const Change changes[] = {
        {"a piece moved", [](IdleView& v) { v.board[cellIndex(2, 5)] = CELL_EMPTY; }},
        {"a piece crowned", [](IdleView& v) { v.board[cellIndex(2, 5)] = KING_LOWER; }},
        {"the pointer moved",
         [](IdleView& v) {
             // A move of a single pixel is enough.
             v.pointer = Point{101, 200};
         }},
        {"the pointer left the board", [](IdleView& v) { v.pointer.reset(); }},
        {"input was switched off", [](IdleView& v) { v.inputEnabled = false; }},
        // A selection hidden by disabled input is still a change once input
        // comes back; here the marker itself appears.
        {"a piece was selected", [](IdleView& v) { v.hasSelection = true; }},
        // A hint arrives from the Master's thread with nothing else changed.
        {"a hint was marked",
         [](IdleView& v) {
             v.marks.hint = {{2, 5}, {3, 4}};
         }},
        {"the last move's marks were switched on",
         [](IdleView& v) {
             v.marks.lastMove = {{1, 6}, {2, 5}};
         }},
    };
    for (const Change& c : changes) {
        // A fresh object and a fresh view for each case keep the changes from adding up.
        IdleFrames frames;
        frames.drawn(waiting(), 3);
        IdleView now = waiting();
        c.apply(now);
        EXPECT_TRUE(frames.needed(now, 3)) << c.name;
        frames.drawn(now, 4);
        // A pulsing marker needs a frame even when nothing else changed, so the selection case is
        // left out of this check.
        if (!markerPulses(now)) {
            EXPECT_FALSE(frames.needed(now, 4)) << c.name;
        }
    }
}

TEST(IdleFrames, AFrameShownByAnotherPathIsPaintedOver) {
    // An animation or the result picture left something else on screen.
    IdleFrames frames;
    frames.drawn(waiting(), 3);
    // The view is the same; the count going from 3 to 40 is what calls for the frame.
    EXPECT_TRUE(frames.needed(waiting(), 40));
}

TEST(IdleFrames, InvalidatedFrameIsDrawnAgain) {
    IdleFrames frames;
    frames.drawn(waiting(), 3);
    frames.invalidate();
    // View and count both match the last frame drawn, so without invalidate() the answer would be
    // no.
    EXPECT_TRUE(frames.needed(waiting(), 3));
}

TEST(IdleFrames, ThePulsingMarkerDrawsEveryTick) {
    IdleView selected = waiting();
    selected.hasSelection = true;
    ASSERT_TRUE(markerPulses(selected));
    IdleFrames frames;
    for (uint64_t shown = 1; shown <= 3; ++shown) {
        // The first pass is true for any view, as nothing has been drawn yet. The later passes
        // test the pulse, with view and count both unchanged since drawn().
        EXPECT_TRUE(frames.needed(selected, shown - 1));
        frames.drawn(selected, shown);
    }
    // Without input the marker is not drawn, so it does not pulse.
    selected.inputEnabled = false;
    EXPECT_FALSE(markerPulses(selected));
}
