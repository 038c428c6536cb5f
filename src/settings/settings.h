#pragma once
// The game's settings file: read once when the main window is activated,
// written when it is closed.
#include <cstdint>
#include <functional>
#include <string>

#include "record/file_replace.h"

namespace shashki {

// Shows a message to the player in a modal box (text, caption).
using SettingsMessageFn = std::function<void(const std::string& text, const std::string& caption)>;

inline constexpr const char* SETTINGS_SECTION = "start";

// workDir + "/damvar.ini"
std::string settingsPath(const std::string& workDir);

// The values as the game applies them, defaults filled in.
struct StartSettings {
    int32_t midi = 1;      // non-zero: "Музыка" checked
    int32_t wav = 1;       // non-zero: "Звуки" checked
    int32_t final = 1;     // showFinal
    int32_t brain = 1;     // showBrain
    int32_t anim = 1;      // 0..3, position in "Анимация"
    int32_t level = 4;     // 1..8, searchDepth
    int32_t about = 1;     // non-zero: the about box opens at start
    int32_t type = 1;      // 1: "Шашки", anything else: "Поддавки"
    int32_t rules = 0;     // 1: the official rules, anything else: the house rules
    int32_t notation = 0;  // the protocol's notation: 0 the game's own, 1 standard
    // 0: one of the eight levels (`level`) plays; 1, 3 or 10: "Мастер" plays
    // with that many seconds per move, and `level` still names the level
    // of the eight last chosen, so that a file read by an older game still
    // finds a level it knows.
    int32_t master = 0;
};

// A level or animation index with no menu item falls back to the default,
// so the search never goes deeper than 8 and animSteps is never overrun.
int32_t levelOrDefault(int32_t level);
int32_t animOrDefault(int32_t anim);
// 1, 3 and 10 stay; anything else reads as 0 (no "Мастер").
int32_t masterOrDefault(int32_t master);

// Reads every key of the file at settingsPath(workDir); levels and
// animation indexes already pass through the two checks above.
StartSettings readSettings(const std::string& workDir);

// What the window writes back when it closes.
struct ClosingOptions {
    bool music;            // "Музыка" checked
    bool effects;          // "Звуки" checked
    int32_t anim;          // the checked item of "Анимация"
    int32_t level;         // searchDepth
    int32_t gameType;      // 1 standard, 0 giveaway
    int32_t rules = 0;     // 0 house, 1 official
    int32_t notation = 0;  // written only when set or already in the file
    int32_t master = 0;    // "Мастер"'s seconds per move when it plays, else 0
};

// The close handler's part: writes midi, wav, anim, level and type in that
// order, then rules, notation and master each when the file already has it
// or it is not its default (so a file of a player who never chose stays as
// it always was), keeping every other key, all or nothing. When the file is read-only
// or could not be written whole, the old file stays as it was and the player
// is told "Невозможно записать файл настройки" (caption "Шашки" for
// gameType 1, else "Поддавки"). False on failure.
bool writeSettings(const std::string& workDir, const ClosingOptions& options,
                   const SettingsMessageFn& tell, const FileCalls& calls = FileCalls());

// What the player is told when the file cannot be written, and the box's
// caption for a game type (1 standard, else giveaway).
inline constexpr const char* UNWRITABLE_SETTINGS_TEXT = "Невозможно записать файл настройки";
inline const char* settingsCaption(int32_t gameType) {
    return gameType == 1 ? "Шашки" : "Поддавки";
}

}  // namespace shashki
