#include "settings/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>

#include "settings/ini_file.h"

namespace shashki {

namespace {

constexpr StartSettings DEFAULTS{};

// A file the player made read-only stays as it is, even though the folder
// would let a new file take its name. A missing file is no obstacle: the
// writer creates it, or fails without leaving anything behind.
bool canWrite(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) return errno == ENOENT;
    ::close(fd);
    return true;
}

// Whether the section holds the key with an integer value: no integer
// reads as both of two different fallbacks unless the key is missing.
bool hasKey(const IniFile& ini, const char* key) {
    return ini.readInteger(SETTINGS_SECTION, key, 0) == ini.readInteger(SETTINGS_SECTION, key, 1);
}

}  // namespace

std::string settingsPath(const std::string& workDir) { return workDir + "/damvar.ini"; }

int32_t levelOrDefault(int32_t level) { return level >= 1 && level <= 8 ? level : DEFAULTS.level; }

int32_t animOrDefault(int32_t anim) { return anim >= 0 && anim <= 3 ? anim : DEFAULTS.anim; }

int32_t masterOrDefault(int32_t master) {
    return master == 1 || master == 3 || master == 10 ? master : DEFAULTS.master;
}

StartSettings readSettings(const std::string& workDir) {
    IniFile ini(settingsPath(workDir));
    StartSettings s;
    s.midi = ini.readInteger(SETTINGS_SECTION, "midi", DEFAULTS.midi);
    s.wav = ini.readInteger(SETTINGS_SECTION, "wav", DEFAULTS.wav);
    s.final = ini.readInteger(SETTINGS_SECTION, "final", DEFAULTS.final);
    s.brain = ini.readInteger(SETTINGS_SECTION, "brain", DEFAULTS.brain);
    s.anim = animOrDefault(ini.readInteger(SETTINGS_SECTION, "anim", DEFAULTS.anim));
    s.level = levelOrDefault(ini.readInteger(SETTINGS_SECTION, "level", DEFAULTS.level));
    s.about = ini.readInteger(SETTINGS_SECTION, "about", DEFAULTS.about);
    s.type = ini.readInteger(SETTINGS_SECTION, "type", DEFAULTS.type);
    s.notation = ini.readInteger(SETTINGS_SECTION, "notation", DEFAULTS.notation) == 1 ? 1 : 0;
    s.rules = ini.readInteger(SETTINGS_SECTION, "rules", DEFAULTS.rules);
    s.master = masterOrDefault(ini.readInteger(SETTINGS_SECTION, "master", DEFAULTS.master));
    return s;
}

bool writeSettings(const std::string& workDir, const ClosingOptions& options,
                   const SettingsMessageFn& tell, const FileCalls& calls) {
    const std::string path = settingsPath(workDir);
    bool written = false;
    if (canWrite(path)) {
        IniFile ini(path);
        ini.writeInteger(SETTINGS_SECTION, "midi", options.music ? 1 : 0);
        ini.writeInteger(SETTINGS_SECTION, "wav", options.effects ? 1 : 0);
        ini.writeInteger(SETTINGS_SECTION, "anim", options.anim);
        ini.writeInteger(SETTINGS_SECTION, "level", options.level);
        ini.writeInteger(SETTINGS_SECTION, "type", options.gameType);
        // A key the original file never had is added only when it matters,
        // so that a file written at the defaults stays as it always was.
        if (options.rules != DEFAULTS.rules || hasKey(ini, "rules"))
            ini.writeInteger(SETTINGS_SECTION, "rules", options.rules);
        if (options.notation != DEFAULTS.notation || hasKey(ini, "notation"))
            ini.writeInteger(SETTINGS_SECTION, "notation", options.notation);
        if (options.master != DEFAULTS.master || hasKey(ini, "master"))
            ini.writeInteger(SETTINGS_SECTION, "master", options.master);
        written = ini.updateFile(calls);
    }
    if (!written && tell) tell(UNWRITABLE_SETTINGS_TEXT, settingsCaption(options.gameType));
    return written;
}

}  // namespace shashki
