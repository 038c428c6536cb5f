#pragma once
// The background melody: a small media player over a music backend, and the
// game's rules for it (looping, minimise/restore, the "Музыка" item).
#include <string>

namespace shashki {

// The music device. SDL_mixer's MIDI player cannot report or seek to a
// position, so the player keeps a held (paused) track to "stop" at a point
// and continue from it later.
class MusicBackend {
  public:
    virtual ~MusicBackend() = default;
    // Loads the file, replacing any loaded track; false when it cannot.
    virtual bool load(const std::string& path) = 0;
    virtual void unload() = 0;
    // Plays the loaded track once from its beginning.
    virtual void start() = 0;
    // Freezes the track where it is / lets a frozen track go on.
    virtual void hold() = 0;
    virtual void release() = 0;
    // True from start() until the track has run out, also while held.
    virtual bool sounding() = 0;
};

enum class PlayerMode { NotReady, Stopped, Playing, Paused };

// The operations the game needs of a media player, with the same meaning:
// Open leaves it stopped at the beginning, Stop keeps the position, Play
// goes on from the position and starts over when the track has run out.
class MediaPlayer {
  public:
    MediaPlayer(MusicBackend& backend, std::string fileName);

    // Closes the device if open, then opens fileName; false when that fails,
    // and the player stays not ready: every other operation does nothing.
    bool Open();
    void Play();
    void Stop();
    // Pauses when playing, resumes when paused, nothing otherwise.
    void Pause();
    PlayerMode Mode();

    std::string fileName;

  private:
    MusicBackend& backend;
    PlayerMode mode = PlayerMode::NotReady;
};

// Applied every idle cycle and in the navigation loops: when music is on and
// the melody is stopped (also after running out), play it.
void loopMelody(MediaPlayer& player, bool musicChecked);

// The application was minimised or restored.
void appPauseMelody(MediaPlayer& player);

// "Музыка" chosen: inverts the check mark, plays or stops, and returns the
// new state of the mark.
bool mnSoundMidiClick(MediaPlayer& player, bool musicChecked);

}  // namespace shashki
