#pragma once
// The table of sound effects: ids registered at start-up with the paths of
// their WAV files, played by id while effects are switched on.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace shashki {

// Shows a message to the player (a modal box with an OK button in the
// window); the sound library itself has no user interface.
using MessageFn = std::function<void(const std::string& text, const std::string& caption)>;

// Whatever actually makes the sound. Playing a new effect stops the one
// before, and play() returns at once; a file that cannot be read is silent.
class EffectPlayer {
  public:
    virtual ~EffectPlayer() = default;
    virtual void play(const std::string& path) = 0;
};

class CSound {
  public:
    // `player` and `tell` must outlive the table.
    CSound(EffectPlayer& player, MessageFn tell, int32_t capacity = 20);

    std::vector<int32_t> ids;        // slots 0 .. count-1 in use
    std::vector<std::string> paths;  // the file of each registered id, same slots
    int32_t count = 0;
    int32_t capacity;
    bool enabled = true;  // follows the "Звуки" check mark

    // Registers a sound. The slot that would make count + 1 == capacity is
    // refused with the message "Переполнение", so at most capacity - 1 fit.
    void addSound(int32_t id, const std::string& path);
    // The first slot holding `id`, or -1.
    int32_t indexOf(int32_t id) const;
    // Starts the sound of `id` when enabled and registered; otherwise nothing.
    void playSound(int32_t id);

  private:
    EffectPlayer& player;
    MessageFn tell;
};

// The file name of a game sound inside the data folder ("select.wav"), or
// nullptr for an unknown id.
const char* soundFile(int id);

// Registers the twelve game sounds in id order as "<dataDir>/<file>".
void registerGameSounds(CSound& sounds, const std::string& dataDir = "data");

}  // namespace shashki
