#pragma once
// SDL2_mixer behind the sound table's and the media player's interfaces.
// Without an audio device everything here stays silent and harmless.
#include <map>
#include <string>

#include "sound/media_player.h"
#include "sound/sound_table.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace shashki {

// The General MIDI soundfont used when SDL_SOUNDFONTS does not name one.
inline constexpr const char* DEFAULT_SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The audio device, opened when a player first needs it and kept open for
// the life of the object. An open device keeps SDL's mixer thread waking
// dozens of times a second even in silence, so a game with the melody and
// the effects off never opens it. Create this before, and destroy it after,
// the players below.
class SdlAudio {
  public:
    SdlAudio();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the device on the first call; false when no device could be
    // opened, and the players are then silent.
    bool ok();
    bool isOpen() const { return opened; }

  private:
    bool subsystem = false;
    bool tried = false;
    bool opened = false;
};

// Effects on a single mixer channel, so a new one cuts off the one before.
// Files are decoded once and kept.
class SdlEffectPlayer : public EffectPlayer {
  public:
    explicit SdlEffectPlayer(SdlAudio& audio) : audio(audio) {}
    ~SdlEffectPlayer() override;
    SdlEffectPlayer(const SdlEffectPlayer&) = delete;
    SdlEffectPlayer& operator=(const SdlEffectPlayer&) = delete;

    void play(const std::string& path) override;

  private:
    SdlAudio& audio;
    std::map<std::string, Mix_Chunk*> chunks;
};

class SdlMusic : public MusicBackend {
  public:
    explicit SdlMusic(SdlAudio& audio) : audio(audio) {}
    ~SdlMusic() override;
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    bool load(const std::string& path) override;
    void unload() override;
    void start() override;
    void hold() override;
    void release() override;
    bool sounding() override;

  private:
    SdlAudio& audio;
    Mix_Music* music = nullptr;
};

}  // namespace shashki
