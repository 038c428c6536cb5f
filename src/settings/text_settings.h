#pragma once
// Settings written the moment the player changes them, not at closing, and
// only then, so a file of a player who never changed one stays as it was:
// texts (a folder the player chose) and a few numbers, in section [start]
// of the settings file.

#include <string>

#include "record/file_replace.h"

namespace shashki {

// The endgame tables' folder the player named in «Базы окончаний…».
inline constexpr const char* kEndgameFolderKey = "egtbdir";

// The player's name in the games written as PDN.
inline constexpr const char* kPlayerNameKey = "playername";
// The folder of the game file last saved, loaded, imported or exported.
inline constexpr const char* kLastFolderKey = "lastdir";

// The key's text, or empty when the file has none.
std::string readTextSetting(const std::string& workDir, const char* key);
// Writes the key (an empty text writes an empty value, so the default
// holds again); false when the file could not be written or the text
// cannot stand on one line of it.
bool writeTextSetting(const std::string& workDir, const char* key, const std::string& value,
                      const FileCalls& calls = FileCalls());

// Writes a whole number under `key`; false when the file could not be
// written.
bool writeIntegerSetting(const std::string& workDir, const char* key, int value,
                         const FileCalls& calls = FileCalls());

}  // namespace shashki
