#include "sound/sound_table.h"

#include <utility>

#include "sound/sound_ids.h"

namespace shashki {

CSound::CSound(EffectPlayer& player, MessageFn tell, int32_t capacity)
    : ids(capacity), paths(capacity), capacity(capacity), player(player), tell(std::move(tell)) {}

void CSound::addSound(int32_t id, const std::string& path) {
    // The last slot is never used: the table counts as full one early.
    if (count + 1 == capacity) {
        if (tell) tell("Переполнение", "Шашки");
        return;
    }
    ids[count] = id;
    paths[count] = path;
    ++count;
}

int32_t CSound::indexOf(int32_t id) const {
    for (int32_t i = 0; i < count; ++i)
        if (ids[i] == id) return i;
    return -1;
}

void CSound::playSound(int32_t id) {
    if (!enabled) return;
    int32_t slot = indexOf(id);
    if (slot >= 0) player.play(paths[slot]);
}

const char* soundFile(int id) {
    static const char* const files[SOUND_COUNT] = {
        "start.wav", "0_3.wav",      "4_5.wav",    "6_8.wav", "eat.wav",   "red.wav",
        "blue.wav",  "win_lose.wav", "select.wav", "pat.wav", "error.wav", "can_eat.wav"};
    return id >= 0 && id < SOUND_COUNT ? files[id] : nullptr;
}

void registerGameSounds(CSound& sounds, const std::string& dataDir) {
    for (int id = SND_START; id < SOUND_COUNT; ++id)
        sounds.addSound(id, dataDir + "/" + soundFile(id));
}

}  // namespace shashki
