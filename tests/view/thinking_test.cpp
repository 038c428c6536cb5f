/*
 * Runs the portrait slides, the progress display and the result fade, and checks the sequence of
 * frames they present. The fixture's callback boils each frame down to the portrait's top row,
 * whether the pointer shows and where digits stand, and appends that to a list. The list grows
 * across calls, so tests that loop over cases clear it first. The fade test swaps in its own
 * callback and records one pixel per frame instead.
 */
#include "view/thinking.h"

#include <gtest/gtest.h>

#include <vector>

#include "view/scene_fixture.h"

using namespace shashki;
using namespace shashki::view;
using namespace testutil;
using VRG::Color;

namespace {

class Thinking : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        board = emptyBoard();
        // Over the board but well above row 312, the highest the portrait gets, so the portrait
        // cannot hide the pointer.
        pointer.at = Point{400, 100};
        recorder.onFrame = [this](const VRG::Bitmap& frame) {
            Frame f;
            // Column kThinkX + 1 crosses light and dark squares; the portrait
            // shows as the half blend of either.
            for (int y = 0; y < 512; ++y) {
                // One column in from the portrait's edge: its top-left pixel holds the key colour,
                // so the edge column would report the top one row too low.
                const Color c = pixel(frame, kThinkX + 1, y);
                const Color under = boardColour(board[cellIndex((kThinkX + 1) / 64, y / 64)]);
                if (c == half(under, kPortrait)) {
                    f.portraitTop = y;
                    break;
                }
            }
            f.pointer = find(frame, half(boardColour(CELL_EMPTY), kCursorHot)).has_value() ||
                        find(frame, half(boardColour(CELL_LIGHT), kCursorHot)).has_value();
            // Goes by digit value, not by screen position, and adds at most one point per digit
            // however often it is printed.
            for (int digit = 0; digit < 10; ++digit)
                if (auto at = find(frame, rgb(digit, 99, 99))) f.digits.push_back({at->x, at->y});
            frames.push_back(f);
        };
    }

    struct Frame {
        int portraitTop = -1;  // -1: not shown
        bool pointer = false;
        std::vector<Point> digits;
    };
    Board board;
    std::vector<Frame> frames;
};

}  // namespace

TEST_F(Thinking, SlideInRisesToJustShortOfRest) {
    const struct {
        // The portrait is 200 high and the offset s runs from 0 while below 200. Step 6 gives 34
        // frames, the last at s = 198 with its top at 512 - 198 = 314; the resting row 312 is not
        // reached.
        int step, frames, lastTop;
    } cases[] = {{2, 100, 314}, {6, 34, 314}, {10, 20, 322}};
    for (const auto& c : cases) {
        frames.clear();
        thinkSlideIn(scene, board, c.step);
        // Must stop the test on a mismatch, because the lines below index the list up to c.frames.
        ASSERT_EQ(frames.size(), static_cast<size_t>(c.frames)) << "step " << c.step;
        EXPECT_EQ(frames[0].portraitTop, -1);  // s = 0 shows the board alone
        for (int i = 1; i < c.frames; ++i) EXPECT_EQ(frames[i].portraitTop, 512 - i * c.step);
        EXPECT_EQ(frames.back().portraitTop, c.lastTop);
        for (const auto& f : frames) EXPECT_TRUE(f.pointer);
    }
}

TEST_F(Thinking, SlideOutSinksFromRest) {
    const struct {
        // Here s counts down from 200 while not negative. Steps 2 and 10 land on 0, a last frame
        // without portrait; step 6 ends at 200 - 33 * 6 = 2, leaving two rows visible from 510.
        int step, frames, lastTop;
    } cases[] = {{2, 101, -1}, {6, 34, 510}, {10, 21, -1}};
    for (const auto& c : cases) {
        frames.clear();
        thinkSlideOut(scene, board, c.step);
        ASSERT_EQ(frames.size(), static_cast<size_t>(c.frames)) << "step " << c.step;
        EXPECT_EQ(frames[0].portraitTop, 312);
        EXPECT_EQ(frames.back().portraitTop, c.lastTop);
    }
}

