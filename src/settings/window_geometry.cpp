/*
 * Stores the window's geometry as five integer keys, where reading demands a usable size but the
 * presence check accepts any one key, so a file can hold geometry keys and still read as nothing.
 */
#include "settings/window_geometry.h"

#include "settings/ini_file.h"
#include "settings/settings.h"

namespace shashki {

namespace {

constexpr const char* kKeys[] = {"winx", "winy", "winw", "winh", "winmax"};

}  // namespace

std::optional<WindowGeometry> readWindowGeometry(const std::string& workDir) {
    IniFile ini(settingsPath(workDir));
    WindowGeometry g;
    g.width = ini.readInteger(SETTINGS_SECTION, "winw", 0);
    g.height = ini.readInteger(SETTINGS_SECTION, "winh", 0);
    // A missing or non-integer size has read as 0 and ends here too: winw=800 without winh gives
    // nothing. The position has no such check, so negative coordinates are returned as stored.
    if (g.width <= 0 || g.height <= 0) return std::nullopt;
    g.x = ini.readInteger(SETTINGS_SECTION, "winx", 0);
    g.y = ini.readInteger(SETTINGS_SECTION, "winy", 0);
    g.maximized = ini.readInteger(SETTINGS_SECTION, "winmax", 0) != 0;
    return g;
}

bool hasWindowGeometry(const std::string& workDir) {
    IniFile ini(settingsPath(workDir));
    // Read as text, so a key counts even when its value is empty or not a number.
    for (const char* key : kKeys)
        if (ini.readText(SETTINGS_SECTION, key)) return true;
    return false;
}

bool writeWindowGeometry(const std::string& workDir, const WindowGeometry& g,
                         const FileCalls& calls) {
    IniFile ini(settingsPath(workDir));
    ini.writeInteger(SETTINGS_SECTION, "winx", g.x);
    ini.writeInteger(SETTINGS_SECTION, "winy", g.y);
    ini.writeInteger(SETTINGS_SECTION, "winw", g.width);
    ini.writeInteger(SETTINGS_SECTION, "winh", g.height);
    ini.writeInteger(SETTINGS_SECTION, "winmax", g.maximized ? 1 : 0);
    return ini.updateFile(calls);
}

}  // namespace shashki
