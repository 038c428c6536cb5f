#include "sound/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace shashki {

namespace {

// SDL_mixer hands any file named *.mid to FluidSynth, which accepts garbage
// and then "plays" silence; such a melody would be restarted on every idle
// cycle. A MIDI file must at least start like one.
bool plausibleMusicFile(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (ext != ".mid" && ext != ".midi") return true;
    char magic[4] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(magic, 4);
    return in && std::string(magic, 4) == "MThd";
}

}  // namespace

SdlAudio::SdlAudio() {
    // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit
    // events that nobody polls here, so the game could not be stopped by
    // the desktop session or from a terminal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    subsystem = true;
    // FluidSynth needs a soundfont for MIDI; a player's own choice wins.
    const char* fonts = std::getenv("SDL_SOUNDFONTS");
    std::error_code ec;
    if ((fonts == nullptr || *fonts == '\0') && std::filesystem::exists(DEFAULT_SOUNDFONT, ec))
        Mix_SetSoundFonts(DEFAULT_SOUNDFONT);
    Mix_Init(MIX_INIT_MID);  // without MIDI support the melody simply fails to open
}

bool SdlAudio::ok() {
    if (!tried && subsystem) {
        tried = true;
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY * 2, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
            Mix_AllocateChannels(1);
            opened = true;
        }
    }
    return opened;
}

SdlAudio::~SdlAudio() {
    if (opened) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
    }
    if (subsystem) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

SdlEffectPlayer::~SdlEffectPlayer() {
    if (audio.isOpen()) Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks) Mix_FreeChunk(chunk);
}

void SdlEffectPlayer::play(const std::string& path) {
    if (!audio.ok()) return;
    // Any new request silences the current effect, even one whose file is bad.
    Mix_HaltChannel(0);
    auto it = chunks.find(path);
    if (it == chunks.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) return;  // tried again next time: the file may appear
        it = chunks.emplace(path, chunk).first;
    }
    Mix_PlayChannel(0, it->second, 0);
}

SdlMusic::~SdlMusic() { unload(); }

bool SdlMusic::load(const std::string& path) {
    unload();
    if (!audio.ok() || !plausibleMusicFile(path)) return false;
    music = Mix_LoadMUS(path.c_str());
    return music != nullptr;
}

void SdlMusic::unload() {
    if (music == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music);
    music = nullptr;
}

void SdlMusic::start() {
    if (music == nullptr) return;
    Mix_HaltMusic();
    if (Mix_PlayMusic(music, 0) == 0) Mix_ResumeMusic();  // the pause flag outlives a halt
}

void SdlMusic::hold() {
    if (music != nullptr) Mix_PauseMusic();
}

void SdlMusic::release() {
    if (music != nullptr) Mix_ResumeMusic();
}

bool SdlMusic::sounding() { return music != nullptr && Mix_PlayingMusic() != 0; }

}  // namespace shashki
