// The rules help as the window will find it: in the data folder, readable
// as UTF-8, with every picture it shows beside it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "locate/data_folder.h"

namespace {

namespace fs = std::filesystem;

// Well-formed UTF-8: no stray continuation bytes, no truncated or overlong
// sequences, no surrogates, nothing above U+10FFFF.
bool isUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + extra >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// The src="..." of every <img> tag, in order.
std::vector<std::string> imageSources(const std::string& html) {
    std::vector<std::string> sources;
    for (size_t at = html.find("<img"); at != std::string::npos; at = html.find("<img", at + 1)) {
        const size_t end = html.find('>', at);
        const std::string tag = html.substr(at, end - at);
        const size_t src = tag.find("src=\"");
        if (src == std::string::npos) {
            sources.push_back("");
            continue;
        }
        const size_t close = tag.find('"', src + 5);
        sources.push_back(tag.substr(src + 5, close - (src + 5)));
    }
    return sources;
}

TEST(Utf8Check, TellsGoodTextFromBad) {
    struct Case {
        std::string_view bytes;
        bool good;
    };
    const Case cases[] = {
        {"plain ASCII", true},
        {"Правила игры", true},
        {"\xE2\x80\x94 \xF0\x9F\x98\x80", true},  // a dash, an emoji
        {"\x80", false},                          // a stray continuation byte
        {"\xD0", false},                          // a sequence cut short
        {"\xC0\xAF", false},                      // an overlong '/'
        {"\xED\xA0\x80", false},                  // a surrogate
        {"\xF4\x90\x80\x80", false},              // above U+10FFFF
        {"\xCF\xF0\xE0\xE2\xE8\xEB\xE0", false},  // "Правила" in Windows-1251
    };
    for (const Case& c : cases) EXPECT_EQ(isUtf8(c.bytes), c.good) << c.bytes;
}

fs::path helpFolder() {
    return fs::path(shashki::locate::findDataFolder(shashki::locate::currentSearch())) / "help";
}

std::string rulesPage() {
    std::ifstream in(helpFolder() / "rules.html", std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    return read.str();
}

TEST(RulesHelp, IsInTheDataFolderAsUtf8WithEveryPicture) {
    const fs::path folder = helpFolder();
    const fs::path page = folder / "rules.html";
    ASSERT_TRUE(fs::is_regular_file(page)) << page;
    const std::string html = rulesPage();
    ASSERT_FALSE(html.empty());
    EXPECT_TRUE(isUtf8(html));
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);

    const std::vector<std::string> sources = imageSources(html);
    EXPECT_FALSE(sources.empty());
    std::set<std::string> shown;
    for (const std::string& source : sources) {
        ASSERT_FALSE(source.empty()) << "an <img> without src";
        EXPECT_TRUE(fs::is_regular_file(folder / source)) << source;
        shown.insert(source);
    }
    // Every diagram drawn for the help is shown by it.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".png") continue;
        EXPECT_TRUE(shown.count(entry.path().filename().string())) << entry.path();
    }
}

// The window names the sides white and red; the page gives the rules'
// own name for red once, where it introduces the sides, and then speaks
// as the window does.
TEST(RulesHelp, NamesTheSidesAsTheWindowDoes) {
    const std::string html = rulesPage();
    const std::string introduced = "чёрных (в игре они красные";
    const size_t intro = html.find(introduced);
    ASSERT_NE(intro, std::string::npos);
    for (const char* official : {"чёрн", "черн", "Чёрн", "Черн"}) {
        size_t at = html.find(official);
        while (at != std::string::npos) {
            EXPECT_EQ(at, intro) << "«" << html.substr(at, 40) << "» after the introduction";
            at = html.find(official, at + 1);
        }
    }
}

}  // namespace
