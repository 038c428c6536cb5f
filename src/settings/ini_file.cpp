#include "settings/ini_file.h"

#include <SimpleIni.h>

#include <cctype>
#include <filesystem>
#include <utility>

namespace shashki {

std::optional<int32_t> parseInteger(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    bool hex = text.size() > i + 1 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X');
    if (hex) i += 2;
    if (i == text.size()) return std::nullopt;
    const int base = hex ? 16 : 10;
    // Hexadecimal covers all 32 bits (0xFFFFFFFF is -1); decimal must fit.
    const int64_t limit = hex ? 0xFFFFFFFFLL : (negative ? 0x80000000LL : 0x7FFFFFFFLL);
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int digit =
            std::isdigit(c) ? c - '0' : (hex && std::isxdigit(c) ? std::tolower(c) - 'a' + 10 : -1);
        if (digit < 0) return std::nullopt;
        value = value * base + digit;
        if (value > limit) return std::nullopt;
    }
    if (hex) value = static_cast<int32_t>(static_cast<uint32_t>(value));
    return static_cast<int32_t>(negative ? -value : value);
}

struct IniFile::Store {
    CSimpleIniA ini{false, false, false};
};

IniFile::IniFile(std::string path) : filePath(std::move(path)), store(std::make_unique<Store>()) {
    store->ini.SetSpaces(false);  // "key=value", as the file has always been written
    // Only a regular file is read: a folder in its place opens for reading
    // on Linux, and its "size" would be taken for the length of the text.
    std::error_code error;
    if (!std::filesystem::is_regular_file(filePath, error) ||
        store->ini.LoadFile(filePath.c_str()) < 0)
        store->ini.Reset();
}

IniFile::~IniFile() = default;

int32_t IniFile::readInteger(const std::string& section, const std::string& key,
                             int32_t fallback) const {
    const char* text = store->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (text == nullptr) return fallback;
    return parseInteger(text).value_or(fallback);
}

void IniFile::writeInteger(const std::string& section, const std::string& key, int32_t value) {
    // SimpleIni replaces an existing key's value where it stands and gives a
    // new key the next place in its section.
    store->ini.SetValue(section.c_str(), key.c_str(), std::to_string(value).c_str());
}

std::optional<std::string> IniFile::readText(const std::string& section,
                                             const std::string& key) const {
    const char* text = store->ini.GetValue(section.c_str(), key.c_str(), nullptr);
    if (text == nullptr) return std::nullopt;
    return std::string(text);
}

bool IniFile::writeText(const std::string& section, const std::string& key,
                        const std::string& value) {
    if (value.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) return false;
    if (!value.empty() && (std::isspace(static_cast<unsigned char>(value.front())) ||
                           std::isspace(static_cast<unsigned char>(value.back()))))
        return false;
    store->ini.SetValue(section.c_str(), key.c_str(), value.c_str());
    return true;
}

bool IniFile::updateFile(const FileCalls& calls) {
    std::string content;
    if (store->ini.Save(content) < 0) return false;
    return replaceFileContent(filePath, content, calls);
}

bool replaceFileContent(const std::string& path, const std::string& content,
                        const FileCalls& calls) {
    return shashki::replaceFileContent(path, content.data(), content.size(), calls);
}

}  // namespace shashki
