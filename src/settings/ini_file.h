#pragma once
// An INI file with the semantics the game's settings rely on: integers read
// with a default, values replaced where they stand, new keys appended in the
// order they are written, everything else in the file left as it was.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "record/file_replace.h"

namespace shashki {

// "42", "-7", "0x1F" (hexadecimal); nothing else, and nothing outside 32 bits.
std::optional<int32_t> parseInteger(const std::string& text);

class IniFile {
  public:
    // Reads the file if there is one; a missing or unreadable file is empty.
    explicit IniFile(std::string path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // The key's value, or `fallback` when it is missing or not an integer.
    int32_t readInteger(const std::string& section, const std::string& key, int32_t fallback) const;
    // Kept in memory until updateFile().
    void writeInteger(const std::string& section, const std::string& key, int32_t value);
    // A key's text as it stands (UTF-8 bytes kept as they are); nothing
    // when the key is missing.
    std::optional<std::string> readText(const std::string& section, const std::string& key) const;
    // Kept in memory until updateFile(); false, and nothing kept, for a
    // text a line of the file cannot hold (a line break, a NUL, spaces at
    // either end, which the file would lose).
    bool writeText(const std::string& section, const std::string& key, const std::string& value);
    // Puts the whole file on disk; false when it could not be written.
    bool updateFile(const FileCalls& calls = FileCalls());

    const std::string& path() const { return filePath; }

  private:
    struct Store;
    std::string filePath;
    std::unique_ptr<Store> store;
};

// Replaces the file's content all or nothing (see record/file_replace.h): a
// crash or a full disk leaves either the old or the new content, never a
// file cut short. A folder that takes no new file means failure.
bool replaceFileContent(const std::string& path, const std::string& content,
                        const FileCalls& calls = FileCalls());

}  // namespace shashki
