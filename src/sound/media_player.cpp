#include "sound/media_player.h"

#include <utility>

namespace shashki {

MediaPlayer::MediaPlayer(MusicBackend& backend, std::string fileName)
    : fileName(std::move(fileName)), backend(backend) {}

bool MediaPlayer::Open() {
    if (mode != PlayerMode::NotReady) {
        backend.unload();
        mode = PlayerMode::NotReady;
    }
    if (!backend.load(fileName)) return false;
    mode = PlayerMode::Stopped;
    return true;
}

void MediaPlayer::Play() {
    PlayerMode now = Mode();
    if (now == PlayerMode::NotReady || now == PlayerMode::Playing) return;
    // A held track is somewhere in the middle; one that is not sounding is
    // either fresh or has run out, and both start from the beginning.
    if (backend.sounding())
        backend.release();
    else
        backend.start();
    mode = PlayerMode::Playing;
}

void MediaPlayer::Stop() {
    PlayerMode now = Mode();
    if (now == PlayerMode::Playing) backend.hold();
    if (now == PlayerMode::Playing || now == PlayerMode::Paused) mode = PlayerMode::Stopped;
}

void MediaPlayer::Pause() {
    PlayerMode now = Mode();
    if (now == PlayerMode::Playing) {
        backend.hold();
        mode = PlayerMode::Paused;
    } else if (now == PlayerMode::Paused) {
        backend.release();
        mode = PlayerMode::Playing;
    }
}

PlayerMode MediaPlayer::Mode() {
    // The track runs out on its own; the player notices when asked.
    if (mode == PlayerMode::Playing && !backend.sounding()) mode = PlayerMode::Stopped;
    return mode;
}

void loopMelody(MediaPlayer& player, bool musicChecked) {
    if (musicChecked && player.Mode() == PlayerMode::Stopped) player.Play();
}

void appPauseMelody(MediaPlayer& player) { player.Pause(); }

bool mnSoundMidiClick(MediaPlayer& player, bool musicChecked) {
    bool checked = !musicChecked;
    if (checked)
        player.Play();
    else
        player.Stop();
    return checked;
}

}  // namespace shashki
