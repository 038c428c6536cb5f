// The board aids' keys in the settings file: how they read, when they are
// written, and what the player is told when the file cannot take them.

#include "settings/view_options.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settings/settings.h"
#include "settings/temp_folder.h"

namespace shashki {
namespace {

class ViewOptionsFile : public ::testing::Test {
  protected:
    TempFolder folder;
    std::string path = settingsPath(folder.path());
    std::vector<std::pair<std::string, std::string>> messages;
    SettingsMessageFn tell = [this](const std::string& text, const std::string& caption) {
        messages.emplace_back(text, caption);
    };
};

// Any whole number but 0 turns an aid on; what is not a number keeps the
// default, which is off for every key but confirm.
TEST_F(ViewOptionsFile, AnyNonZeroValueReadsAsOn) {
    struct Case {
        const char* text;
        ViewOptions expected;
    };
    ViewOptions lastmoveOn;
    lastmoveOn.lastmove = 1;
    ViewOptions confirmOff;
    confirmOff.confirm = 0;
    ViewOptions allOn{1, 1, 1, 1, 1, 1, 1};
    ViewOptions oneLine, fiveLines, captureEnd, twoThreads, mostThreads, instantJumps, fullRecord,
        perMoveClock, offerSave, resume, protocol;
    protocol.protocol = 1;
    resume.resume = 1;
    perMoveClock.clock = kMaxClockChoice;
    offerSave.offerSave = 1;
    captureEnd.captureEnd = 1;
    instantJumps.instantJumps = 1;
    fullRecord.fullRecord = 1;
    twoThreads.threads = 2;
    mostThreads.threads = kMaxMasterThreads;
    oneLine.analysisLines = 1;
    fiveLines.analysisLines = 5;
    const Case cases[] = {
        {"", ViewOptions{}},
        {"[start]\nlastmove=1\n", lastmoveOn},
        {"[start]\nlastmove=2\n", lastmoveOn},
        {"[start]\nlastmove=-1\n", lastmoveOn},
        {"[start]\nlastmove=0\n", ViewOptions{}},
        {"[start]\nlastmove=on\n", ViewOptions{}},
        {"[start]\nconfirm=0\n", confirmOff},
        {"[start]\nconfirm=7\n", ViewOptions{}},
        // The analysis lines are a count, held to 1..5.
        {"[start]\nanalysislines=1\n", oneLine},
        {"[start]\nanalysislines=0\n", oneLine},
        {"[start]\nanalysislines=9\n", fiveLines},
        {"[start]\nanalysislines=many\n", ViewOptions{}},
        {"[start]\ncaptureend=2\n", captureEnd},
        {"[start]\ninstantjumps=1\n", instantJumps},
        {"[start]\nfullrecord=-1\n", fullRecord},
        {"[start]\nfullrecord=yes\n", ViewOptions{}},
        // The Master's threads are a count too: 0 (every core) .. the most.
        {"[start]\nthreads=2\n", twoThreads},
        {"[start]\nthreads=1000\n", mostThreads},
        {"[start]\nthreads=-3\n", ViewOptions{}},
        // The clock is one of the time controls offered; any other, none.
        {"[start]\nclock=3\n", perMoveClock},
        {"[start]\nclock=4\n", ViewOptions{}},
        {"[start]\noffersave=2\n", offerSave},
        {"[start]\noffersave=no\n", ViewOptions{}},
        {"[start]\nresume=1\n", resume},
        {"[start]\nprotocol=1\n", protocol},
        {"[start]\nclock=-1\n", ViewOptions{}},
        {"[start]\nlastmove=3\nhints=9\ncoords=2\nstatus=-5\ncolor=2\nflip=100\nconfirm=4\n",
         allOn},
    };
    for (const Case& c : cases) {
        writeText(path, c.text);
        EXPECT_EQ(readViewOptions(folder.path()), c.expected) << c.text;
    }
}

// A player who never touched the aids has nothing to write: that is no
// failure, and the file is not touched, even where it could not be written.
TEST_F(ViewOptionsFile, NothingToWriteSucceedsWithoutTouchingTheFile) {
    const std::string before = "[start]\nlevel=2\n";
    writeText(path, before);
    FileCalls refusing;
    refusing.rename = [](const char*, const char*) {
        errno = EACCES;
        return -1;
    };
    EXPECT_TRUE(writeViewOptions(folder.path(), ViewOptions{}, refusing));
    EXPECT_EQ(readText(path), before);
    ViewOptions changed;
    changed.coords = 1;
    EXPECT_FALSE(writeViewOptions(folder.path(), changed, refusing));
    EXPECT_EQ(readText(path), before);
    EXPECT_TRUE(writeViewOptions(folder.path(), changed));
    EXPECT_EQ(readViewOptions(folder.path()), changed);
}

// Closing writes the settings, then the aids; when only the second write
// fails the player is told all the same, once.
TEST_F(ViewOptionsFile, ClosingTellsTheFailureOfEitherWriteOnce) {
    ViewOptions view;
    view.lastmove = 1;
    const ClosingOptions closing{true, true, 1, 4, 1};
    struct Case {
        const char* name;
        int failingRename;  // which rename fails: 1 the settings', 2 the aids'
    };
    for (Case c : {Case{"settings", 1}, Case{"view options", 2}}) {
        SCOPED_TRACE(c.name);
        writeText(path, "[start]\nabout=0\n");
        messages.clear();
        FileCalls calls;
        auto renames = std::make_shared<int>(0);
        calls.rename = [renames, c](const char* from, const char* to) {
            if (++*renames == c.failingRename) {
                errno = EIO;
                return -1;
            }
            return std::rename(from, to);
        };
        EXPECT_FALSE(writeClosingFiles(folder.path(), closing, view, tell, calls));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].first, "Невозможно записать файл настройки");
        EXPECT_EQ(messages[0].second, "Шашки");
        EXPECT_EQ(readViewOptions(folder.path()).lastmove, 0);
    }
    messages.clear();
    EXPECT_TRUE(writeClosingFiles(folder.path(), closing, view, tell));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(readViewOptions(folder.path()), view);
}

}  // namespace
}  // namespace shashki
