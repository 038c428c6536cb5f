#pragma once
// The board aids and the player's colour, kept in the settings file beside
// the original keys. Each is a key of section [start]; a key is written
// only when the file already has it or its value is not the default, so a
// file of a player who never touched them stays byte for byte as it was.

#include <cstdint>
#include <string>

#include "record/file_replace.h"
#include "settings/settings.h"

namespace shashki {

// The most threads the settings may give the Master.
constexpr int32_t kMaxMasterThreads = 64;
// The last of the time controls «Часы» offers; any other number reads as
// no clock.
constexpr int32_t kMaxClockChoice = 3;

struct ViewOptions {
    int32_t lastmove = 0;       // mark the last move
    int32_t hints = 0;          // mark must-capture pieces and landing squares
    int32_t coords = 0;         // files and ranks around the board
    int32_t status = 0;         // the status line under the board
    int32_t color = 0;          // 0: the human plays ivory, 1: red
    int32_t flip = 0;           // the board turned (two players: for the side to move)
    int32_t confirm = 1;        // ask before a game in progress is dropped
    int32_t analysisLines = 3;  // the analysis board's best lines, 1..5
    int32_t captureEnd = 0;     // a multiple capture entered by its last square
    int32_t threads = 0;        // the Master's search threads, 0: every core
    int32_t instantJumps = 0;   // jumps through the history shown at once
    int32_t fullRecord = 0;     // the record marks the move, names tags and result, grows
    int32_t clock = 0;          // the time control, an item of «Часы» 0..3; 0: no clock
    int32_t offerSave = 0;      // leaving with a game in progress offers to save it
    int32_t protocol = 0;       // the game record shown beside the board (F4)
    int32_t resume = 0;         // an unfinished game kept at closing, offered at the next start
    bool operator==(const ViewOptions&) const = default;
};

// Every key of the file at settingsPath(workDir); missing or unreadable
// keys give their defaults, any non-zero value reads as 1 (the analysis
// lines: a number from 1 to 5, nearer bounds for others).
ViewOptions readViewOptions(const std::string& workDir);

// Writes the keys as described above; false when the file could not be
// written. Nothing to write (every key at its default and absent) is no
// failure.
bool writeViewOptions(const std::string& workDir, const ViewOptions& options,
                      const FileCalls& calls = FileCalls());

// What closing the window writes: the settings (writeSettings, which tells
// the player when they cannot be written), then the view options. A
// failure of the second is told to the player in the same words, so that
// neither is lost without a word. False when either failed.
bool writeClosingFiles(const std::string& workDir, const ClosingOptions& options,
                       const ViewOptions& view, const SettingsMessageFn& tell,
                       const FileCalls& calls = FileCalls());

}  // namespace shashki
