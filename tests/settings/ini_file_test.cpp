/*
 * Checks the integer parser and the ini file class against real files in a temporary folder. A
 * typical test writes a file, loads it into an IniFile, reads or sets integers by section and key,
 * calls updateFile and compares the text on disk. Reads fall back to the caller's default, while a
 * failed write shows in updateFile's result. The last tests look at how the file is replaced:
 * through a link, with its permissions kept and under a new inode.
 */
#include "settings/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <optional>

#include "settings/temp_folder.h"

namespace shashki {
namespace {

// The whole text must be a number: an optional sign, then digits, with nothing before or after.
// Decimal must fit int32_t, but hexadecimal may fill all 32 bits and is taken as a bit pattern, so
// 0xFFFFFFFF gives -1 while 2147483648 is refused.
TEST(ParseInteger, AcceptsDecimalAndHexadecimalOnly) {
    struct Case {
        const char* text;
        // An empty optional means refused, which keeps bad text apart from a real 0.
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+3", 3},
        {"0x1F", 31},
        {"0X10", 16},
        {"0xff", 255},
        {"-0x10", -16},
        {"0xFFFFFFFF", -1},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"0x100000000", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"0x", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"1.5", std::nullopt},
        {"0x1G", std::nullopt},
        {" 5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseInteger(c.text), c.value) << '"' << c.text << '"';
}

class Ini : public ::testing::Test {
  protected:
    // Must stay above path, whose initialiser calls it; members are initialised in the order they
    // are declared.
    TempFolder folder;
    std::string path = folder.file("test.ini");
};

TEST_F(Ini, ReadsIntegersWithDefaults) {
    writeText(path, "[start]\nlevel=6\nAnim=0x2\nwav=on\nempty=\n[other]\nmidi=0\n");
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger("start", "level", 4), 6);
    EXPECT_EQ(ini.readInteger("start", "anim", 1), 2);  // keys match without regard to case
    // "on" does not parse as an integer, so the default comes back, as for the empty value below.
    EXPECT_EQ(ini.readInteger("start", "wav", 1), 1);
    EXPECT_EQ(ini.readInteger("start", "empty", 9), 9);
    EXPECT_EQ(ini.readInteger("start", "midi", 1), 1);  // only in another section
    EXPECT_EQ(ini.readInteger("nowhere", "level", 3), 3);
}

TEST_F(Ini, MissingFileReadsAsEmpty) {
    IniFile ini(folder.file("absent.ini"));
    EXPECT_EQ(ini.readInteger("start", "level", 4), 4);
}

// A folder where the file should be reads as an empty file (and cannot be
// written), rather than as a text of the folder's "size".
TEST_F(Ini, FolderInPlaceOfTheFileReadsAsEmpty) {
    ASSERT_TRUE(std::filesystem::create_directory(path));
    IniFile ini(path);
    EXPECT_EQ(ini.readInteger("start", "level", 4), 4);
    EXPECT_FALSE(ini.readText("start", "level").has_value());
    // The key is not in the file, so there is a real change to store; the refusal comes back from
    // updateFile.
    ini.writeInteger("start", "level", 5);
    EXPECT_FALSE(ini.updateFile());
}

// Keys already present change on their own line, so midi stays ahead of level although it is set
// later. New keys go to the end of their section in the order they were set: type, then wav, both
// before [window].
TEST_F(Ini, WritesInPlaceAppendsNewKeysAndKeepsTheRest) {
    writeText(path,
              "; options of the game\n[start]\nmidi=1\nfinal=0\nlevel=3\ncolour=green\n"
              "[window]\nx=10\n");
    IniFile ini(path);
    ini.writeInteger("start", "level", 7);
    ini.writeInteger("start", "type", 0);
    ini.writeInteger("start", "midi", 0);
    ini.writeInteger("start", "wav", 1);
    ASSERT_TRUE(ini.updateFile());
    const std::string written = readText(path);
    EXPECT_EQ(
        nonBlankLines(written),
        "; options of the game\n[start]\nmidi=0\nfinal=0\nlevel=7\ncolour=green\ntype=0\nwav=1\n"
        "[window]\nx=10\n");

    // Writing the same values again changes nothing, not even blank lines.
    IniFile again(path);
    again.writeInteger("start", "level", 7);
    ASSERT_TRUE(again.updateFile());
    EXPECT_EQ(readText(path), written);
}

TEST_F(Ini, ReplacingKeepsPermissionsLinksAndNoTemporaryFiles) {
    const std::string target = folder.file("real.ini");
    writeText(target, "[start]\nlevel=3\n");
    ::chmod(target.c_str(), 0640);
    // The ini path is only a link here. Renaming a new file over the link itself would turn it
    // into a plain file and leave real.ini at level=3.
    std::filesystem::create_symlink(target, path);

    IniFile ini(path);
    ini.writeInteger("start", "level", 5);
    ASSERT_TRUE(ini.updateFile());

    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_EQ(readText(target), "[start]\nlevel=5\n");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // The mask drops the file type bits, which st_mode holds beside the permissions.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    // The link and its target; a leftover temporary file would make three.
    EXPECT_EQ(entries, 2);
}

TEST_F(Ini, ReplacesAtomicallyInAWritableFolder) {
    writeText(path, "[start]\nlevel=3\n");
    // The inode tells replacing from rewriting: old and new file exist side by side until the
    // rename, so their numbers differ, whereas writing in place would keep the number.
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    ASSERT_TRUE(replaceFileContent(path, "[start]\nlevel=8\n"));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(readText(path), "[start]\nlevel=8\n");
    // A new file took the old one's name: the old content was never truncated.
    EXPECT_NE(before.st_ino, after.st_ino);
}

}  // namespace
}  // namespace shashki
