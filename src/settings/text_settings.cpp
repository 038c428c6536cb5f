/*
 * Each call loads the settings file afresh, and a write changes one key in memory before putting
 * the whole file back, so nothing is cached between calls.
 */
#include "settings/text_settings.h"

#include "settings/ini_file.h"
#include "settings/settings.h"

namespace shashki {

std::string readTextSetting(const std::string& workDir, const char* key) {
    IniFile ini(settingsPath(workDir));
    return ini.readText(SETTINGS_SECTION, key).value_or(std::string());
}

bool writeTextSetting(const std::string& workDir, const char* key, const std::string& value,
                      const FileCalls& calls) {
    IniFile ini(settingsPath(workDir));
    // A refused text returns before updateFile(), so the file on disk is not touched.
    if (!ini.writeText(SETTINGS_SECTION, key, value)) return false;
    return ini.updateFile(calls);
}

bool writeIntegerSetting(const std::string& workDir, const char* key, int value,
                         const FileCalls& calls) {
    IniFile ini(settingsPath(workDir));
    ini.writeInteger(SETTINGS_SECTION, key, value);
    return ini.updateFile(calls);
}

}  // namespace shashki
