#include "view/paced_presenter.h"

#include <gtest/gtest.h>

#include <vector>

#include "view/scene_fixture.h"
#include "view/thinking.h"

using namespace shashki::view;
using namespace std::chrono_literals;

namespace {

// A clock that only moves when told to, or when the presenter sleeps.
class FakeClock : public FrameClock {
  public:
    TimePoint t{};
    std::vector<TimePoint> sleeps;
    TimePoint now() const override { return t; }
    void sleepUntil(TimePoint when) override {
        sleeps.push_back(when);
        if (when > t) t = when;
    }
};

class Pacing : public testutil::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        VRG::setPresenter(&paced);
        recorder.onFrame = [this](const VRG::Bitmap&) { shownAt.push_back(clock.t); };
    }
    FakeClock clock;
    PacedPresenter paced{recorder, clock, 16ms};
    std::vector<FakeClock::TimePoint> shownAt;
};

}  // namespace

TEST_F(Pacing, AnimationFramesAreAllShownOneIntervalApart) {
    // Frames drawn instantly, as the animation loops draw them.
    thinkSlideIn(scene, testutil::emptyBoard(), 2);
    ASSERT_EQ(recorder.frames, 100);
    for (size_t i = 1; i < shownAt.size(); ++i) EXPECT_EQ(shownAt[i] - shownAt[i - 1], 16ms) << i;
}

TEST_F(Pacing, SlowFramesAreNotFollowedByABurst) {
    VRG::Bitmap frame(1, 1);
    paced.present(frame, 0, 0);
    clock.t += 50ms;  // drawing took longer than an interval
    paced.present(frame, 0, 0);
    paced.present(frame, 0, 0);
    ASSERT_EQ(shownAt.size(), 3u);
    EXPECT_EQ(shownAt[1] - shownAt[0], 50ms);
    EXPECT_EQ(shownAt[2] - shownAt[1], 16ms);
    EXPECT_EQ(clock.sleeps.size(), 1u);
}

TEST_F(Pacing, ProgressFramesAreDroppedNotWaitedFor) {
    const auto board = testutil::emptyBoard();
    // A search reporting every 3 ms for 100 ms.
    for (int call = 0; call < 34; ++call) {
        showProgress(scene, board, true, 8, call * 1000);
        clock.t += 3ms;
    }
    EXPECT_TRUE(clock.sleeps.empty());
    // Shown at 0, 18, 36, 54, 72, 90 ms: the first report after each interval.
    ASSERT_EQ(shownAt.size(), 6u);
    for (size_t i = 1; i < shownAt.size(); ++i) EXPECT_EQ(shownAt[i] - shownAt[i - 1], 18ms);
}

TEST_F(Pacing, ReadyOnceTheIntervalHasPassed) {
    VRG::Bitmap frame(1, 1);
    EXPECT_TRUE(paced.readyForFrame());
    paced.present(frame, 0, 0);
    EXPECT_FALSE(paced.readyForFrame());
    clock.t += 15ms;
    EXPECT_FALSE(paced.readyForFrame());
    clock.t += 1ms;
    EXPECT_TRUE(paced.readyForFrame());
}
