/*
 * Checks the melody's states and its position through idle cycles, the music switch, minimising
 * and running out. The tests drive MediaPlayer directly or through loopMelody, mnSoundMidiClick
 * and appPauseMelody, and the player in turn drives a fake track whose time moves only when a test
 * says so. Positions can therefore be compared exactly. Open has to succeed before anything can
 * play, and stopping keeps the position, so that a later play goes on from there unless the track
 * has run out.
 */
#include "sound/media_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace shashki {
namespace {

// A track on a simulated clock: the test moves time on with advance().
class FakeMusic : public MusicBackend {
  public:
    std::string existing = "melody.MID";
    double length = 60;
    double position = 0;
    bool started = false;
    bool held = false;
    bool loaded = false;
    int unloads = 0;
    int starts = 0;

    bool load(const std::string& path) override {
        // Whatever was loaded goes first, even if the new path then fails, so a failed load leaves
        // nothing to play.
        unload();
        loaded = path == existing;
        return loaded;
    }
    void unload() override {
        // Only a track really loaded is counted, so the first load adds nothing to unloads.
        if (loaded) ++unloads;
        loaded = started = held = false;
        position = 0;
    }
    void start() override {
        if (!loaded) return;
        started = true;
        ++starts;
        held = false;
        position = 0;
    }
    // Holding leaves started and position alone: a held track still reports itself as sounding,
    // which is how it differs from one that ran out.
    void hold() override { held = true; }
    void release() override { held = false; }
    bool sounding() override { return started; }

    void advance(double seconds) {
        if (!started || held) return;
        // Time past the end is cut off: from 59 s, advancing 5 s gives 60, not 64, and the track
        // stops sounding.
        position = std::min(length, position + seconds);
        if (position >= length) started = false;  // ran out
    }
};

class Melody : public ::testing::Test {
  protected:
    FakeMusic music;
    // Declared after music, because the player is built on it and members are constructed in order
    // of declaration.
    MediaPlayer player{music, "melody.MID"};

    // Going through loopMelody starts the track as the idle cycle would. A failed ASSERT here
    // leaves only this helper; the calling test carries on.
    void openAndPlayTo(double seconds) {
        ASSERT_TRUE(player.Open());
        loopMelody(player, true);
        music.advance(seconds);
        ASSERT_EQ(player.Mode(), PlayerMode::Playing);
    }
};

TEST_F(Melody, OpenLeavesItStoppedAtTheBeginning) {
    EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
    ASSERT_TRUE(player.Open());
    EXPECT_EQ(player.Mode(), PlayerMode::Stopped);
    EXPECT_FALSE(music.started);
}

TEST_F(Melody, WithMusicOffLoopMelodyNeverStartsIt) {
    ASSERT_TRUE(player.Open());
    for (int cycle = 0; cycle < 3; ++cycle) loopMelody(player, false);
    // One call serves both events by toggling, and with a stopped melody neither may start it.
    appPauseMelody(player);  // minimised ...
    appPauseMelody(player);  // ... and restored
    loopMelody(player, false);
    EXPECT_EQ(player.Mode(), PlayerMode::Stopped);
    EXPECT_FALSE(music.started);
}

TEST_F(Melody, WithMusicOnLoopMelodyStartsItFromTheBeginning) {
    ASSERT_TRUE(player.Open());
    loopMelody(player, true);
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    EXPECT_TRUE(music.started);
    EXPECT_EQ(music.position, 0);
}

TEST_F(Melody, SwitchingMusicOffAndOnContinuesFromTheSamePoint) {
    openAndPlayTo(20);
    // The argument is the menu mark before the click and the result is the mark after it.
    EXPECT_FALSE(mnSoundMidiClick(player, true));
    EXPECT_EQ(player.Mode(), PlayerMode::Stopped);
    // The track is held, so these 30 s do not count and the position is still 20.
    music.advance(30);
    loopMelody(player, false);  // idle cycles while music is off
    EXPECT_EQ(player.Mode(), PlayerMode::Stopped);

    EXPECT_TRUE(mnSoundMidiClick(player, false));
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    EXPECT_EQ(music.position, 20);
    music.advance(5);
    EXPECT_EQ(music.position, 25);
}

TEST_F(Melody, StopAtTheEndOfAGameThenLoopMelodyGoesOn) {
    openAndPlayTo(12);
    player.Stop();
    loopMelody(player, true);
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    EXPECT_EQ(music.position, 12);
}

TEST_F(Melody, MinimisePausesAndRestoreResumesAtTheSamePoint) {
    openAndPlayTo(10);
    appPauseMelody(player);
    EXPECT_EQ(player.Mode(), PlayerMode::Paused);
    music.advance(40);
    loopMelody(player, true);  // a paused melody is not stopped: no restart
    EXPECT_EQ(player.Mode(), PlayerMode::Paused);

    appPauseMelody(player);
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    EXPECT_EQ(music.position, 10);
}

TEST_F(Melody, StopWhilePausedKeepsThePositionForTheNextPlay) {
    openAndPlayTo(8);
    player.Pause();
    player.Stop();
    EXPECT_EQ(player.Mode(), PlayerMode::Stopped);
    // If this pause took effect, the player would leave Stopped and a later restore could start
    // music nobody asked for.
    player.Pause();  // stopped: pause does nothing
    EXPECT_EQ(player.Mode(), PlayerMode::Stopped);
    player.Play();
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    EXPECT_EQ(music.position, 8);
}

TEST_F(Melody, StartsOverAfterRunningOut) {
    openAndPlayTo(59);
    // The track ends by itself, with no Stop call; the mode has to follow the backend for the next
    // idle cycle to restart it.
    music.advance(5);
    EXPECT_EQ(player.Mode(), PlayerMode::Stopped);
    loopMelody(player, true);
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    EXPECT_EQ(music.position, 0);
    music.advance(3);
    EXPECT_EQ(music.position, 3);
}

TEST_F(Melody, ManyIdleCyclesKeepItLoopingPastSeveralEnds) {
    openAndPlayTo(0);
    for (int step = 0; step < 50; ++step) {  // 250 s of a 60 s melody
        music.advance(5);
        // Every twelfth step brings the track to 60 s and ends it; this call starts it over at 0
        // within the same step, so the check below never sees it stopped.
        loopMelody(player, true);
        ASSERT_EQ(player.Mode(), PlayerMode::Playing) << "step " << step;
    }
    // Four complete runs, then 10 s into the fifth.
    EXPECT_EQ(music.starts, 5);
    EXPECT_EQ(music.position, 10);
}

TEST_F(Melody, OpenAgainClosesTheTrackAndStopsAtTheBeginning) {
    openAndPlayTo(30);
    ASSERT_TRUE(player.Open());
    // The first Open found nothing loaded, so this one unload belongs to the second.
    EXPECT_EQ(music.unloads, 1);
    EXPECT_EQ(player.Mode(), PlayerMode::Stopped);
    player.Play();
    EXPECT_EQ(music.position, 0);
}

TEST_F(Melody, MissingFileLeavesEveryOperationHarmless) {
    // The name is changed before Open, which is when the file is looked up; the fake knows only
    // melody.MID.
    player.fileName = "nowhere.MID";
    EXPECT_FALSE(player.Open());
    player.Play();
    player.Pause();
    player.Stop();
    loopMelody(player, true);
    appPauseMelody(player);
    EXPECT_TRUE(mnSoundMidiClick(player, false));  // the mark still toggles
    EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
    EXPECT_FALSE(music.started);
}

}  // namespace
}  // namespace shashki
