#pragma once
// Settings that are texts (a folder the player chose), kept in section
// [start] of the settings file beside the numbers. Each is written when the
// player changes it, not at closing, and only then, so a file of a player
// who never chose one stays as it was.

#include <string>

#include "record/file_replace.h"

namespace shashki {

// The endgame tables' folder the player named in «Базы окончаний…».
inline constexpr const char* kEndgameFolderKey = "egtbdir";

// The key's text, or empty when the file has none.
std::string readTextSetting(const std::string& workDir, const char* key);
// Writes the key (an empty text writes an empty value, so the default
// holds again); false when the file could not be written or the text
// cannot stand on one line of it.
bool writeTextSetting(const std::string& workDir, const char* key, const std::string& value,
                      const FileCalls& calls = FileCalls());

}  // namespace shashki
