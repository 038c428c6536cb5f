/*
 * Checks how the game's options are read at start and written back at close, using damvar.ini in a
 * temporary folder. Most tests write a [start] body, call readSettings or close with a set of
 * options, and compare fields or the exact file text. Reading puts the default in place of a value
 * that does not parse or is outside its range. Writing touches only the keys the closing options
 * carry, and a failure must return false, give one message and leave the old file whole.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settings/temp_folder.h"

namespace shashki {
namespace {

// Each test gets its own folder, and every message meant for the player is collected in messages
// instead of being shown. The list only grows, so a test that closes several times and counts
// messages must clear it first.
class SettingsFile : public ::testing::Test {
  protected:
    TempFolder folder;
    std::string path = settingsPath(folder.path());
    std::vector<std::pair<std::string, std::string>> messages;
    SettingsMessageFn tell = [this](const std::string& text, const std::string& caption) {
        messages.emplace_back(text, caption);
    };

    // The options of a run with everything at its start value.
    static ClosingOptions defaults() { return {true, true, 1, 4, 1}; }

    // Braced options run midi, wav, anim, level, game type: {false, true, 2, 6, 0} is stored as
    // midi=0, wav=1, anim=2, level=6, type=0. Rule set and master time keep their initial values
    // unless a test sets them, and then add no key to a file that lacks them.
    bool close(const ClosingOptions& options) {
        return writeSettings(folder.path(), options, tell);
    }
};

TEST_F(SettingsFile, LivesInTheWorkingFolder) {
    EXPECT_EQ(settingsPath("/home/p/game"), "/home/p/game/damvar.ini");
}

TEST_F(SettingsFile, FirstRunReadsDefaultsAndCloseWritesFiveKeysInOrder) {
    // No file exists yet, so each value below is a default.
    StartSettings s = readSettings(folder.path());
    EXPECT_EQ(s.midi, 1);
    EXPECT_EQ(s.wav, 1);
    EXPECT_EQ(s.final, 1);
    EXPECT_EQ(s.brain, 1);
    EXPECT_EQ(s.anim, 1);
    EXPECT_EQ(s.level, 4);
    EXPECT_EQ(s.about, 1);
    EXPECT_EQ(s.type, 1);

    ASSERT_TRUE(close(defaults()));
    EXPECT_TRUE(messages.empty());
    // final, brain and about are read at start but are not among the closing options, so a new
    // file does not get them.
    EXPECT_EQ(readText(path), "[start]\nmidi=1\nwav=1\nanim=1\nlevel=4\ntype=1\n");
}

// about, final and brain have to come through a close untouched, since the closing options hold no
// value for them. level is present and changes in place; the four missing keys follow at the end.
TEST_F(SettingsFile, KeysNoMenuSetsSurviveAClose) {
    writeText(path, "[start]\nabout=0\nfinal=0\nbrain=0\nlevel=2\n");
    ASSERT_TRUE(close({false, true, 2, 6, 0}));
    EXPECT_EQ(readText(path),
              "[start]\nabout=0\nfinal=0\nbrain=0\nlevel=6\nmidi=0\nwav=1\nanim=2\ntype=0\n");
    StartSettings s = readSettings(folder.path());
    EXPECT_EQ(s.about, 0);
    EXPECT_EQ(s.final, 0);
    EXPECT_EQ(s.brain, 0);
}

// The rule set is stored only once a player has chosen the official rules:
// a file without the key stays byte for byte as before at the house rules.
TEST_F(SettingsFile, RulesKeyIsWrittenOnlyWhenChosenOrPresent) {
    struct Case {
        const char* before;
        int32_t rules;
        const char* after;
    };
    // The last row shows why a key already present is written even for 0: leaving rules=1 there
    // would bring the official rules back at the next start.
    const Case cases[] = {
        {"", 0, "midi=1\nwav=1\nanim=1\nlevel=4\ntype=1\n"},
        {"", 1, "midi=1\nwav=1\nanim=1\nlevel=4\ntype=1\nrules=1\n"},
        {"rules=1\n", 0, "rules=0\nmidi=1\nwav=1\nanim=1\nlevel=4\ntype=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        writeText(path, std::string("[start]\n") + c.before);
        ClosingOptions options = defaults();
        options.rules = c.rules;
        ASSERT_TRUE(close(options));
        EXPECT_EQ(readText(path), std::string("[start]\n") + c.after);
        // Holds for the first row too, where no key was written: a missing rules key reads as 0.
        EXPECT_EQ(readSettings(folder.path()).rules, c.rules);
    }
}

// What a file says and what the game then starts with: each case a file
// body and the values it must read as.
TEST_F(SettingsFile, ReadsWhatTheFileSays) {
    struct Case {
        const char* body;
        StartSettings expected;
    };
    // Expected values run midi, wav, final, brain, anim, level, about, type. level is accepted
    // from 1 to 8 and anim from 0 to 3. Anything outside gives the default and is not clamped, so
    // level=9 reads as 4, not 8, and anim=0x10, which is 16, reads as 1. type has no such limit: 5
    // comes through as 5.
    const Case cases[] = {
        {"level=7\nanim=3\n", {1, 1, 1, 1, 3, 7, 1, 1}},
        {"type=0\n", {1, 1, 1, 1, 1, 4, 1, 0}},
        {"type=5\n", {1, 1, 1, 1, 1, 4, 1, 5}},
        {"midi=0\nwav=0\n", {0, 0, 1, 1, 1, 4, 1, 1}},
        {"level=0x6\nmidi=0x0\nanim=0X3\n", {0, 1, 1, 1, 3, 6, 1, 1}},
        {"level=hard\nanim=\nmidi=yes\nabout=0.5\nbrain=2b\n", {1, 1, 1, 1, 1, 4, 1, 1}},
        {"level=8\nanim=0\n", {1, 1, 1, 1, 0, 8, 1, 1}},
        {"level=9\nanim=4\n", {1, 1, 1, 1, 1, 4, 1, 1}},
        {"level=0\nanim=-1\n", {1, 1, 1, 1, 1, 4, 1, 1}},
        {"level=-3\nanim=0x10\n", {1, 1, 1, 1, 1, 4, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        writeText(path, std::string("[start]\n") + c.body);
        StartSettings s = readSettings(folder.path());
        // Compared field by field so that a failure names the option. rules and master are left
        // out here and have tests of their own.
        const StartSettings& e = c.expected;
        EXPECT_EQ(s.midi, e.midi);
        EXPECT_EQ(s.wav, e.wav);
        EXPECT_EQ(s.final, e.final);
        EXPECT_EQ(s.brain, e.brain);
        EXPECT_EQ(s.anim, e.anim);
        EXPECT_EQ(s.level, e.level);
        EXPECT_EQ(s.about, e.about);
        EXPECT_EQ(s.type, e.type);
    }
}

TEST_F(SettingsFile, CloseWritesTheRunsOptionsBack) {
    struct Case {
        ClosingOptions options;
        const char* written;
    };
    const Case cases[] = {
        {{true, true, 3, 7, 1}, "midi=1\nwav=1\nanim=3\nlevel=7\ntype=1\n"},
        {{true, true, 1, 4, 0}, "midi=1\nwav=1\nanim=1\nlevel=4\ntype=0\n"},
        {{false, false, 0, 1, 1}, "midi=0\nwav=0\nanim=0\nlevel=1\ntype=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // Written afresh for each case, with all five keys present so that their order cannot
        // change. anim=2 and level=5 occur in no case, so a value left over from before would
        // show.
        writeText(path, "[start]\nmidi=1\nwav=1\nanim=2\nlevel=5\ntype=1\n");
        ASSERT_TRUE(close(c.options));
        EXPECT_EQ(readText(path), std::string("[start]\n") + c.written);
    }
}

TEST_F(SettingsFile, UnwritableFileIsReportedAndNothingIsWritten) {
    // A folder where the file should be defeats the check even for root.
    std::filesystem::create_directory(path);
    // The game type chooses the caption of the message: 1 for ordinary draughts, 0 for giveaway.
    for (int gameType : {1, 0}) {
        messages.clear();
        ClosingOptions options = defaults();
        options.gameType = gameType;
        EXPECT_FALSE(close(options));
        // Must stop the test on failure, because the next lines index the first message.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].first, "Невозможно записать файл настройки");
        EXPECT_EQ(messages[0].second, gameType == 1 ? "Шашки" : "Поддавки");
    }
    // The folder standing in the file's place must not have received anything either.
    EXPECT_TRUE(std::filesystem::is_empty(path));
}

// A disk that fails part-way: every step of writing the file in turn, with
// the errors a full or failing disk gives. The old file must survive byte for
// byte, the player must be told, and no temporary file may be left behind.
TEST_F(SettingsFile, FailedWriteKeepsTheOldFileAndTellsThePlayer) {
    // One failing step. inject overrides a single file call and leaves the others as FileCalls
    // sets them up, so the write runs normally up to that step.
    struct Fault {
        const char* name;
        std::function<void(FileCalls&)> inject;
    };
    // Fails the way a system call does, with errno set and -1 returned.
    auto failWith = [](int error) {
        errno = error;
        return -1;
    };
    const Fault faults[] = {
        {"disk full at once",
         [&](FileCalls& c) {
             c.write = [&](int, const void*, size_t) { return ssize_t(failWith(ENOSPC)); };
         }},
        {"disk full after a few bytes",
         [&](FileCalls& c) {
             // The count is shared because the write function runs after inject has returned, when
             // a plain local would be gone. Each inject call starts a new count at 0.
             auto written = std::make_shared<size_t>(0);
             c.write = [&, written](int fd, const void* data, size_t size) -> ssize_t {
                 if (*written >= 7) return failWith(ENOSPC);
                 // Accepts seven bytes in all. A first write of 40 bytes gives min(40, 7 - 0) = 7,
                 // a short write that is no error in itself; the attempt to write the rest then
                 // meets the full disk. Code that took the short write for success would put a
                 // cut-off file in place.
                 size_t n = std::min<size_t>(size, 7 - *written);
                 *written += n;
                 return ::write(fd, data, n);
             };
         }},
        {"data never reaches the disk",
         [&](FileCalls& c) { c.fsync = [&](int) { return failWith(EIO); }; }},
        {"close reports a lost write",
         [&](FileCalls& c) {
             // Really closes the descriptor before reporting the error, so the test does not leak
             // one.
             c.close = [&](int fd) {
                 ::close(fd);
                 return failWith(EIO);
             };
         }},
        {"rename refused",
         [&](FileCalls& c) {
             // The new content is complete at this point but cannot take the old name, so the
             // temporary file has to be removed.
             c.rename = [&](const char*, const char*) { return failWith(EACCES); };
         }},
    };
    const std::string before = "[start]\n; chosen by hand\nlevel=2\nabout=0\n";
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        writeText(path, before);
        messages.clear();
        FileCalls calls;
        fault.inject(calls);
        // Calls writeSettings directly because the fixture's close has no way to pass the replaced
        // calls. The options differ from the old file, so there is something to write.
        EXPECT_FALSE(writeSettings(folder.path(), {false, false, 3, 7, 0}, tell, calls));
        EXPECT_EQ(readText(path), before);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].first, "Невозможно записать файл настройки");
        EXPECT_EQ(messages[0].second, "Поддавки");
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(folder.path()))
            names.push_back(e.path().filename().string());
        // Any temporary file left beside the settings would appear as a second name.
        EXPECT_EQ(names, std::vector<std::string>{"damvar.ini"});
    }
}

TEST_F(SettingsFile, ReadOnlyFileIsLeftAlone) {
    const std::string before = "[start]\nlevel=2\n";
    writeText(path, before);
    ::chmod(path.c_str(), 0444);
    // Tries whether the read-only mode has any effect, since root may write regardless. Append
    // mode does not truncate, so the attempt leaves the content alone.
    if (FILE* f = fopen(path.c_str(), "a")) {
        fclose(f);
        GTEST_SKIP() << "running with rights that ignore read-only files";
    }
    // The folder itself is writable, and a rename needs only that, so the file's own permissions
    // have to be respected explicitly for this to fail.
    EXPECT_FALSE(close(defaults()));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "Невозможно записать файл настройки");
    EXPECT_EQ(readText(path), before);
}

// New keys must land at the end of [start], not at the end of the file, where they would belong to
// [debug] and be missed at the next start.
TEST_F(SettingsFile, CloseKeepsOtherSectionsAndComments) {
    writeText(path, "[start]\n; chosen by hand\nlevel=2\n\n[debug]\ntrace=1\n");
    ASSERT_TRUE(close(defaults()));
    EXPECT_EQ(
        nonBlankLines(readText(path)),
        "[start]\n; chosen by hand\nlevel=4\nmidi=1\nwav=1\nanim=1\ntype=1\n[debug]\ntrace=1\n");
}

TEST_F(SettingsFile, MasterIsReadAsOneOfItsThreeTimes) {
    struct Case {
        const char* body;
        int32_t master;
        int32_t level;
    };
    // Only 1, 3 and 10 count as chosen times; any other value reads as 0, so 2 is not moved to a
    // neighbour. master and level are judged separately: a refused level falls back to 4 while
    // master=3 stands.
    const Case cases[] = {
        {"", 0, 4},
        {"master=1\nlevel=8\n", 1, 8},
        {"master=3\n", 3, 4},
        {"master=10\nlevel=2\n", 10, 2},
        {"master=0\n", 0, 4},
        {"master=2\n", 0, 4},
        {"master=-1\n", 0, 4},
        {"master=fast\n", 0, 4},
        // An old game's ninth level never existed: level 9 stays refused.
        {"level=9\nmaster=3\n", 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        writeText(path, std::string("[start]\n") + c.body);
        const StartSettings s = readSettings(folder.path());
        EXPECT_EQ(s.master, c.master);
        EXPECT_EQ(s.level, c.level);
    }
}

TEST_F(SettingsFile, MasterIsWrittenOnlyWhenChosenOrAlreadyThere) {
    struct Case {
        const char* before;
        int32_t master;
        const char* after;
    };
    // As with the rules key, a value of 0 adds nothing to a file without the key but overwrites
    // one already there, in its own place. Otherwise master=10 would return at the next start.
    const Case cases[] = {
        // Never chosen: the file is what it always was.
        {"", 0, "midi=1\nwav=1\nanim=1\nlevel=4\ntype=1\n"},
        {"", 3, "midi=1\nwav=1\nanim=1\nlevel=4\ntype=1\nmaster=3\n"},
        // Once there, it follows the player back to the eight levels.
        {"master=10\n", 0, "master=0\nmidi=1\nwav=1\nanim=1\nlevel=4\ntype=1\n"},
        {"master=1\n", 10, "master=10\nmidi=1\nwav=1\nanim=1\nlevel=4\ntype=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        writeText(path, std::string("[start]\n") + c.before);
        ClosingOptions options = defaults();
        options.master = c.master;
        ASSERT_TRUE(close(options));
        EXPECT_EQ(readText(path), std::string("[start]\n") + c.after);
        // A missing key and a stored 0 must read the same, so the first and third rows both give
        // 0.
        EXPECT_EQ(readSettings(folder.path()).master, c.master);
    }
}

}  // namespace
}  // namespace shashki
