/*
 * Checks that endgame tables survive the trip to disk and back, and that a bad file is refused.
 * The fixture solves king-only classes in memory, writes them to a fresh temporary folder and
 * keeps the set as the reference for comparison. Tests then damage, restore or copy files in that
 * folder and read them one class at a time with readTable, or all together with loadTables. The
 * choice of default folder is tested apart from this, on plain strings.
 */
#include "egtb/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "small_tables.h"

namespace shashki::egtb {
namespace {

namespace fs = std::filesystem;

class TableFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "shashki-egtb-XXXXXX").string();
        // mkdtemp fills in the X's inside the string itself, so dir_ can be taken from pattern
        // only after this call.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        set_ = std::make_unique<TableSet>(kingTables(rules_, 2));
        for (const Material& m : materialsUpTo(3))
            if (set_->has(m)) writeTable(dir_, rules_, m, *set_->bytes(m));
    }
    // Runs after a failed assertion in a test body as well, so the folder does not stay behind.
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<char> contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Truncating matters when the new bytes are fewer: no tail of the old file remains. The
    // temporary stream closes at the end of the statement, so the next read sees all the bytes.
    void replace(const fs::path& path, const std::vector<char>& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    const Rules rules_ = Rules::official();
    // Two kings of the side to move against one; the same four digits make the file name
    // 0201.egtb.
    const Material two_{0, 2, 0, 1};
    fs::path dir_;
    std::unique_ptr<TableSet> set_;
};

TEST_F(TableFiles, ReadBackAsWritten) {
    ReadResult read = readTable(dir_, rules_, two_);
    ASSERT_TRUE(read.ok) << read.problem;
    EXPECT_EQ(read.bytes, *set_->bytes(two_));
    EXPECT_TRUE(fs::exists(dir_ / "official-standard" / "0201.egtb"));
    EXPECT_FALSE(fs::exists(dir_ / "official-standard" / "0201.egtb.part"));
    // Packed well below a byte a position.
    EXPECT_LT(fs::file_size(tablePath(dir_, rules_, two_)), Indexer(two_).size() / 4);
}

// Any damage is refused, whatever part of the file it hits, and the class
// is then unknown to the search rather than wrong; the other classes load.
TEST_F(TableFiles, DamagedFilesAreRefused) {
    fs::path path = tablePath(dir_, rules_, two_);
    const std::vector<char> good = contents(path);
    struct Damage {
        const char* what;
        std::vector<char> bytes;
    };
    // Flipping one bit guarantees a different byte while the length stays right, so a size check
    // alone cannot catch these cases. It works on a copy because good is needed again at the end.
    auto flipped = [&](size_t at) {
        std::vector<char> bytes = good;
        bytes[at] ^= 0x10;
        return bytes;
    };
    const Damage damages[] = {
        {"cut in half", std::vector<char>(good.begin(), good.begin() + good.size() / 2)},
        {"last byte missing", std::vector<char>(good.begin(), good.end() - 1)},
        {"one byte too many",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         }()},
        {"empty", {}},
        {"packed data changed", flipped(40)},
        {"class in the header changed", flipped(11)},
        {"checksum changed", flipped(good.size() - 2)},
    };
    for (const Damage& damage : damages) {
        replace(path, damage.bytes);
        ReadResult read = readTable(dir_, rules_, two_);
        EXPECT_FALSE(read.ok) << damage.what;
        EXPECT_FALSE(read.problem.empty()) << damage.what;

        // A new set for each case, so a class found in it can only have come from this load.
        TableSet loaded(rules_);
        LoadReport report = loadTables(dir_, loaded, 3);
        EXPECT_FALSE(loaded.has(two_)) << damage.what;
        EXPECT_TRUE(loaded.has(Material{0, 1, 0, 2})) << damage.what;
        // The mover's pieces come first in a class. White to move with two kings against one looks
        // up the damaged 0201, while one king against two looks up 0102, whose file is intact.
        EXPECT_FALSE(loaded.probe(fenPos("W:WKa1,Kc1:BKh8"))) << damage.what;
        EXPECT_TRUE(loaded.probe(fenPos("W:WKa1:BKc1,Kh8"))) << damage.what;
        // The men's classes were never written; the damaged one is named.
        auto named =
            std::find_if(report.problems.begin(), report.problems.end(),
                         [](const std::string& p) { return p.rfind("0201.egtb: ", 0) == 0; });
        // Must stop the test here, since the next line dereferences the iterator.
        ASSERT_NE(named, report.problems.end()) << damage.what;
        // The file exists in every case, even with no bytes in it, so its problem must differ from
        // that of an absent file.
        EXPECT_NE(*named, "0201.egtb: missing") << damage.what;
    }
    // The good bytes go through the same helper, which shows that the refusals came from the
    // damage and not from the rewriting.
    replace(path, good);
    EXPECT_TRUE(readTable(dir_, rules_, two_).ok);
}

// A sound file in the wrong place (another rule set's folder) is not taken
// for that rule set's table, and a missing file is reported as missing.
TEST_F(TableFiles, WrongRulesAndMissingFiles) {
    Rules house = Rules::house();
    // copy_file does not create parent folders.
    fs::create_directories(dir_ / folderName(house));
    fs::copy_file(tablePath(dir_, rules_, two_), tablePath(dir_, house, two_));
    ReadResult other = readTable(dir_, house, two_);
    EXPECT_FALSE(other.ok);
    EXPECT_EQ(readTable(dir_, house, Material{0, 1, 0, 2}).problem, "missing");
}

TEST(TableFolder, DefaultFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute first path wins; a null, empty or relative one gives way to .local/share under
    // home. With neither, the result is an empty path.
    for (const Case& c : {Case{"/data", "/home/a", "/data/shashki/egtb"},
                          Case{nullptr, "/home/a", "/home/a/.local/share/shashki/egtb"},
                          Case{"", "/home/a", "/home/a/.local/share/shashki/egtb"},
                          Case{"relative", "/home/a", "/home/a/.local/share/shashki/egtb"},
                          Case{nullptr, nullptr, ""}})
        EXPECT_EQ(defaultFolder(c.xdg, c.home).string(), c.expected)
            << (c.xdg ? c.xdg : "unset") << ' ' << (c.home ? c.home : "unset");
}

}  // namespace
}  // namespace shashki::egtb
