// Saving a game onto disk: all or nothing, whatever the disk does.

#include "record/save_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace shashki {
namespace {

namespace fs = std::filesystem;

// Gives every test a new directory of its own, so names() shows exactly what the saves left
// behind, stray temporary files included.
class SaveFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string, and
        // afterwards it holds the path of the new directory.
        std::string pattern = (fs::temp_directory_path() / "shashki-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const std::string& name) const { return (dir / name).string(); }
    Bytes read(const std::string& file) const {
        // A failed read comes back as empty bytes. Neither sample game is empty, so the
        // comparisons still catch it.
        return readFileLimited(file, 1 << 20).value_or(Bytes{});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            out.push_back(e.path().filename().string());
        // A directory iterator gives no fixed order, so the names are sorted before they are
        // compared.
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
    // The old game is 304 bytes and the new one 264, with different fill. A save that wrote over
    // the old file without shortening it would leave a 40-byte tail and fail the comparison.
    const Bytes oldGame = Bytes(264 + 40, 7);
    const Bytes newGame = Bytes(264, 1);
};

TEST_F(SaveFile, ReplacesTheOldGameWhole) {
    ASSERT_TRUE(writeFileAtomically(path("game.dv"), oldGame));
    ASSERT_TRUE(writeFileAtomically(path("game.dv"), newGame));
    EXPECT_EQ(read(path("game.dv")), newGame);
    EXPECT_EQ(names(), std::vector<std::string>{"game.dv"});
}

// Saving onto a symbolic link writes the game into the file it leads to,
// and the link stays a link.
TEST_F(SaveFile, SavingOntoALinkUpdatesItsTarget) {
    ASSERT_TRUE(writeFileAtomically(path("real.dv"), oldGame));
    fs::create_symlink(path("real.dv"), path("link.dv"));
    ASSERT_TRUE(writeFileAtomically(path("link.dv"), newGame));
    // A rename onto the link's own path would replace the link with a plain file, so the save has
    // to work on the path the link leads to.
    EXPECT_TRUE(fs::is_symlink(path("link.dv")));
    EXPECT_EQ(read(path("real.dv")), newGame);
    EXPECT_EQ((names()), (std::vector<std::string>{"link.dv", "real.dv"}));
}

// A disk that fails at each step in turn, or a step that throws: the old
// game stays byte for byte and no temporary file is left.
TEST_F(SaveFile, FailedOrInterruptedSaveKeepsTheOldGame) {
    // Reports failure the way the POSIX calls do: -1 as the result and the reason in errno.
    auto failWith = [](int error) {
        errno = error;
        return -1;
    };
    struct Fault {
        const char* name;
        // Replaces one call of the set and leaves the others real, so the save gets as far as the
        // step under test.
        std::function<void(FileCalls&)> inject;
        bool throws;
    };
    const Fault faults[] = {
        {"disk full",
         [&](FileCalls& c) {
             c.write = [&](int, const void*, size_t) { return ssize_t(failWith(ENOSPC)); };
         },
         false},
        {"write gives up after a part",
         [&](FileCalls& c) {
             // The counter has to outlive this function, as the write call runs after it has
             // returned. Copies of the lambda share the same count.
             auto calls = std::make_shared<int>(0);
             c.write = [&, calls](int fd, const void* data, size_t) -> ssize_t {
                 // The first call really writes 10 bytes and says so. A writer that goes on with
                 // the other 254 then meets EIO, with a partial temporary file to clear away.
                 return (*calls)++ == 0 ? ::write(fd, data, 10) : failWith(EIO);
             };
         },
         false},
        {"fsync fails", [&](FileCalls& c) { c.fsync = [&](int) { return failWith(EIO); }; }, false},
        {"close reports a lost write",
         [&](FileCalls& c) {
             // The descriptor is really closed, so none leaks, but the caller is told that the
             // data may be lost.
             c.close = [&](int fd) {
                 ::close(fd);
                 return failWith(EIO);
             };
         },
         false},
        {"rename fails",
         [&](FileCalls& c) {
             // By now the temporary file is complete, and it must still be removed.
             c.rename = [&](const char*, const char*) { return failWith(EXDEV); };
         },
         false},
        {"write throws",
         [](FileCalls& c) {
             // The exception has to reach the caller, so the temporary file must be cleared away
             // while the stack unwinds.
             c.write = [](int, const void*, size_t) -> ssize_t {
                 throw std::runtime_error("interrupted");
             };
         },
         true},
        {"fsync throws",
         [](FileCalls& c) {
             c.fsync = [](int) -> int { throw std::runtime_error("interrupted"); };
         },
         true},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // Uses the real calls, so every fault starts from a whole old game.
        ASSERT_TRUE(writeFileAtomically(path("game.dv"), oldGame));
        FileCalls calls;
        fault.inject(calls);
        if (fault.throws)
            EXPECT_THROW(writeFileAtomically(path("game.dv"), newGame, calls), std::runtime_error);
        else
            EXPECT_FALSE(writeFileAtomically(path("game.dv"), newGame, calls));
        EXPECT_EQ(read(path("game.dv")), oldGame);
        EXPECT_EQ(names(), std::vector<std::string>{"game.dv"});
    }
}

// The data reaches the disk before the new file takes the old one's name.
TEST_F(SaveFile, DataIsSyncedBeforeTheRename) {
    std::vector<std::string> order;
    FileCalls calls;
    // An untouched set to pass the calls on to. Calling through calls inside its own replacements
    // would recurse without end.
    FileCalls real;
    calls.fsync = [&](int fd) {
        order.push_back("fsync");
        return real.fsync(fd);
    };
    calls.close = [&](int fd) {
        order.push_back("close");
        return real.close(fd);
    };
    calls.rename = [&](const char* from, const char* to) {
        order.push_back("rename");
        return real.rename(from, to);
    };
    ASSERT_TRUE(writeFileAtomically(path("game.dv"), newGame, calls));
    // Were the rename to come before the fsync, a crash between them could leave the game's name
    // on a file whose data never reached the disk.
    EXPECT_EQ(order, (std::vector<std::string>{"fsync", "close", "rename"}));
}

TEST_F(SaveFile, OnlyRegularFilesAreRead) {
    ASSERT_TRUE(writeFileAtomically(path("game.dv"), newGame));
    // The limit is inclusive: 264 bytes pass with a limit of 264, while 263 refuses the file
    // instead of returning a shortened game.
    EXPECT_EQ(readFileLimited(path("game.dv"), 264), newGame);
    EXPECT_FALSE(readFileLimited(path("game.dv"), 263));  // longer than allowed
    // Opening a pipe for reading normally blocks until a writer appears. None does here, so a
    // reader that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(readFileLimited(path("pipe"), 1000));
    EXPECT_FALSE(readFileLimited(dir.string(), 1000));
    // A device that never reaches its end, so reading until end of file would not stop.
    EXPECT_FALSE(readFileLimited("/dev/zero", 1000));
    EXPECT_FALSE(readFileLimited(path("missing"), 1000));
}

}  // namespace
}  // namespace shashki
