#pragma once
// Table files: one per class, in a folder per rule set and variant
// ("official-standard/2101.egtb"). A file is a header naming what it holds,
// the class's bytes packed with LZMA2 (raw, the options in files.cpp), and
// a CRC-32 of everything before
// it. A file is used only when all of it is there and the checksum, the
// header and the unpacked size agree; anything else is refused with the
// reason, and the search goes on without that class.
//
// Layout, little-endian:
//   0  "SHEGTB2\n"
//   8  rule set (0 house, 1 official), variant (0 giveaway, 1 standard)
//  10  the mover's men, kings, the opponent's men, kings (one byte each)
//  14  two zero bytes
//  16  number of positions (64 bits)
//  24  number of packed bytes P (64 bits)
//  32  P packed bytes
//  32+P CRC-32 of bytes 0 .. 32+P-1

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "egtb/tables.h"

namespace shashki::egtb {

// "house-standard", "official-giveaway", ...
std::string folderName(const Rules& rules);
std::filesystem::path tablePath(const std::filesystem::path& dir, const Rules& rules,
                                const Material& material);

// The disk refused a table file: no room, no right to write, no folder.
class TableWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Writes the file through a temporary one renamed into place, so that an
// interrupted build leaves no partial file under the table's name. Returns
// the file's size; throws TableWriteError (or std::filesystem's own error)
// when it cannot be written, std::runtime_error when it cannot be packed.
uint64_t writeTable(const std::filesystem::path& dir, const Rules& rules, const Material& material,
                    const std::vector<uint8_t>& bytes);

struct ReadResult {
    bool ok = false;
    std::vector<uint8_t> bytes;
    std::string problem;  // why it was refused: "missing", "checksum mismatch", ...
};
ReadResult readTable(const std::filesystem::path& dir, const Rules& rules,
                     const Material& material);

struct LoadReport {
    int loaded = 0;
    // One line per class up to the pieces asked for that could not be used:
    // "2101.egtb: checksum mismatch".
    std::vector<std::string> problems;
};
// Loads every class of up to `pieces` pieces found usable in `dir` into
// `set` (whose rules name the folder).
LoadReport loadTables(const std::filesystem::path& dir, TableSet& set, int pieces);

// The folder tables live in unless one is named: $XDG_DATA_HOME/shashki/egtb,
// or ~/.local/share/shashki/egtb when XDG_DATA_HOME is unset or not absolute.
// Empty when neither variable gives a folder.
std::filesystem::path defaultFolder(const char* xdgDataHome, const char* home);

}  // namespace shashki::egtb