TEST_F(Thinking, WithoutAnimationOneFrameAndNoPointer) {
    thinkSlideIn(scene, board, 0);
    thinkSlideOut(scene, board, 0);
    // One frame per call: the slide in jumps to rest, the slide out to the bare board.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].portraitTop, 312);
    EXPECT_FALSE(frames[0].pointer);
    EXPECT_EQ(frames[1].portraitTop, -1);
    EXPECT_FALSE(frames[1].pointer);
}

TEST_F(Thinking, ProgressFrameShowsTheCount) {
    showProgress(scene, board, false, 8, 907152);
    ASSERT_EQ(frames.size(), 1u);
    // Digits 9, 0, 7, 1, 5, 2 at x = 9, 19, ..., 59; find() reports each
    // digit's first occurrence, which here is its only one.
    const std::vector<std::pair<int, int>> want = {{9, 9},  {0, 19}, {7, 29},
                                                   {1, 39}, {5, 49}, {2, 59}};
    ASSERT_EQ(frames[0].digits.size(), want.size());
    for (const auto& [digit, x] : want) {
        // The recorded points no longer tell which digit they belong to, so the search is repeated
        // on the back buffer, which still holds the presented frame.
        const auto at = find(scene.backBuffer, rgb(digit, 99, 99));
        ASSERT_TRUE(at.has_value());
        EXPECT_EQ(at->x, x);
        EXPECT_EQ(at->y, 5);
    }
    EXPECT_TRUE(frames[0].pointer);
}

TEST_F(Thinking, ProgressPortraitOnlyAboveLevelSix) {
    const struct {
        bool showBrain;
        int depth;
        bool portrait;
    } cases[] = {
        {true, 7, true}, {true, 8, true}, {true, 6, false}, {false, 8, false}, {true, 1, false}};
    for (const auto& c : cases) {
        frames.clear();
        showProgress(scene, board, c.showBrain, c.depth, 0);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].portraitTop, c.portrait ? 312 : -1) << c.showBrain << ' ' << c.depth;
        EXPECT_EQ(frames[0].digits.size(), 1u);  // "0"
    }
}

TEST_F(Thinking, ProgressSkippedWhileThePresenterIsBusy) {
    recorder.ready = false;
    // A grey that stands out from the board, so composing without presenting would be noticed too.
    scene.backBuffer = solid(512, 512, rgb(7, 7, 7));
    showProgress(scene, board, true, 8, 12);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(pixel(scene.backBuffer, 9, 5), rgb(7, 7, 7));  // not even composed
}

TEST_F(Thinking, ResultFadeWeights) {
    const VRG::Bitmap picture = solid(512, 512, rgb(0, 250, 40));  // opaque, like a JPEG
    const Color before = rgb(100, 100, 100);
    const struct {
        bool showFinal;
        // Weights run from 0 in equal increments while at most 255: 2 ends at 254 after 128
        // frames, 10 at 250 after 26. Step 0 still fades, by 5, and reaches 255 exactly; a
        // negative step shows nothing.
        int step, frames, increment;
    } cases[] = {{true, 2, 128, 2},
                 {true, 0, 52, 5},
                 {true, 10, 26, 10},
                 {false, 2, 0, 0},
                 {true, -1, 0, 0}};
    for (const auto& c : cases) {
        scene.backBuffer = solid(512, 512, before);
        std::vector<Color> seen;
        // Set anew for each case, since it refers to a vector that lives for one pass of the loop.
        recorder.onFrame = [&](const VRG::Bitmap& frame) {
            seen.push_back(pixel(frame, 300, 200));
        };
        fadeResult(scene, picture, c.showFinal, c.step);
        ASSERT_EQ(seen.size(), static_cast<size_t>(c.frames)) << "step " << c.step;
        // At weight 250 green is 5 * 100 / 255 + 250 * 250 / 255 = 1 + 245 = 246, each term
        // truncated on its own.
        for (int i = 0; i < c.frames; ++i) {
            // Every frame starts again from the saved frame, not the last one.
            EXPECT_EQ(seen[i], blend(before, rgb(0, 250, 40), i * c.increment)) << i;
        }
    }
}
