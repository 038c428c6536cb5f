#pragma once
// The main window's place and size, kept in section [start] of the settings
// file only once the player has resized or maximised it, so that a file of
// a player who never did stays byte for byte as it was.

#include <optional>
#include <string>

#include "record/file_replace.h"

namespace shashki {

struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;  // the window without its frame
    int height = 0;
    bool maximized = false;
    bool operator==(const WindowGeometry&) const = default;
};

// The stored geometry; nothing when the file has no size, or one that is
// not a size.
std::optional<WindowGeometry> readWindowGeometry(const std::string& workDir);
// Whether the file holds any of the keys, which then are kept up to date.
bool hasWindowGeometry(const std::string& workDir);
// Writes the keys; false when the file could not be written.
bool writeWindowGeometry(const std::string& workDir, const WindowGeometry& geometry,
                         const FileCalls& calls = FileCalls());

}  // namespace shashki
