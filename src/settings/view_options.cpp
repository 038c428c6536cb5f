/*
 * Reads and writes the view options through one shared table, eachKey, which hands a visitor each
 * key with its field and default. Reading brings a stored number into the range its field takes,
 * while writing passes over keys that are both absent and at their default. Closing saves the
 * ordinary settings first and these second, each from its own load of the same file, so the second
 * save keeps what the first one stored.
 */
#include "settings/view_options.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "settings/ini_file.h"
#include "settings/settings.h"

namespace shashki {

namespace {

constexpr ViewOptions DEFAULTS{};

// The keys in the order a new file gets them, with their fields.
template <typename Options, typename Visit>
void eachKey(Options& o, Visit visit) {
    visit("lastmove", o.lastmove, DEFAULTS.lastmove);
    visit("hints", o.hints, DEFAULTS.hints);
    visit("coords", o.coords, DEFAULTS.coords);
    visit("status", o.status, DEFAULTS.status);
    visit("color", o.color, DEFAULTS.color);
    visit("flip", o.flip, DEFAULTS.flip);
    visit("confirm", o.confirm, DEFAULTS.confirm);
    visit("analysislines", o.analysisLines, DEFAULTS.analysisLines);
    visit("captureend", o.captureEnd, DEFAULTS.captureEnd);
    visit("threads", o.threads, DEFAULTS.threads);
    visit("instantjumps", o.instantJumps, DEFAULTS.instantJumps);
    visit("fullrecord", o.fullRecord, DEFAULTS.fullRecord);
    visit("clock", o.clock, DEFAULTS.clock);
    visit("offersave", o.offerSave, DEFAULTS.offerSave);
    visit("resume", o.resume, DEFAULTS.resume);
    visit("protocol", o.protocol, DEFAULTS.protocol);
}

// A key the file holds as a whole number; the two probes differ, so a
// stored value is told apart from either fallback.
bool present(const IniFile& ini, const char* key) {
    // A missing key, or one whose text is no integer, returns both fallbacks and fails both tests.
    // A stored INT32_MIN fails the first but passes the second.
    return ini.readInteger(SETTINGS_SECTION, key, INT32_MIN) != INT32_MIN ||
           ini.readInteger(SETTINGS_SECTION, key, INT32_MAX) != INT32_MAX;
}

}  // namespace

ViewOptions readViewOptions(const std::string& workDir) {
    IniFile ini(settingsPath(workDir));
    ViewOptions o;
    eachKey(o, [&](const char* key, int32_t& value, int32_t fallback) {
        const int32_t stored = ini.readInteger(SETTINGS_SECTION, key, fallback);
        // Fields are told apart by address, which works because eachKey passes references into o
        // itself. Out of range, 9 analysis lines become 5, but a clock of 9 becomes 0, not 3.
        if (&value == &o.analysisLines)
            value = std::clamp(stored, 1, 5);
        else if (&value == &o.threads)
            value = std::clamp(stored, 0, kMaxMasterThreads);
        else if (&value == &o.clock)
            value = stored >= 0 && stored <= kMaxClockChoice ? stored : 0;
        else
            value = stored != 0 ? 1 : 0;
    });
    return o;
}

bool writeViewOptions(const std::string& workDir, const ViewOptions& options,
                      const FileCalls& calls) {
    IniFile ini(settingsPath(workDir));
    bool changed = false;
    eachKey(options, [&](const char* key, const int32_t& value, int32_t fallback) {
        // Without the second test, turning hints back from 1 to 0 would leave the old 1 in the
        // file.
        if (value == fallback && !present(ini, key)) return;
        ini.writeInteger(SETTINGS_SECTION, key, value);
        changed = true;
    });
    return !changed || ini.updateFile(calls);
}

bool writeClosingFiles(const std::string& workDir, const ClosingOptions& options,
                       const ViewOptions& view, const SettingsMessageFn& tell,
                       const FileCalls& calls) {
    // writeSettings has already told the player of its failure, so this returns without a second
    // message and without trying the view options.
    if (!writeSettings(workDir, options, tell, calls)) return false;
    if (writeViewOptions(workDir, view, calls)) return true;
    if (tell) tell(UNWRITABLE_SETTINGS_TEXT, settingsCaption(options.gameType));
    return false;
}

}  // namespace shashki
