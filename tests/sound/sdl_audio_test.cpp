// The SDL_mixer side with SDL's dummy audio driver: a device that accepts
// sound but plays it nowhere, as on a build machine without a sound card.
#include "sound/sdl_audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "sound/data_dir.h"
#include "sound/media_player.h"

namespace shashki {
namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value, bool overwrite) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        setenv(name, value, overwrite ? 1 : 0);
    }
    ~ScopedEnv() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

  private:
    const char* name;
    std::optional<std::string> previous;
};

class DummyDevice : public ::testing::Test {
  protected:
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy", false};
    SdlAudio audio;
    std::string data = dataDir();
};

TEST_F(DummyDevice, MelodyGoesThroughItsModes) {
    ASSERT_TRUE(audio.ok());
    SdlMusic music(audio);
    MediaPlayer player(music, data + "/melody.MID");
    ASSERT_TRUE(player.Open());
    EXPECT_EQ(player.Mode(), PlayerMode::Stopped);

    loopMelody(player, true);
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);

    EXPECT_FALSE(mnSoundMidiClick(player, true));
    EXPECT_EQ(player.Mode(), PlayerMode::Stopped);
    // Stopped, not finished: the track is held where it was, so the next
    // Play goes on from there instead of starting over.
    EXPECT_TRUE(music.sounding());
    EXPECT_TRUE(Mix_PausedMusic());

    EXPECT_TRUE(mnSoundMidiClick(player, false));
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    EXPECT_FALSE(Mix_PausedMusic());

    appPauseMelody(player);
    EXPECT_EQ(player.Mode(), PlayerMode::Paused);
    EXPECT_TRUE(Mix_PausedMusic());
    appPauseMelody(player);
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    EXPECT_FALSE(Mix_PausedMusic());
}

// SDL_mixer reports positions for WAV music (not for MIDI), which shows
// that a stopped track really goes on from where it was stopped.
TEST_F(DummyDevice, StopThenPlayGoesOnFromTheSamePoint) {
    ASSERT_TRUE(audio.ok());
    SdlMusic music(audio);
    MediaPlayer player(music, data + "/win_lose.wav");
    ASSERT_TRUE(player.Open());
    player.Play();
    ASSERT_EQ(Mix_SetMusicPosition(1.7), 0) << Mix_GetError();
    player.Stop();
    // This SDL_mixer reports the WAV position in whole seconds: 1.7 s reads
    // as 1, and a track started over would read 0.
    const double stoppedAt = Mix_GetMusicPosition(nullptr);
    EXPECT_GE(stoppedAt, 1.0);
    player.Play();
    EXPECT_EQ(player.Mode(), PlayerMode::Playing);
    EXPECT_GE(Mix_GetMusicPosition(nullptr), stoppedAt);
}

TEST_F(DummyDevice, MelodyThatCannotBeOpenedStaysSilent) {
    const std::string notMidi = ::testing::TempDir() + "not_a_melody.MID";
    std::ofstream(notMidi) << "plain text, not a MIDI file\n";
    for (const std::string& file : {data + "/no_such_melody.MID", notMidi}) {
        SCOPED_TRACE(file);
        SdlMusic music(audio);
        MediaPlayer player(music, file);
        EXPECT_FALSE(player.Open());
        loopMelody(player, true);
        player.Play();
        appPauseMelody(player);
        player.Stop();
        EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
        EXPECT_FALSE(Mix_PlayingMusic());
    }
}

TEST_F(DummyDevice, NewEffectCutsTheOldOneEvenWhenItsFileIsMissing) {
    ASSERT_TRUE(audio.ok());
    SdlEffectPlayer effects(audio);
    effects.play(data + "/win_lose.wav");
    EXPECT_TRUE(Mix_Playing(0));
    effects.play(data + "/no_such_sound.wav");
    EXPECT_FALSE(Mix_Playing(-1));
}

// An open device keeps SDL's mixer thread waking in silence: it opens only
// when an effect or the melody first needs it.
TEST_F(DummyDevice, OpensOnlyWhenAPlayerFirstNeedsIt) {
    SdlEffectPlayer effects(audio);
    SdlMusic music(audio);
    EXPECT_FALSE(audio.isOpen());
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    effects.play(data + "/select.wav");
    EXPECT_TRUE(audio.isOpen());
    EXPECT_TRUE(Mix_Playing(0));
}

TEST_F(DummyDevice, TheMelodyOpensTheDeviceToo) {
    SdlMusic music(audio);
    EXPECT_FALSE(audio.isOpen());
    MediaPlayer player(music, data + "/melody.MID");
    EXPECT_TRUE(player.Open());
    EXPECT_TRUE(audio.isOpen());
}

// Opening the audio device must leave SIGTERM and SIGINT alone: the game
// never polls SDL's events, so a caught signal would be lost and the
// program could not be stopped.
TEST_F(DummyDevice, LeavesTerminationSignalsToTheProcess) {
    ASSERT_TRUE(audio.ok());
    for (int sig : {SIGTERM, SIGINT}) {
        struct sigaction current {};
        ASSERT_EQ(sigaction(sig, nullptr, &current), 0);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << sig;
    }
}

TEST(NoDevice, EverythingIsSilentAndHarmless) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver", true);
    SdlAudio audio;
    EXPECT_FALSE(audio.ok());
    SdlEffectPlayer effects(audio);
    effects.play("data/select.wav");
    SdlMusic music(audio);
    MediaPlayer player(music, "data/melody.MID");
    EXPECT_FALSE(player.Open());
    loopMelody(player, true);
    appPauseMelody(player);
    EXPECT_EQ(player.Mode(), PlayerMode::NotReady);
}

}  // namespace
}  // namespace shashki
