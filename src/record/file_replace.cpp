/*
 * Replaces a file by writing a temporary one next to it and renaming that over the target.
 * replaceFileContent first follows links to the real file and settles the permissions, then
 * writes, syncs, closes and renames, stopping at the first failure. Temporary owns the descriptor
 * and the name throughout, so each early return cleans up through its destructor.
 */
#include "record/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace shashki {

FileCalls::FileCalls()
    : write([](int fd, const void* data, size_t size) { return ::write(fd, data, size); }),
      fsync([](int fd) { return ::fsync(fd); }),
      close([](int fd) { return ::close(fd); }),
      rename([](const char* from, const char* to) { return std::rename(from, to); }) {}

namespace {

// Where the content really goes: the file itself, or the end of the chain of
// links that starts at `path`. Empty when that is not possible.
std::string resolveTarget(const std::string& path) {
    struct stat st {};
    // A missing file is fine, since the rename will create it; a link that leads nowhere fails in
    // realpath below instead.
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? path : std::string();
    if (!S_ISLNK(st.st_mode)) return S_ISREG(st.st_mode) ? path : std::string();
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real) return {};
    if (::stat(real.get(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return real.get();
}

// The temporary file: removed (and closed) unless the rename took it.
class Temporary {
  public:
    Temporary(std::string name, int fd, const FileCalls& calls)
        : name_(std::move(name)), fd_(fd), calls_(calls) {}
    ~Temporary() {
        if (fd_ >= 0) ::close(fd_);
        if (!committed_) std::remove(name_.c_str());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    bool writeAll(const void* data, size_t size) {
        const char* bytes = static_cast<const char*>(data);
        size_t done = 0;
        while (done < size) {
            ssize_t n = calls_.write(fd_, bytes + done, size - done);
            // An interrupted write is retried from the same offset, and a short one continues
            // after the bytes already taken; zero counts as failure, or the loop might never end.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }
    bool syncAndClose() {
        bool ok = calls_.fsync(fd_) == 0;
        // The descriptor is gone whatever close answers.
        int fd = fd_;
        // Cleared before the call so that the destructor cannot close the same number again, even
        // if the call throws. A failed fsync still closes the file but makes the result false.
        fd_ = -1;
        return calls_.close(fd) == 0 && ok;
    }
    bool renameTo(const std::string& target) {
        committed_ = calls_.rename(name_.c_str(), target.c_str()) == 0;
        return committed_;
    }

  private:
    std::string name_;
    int fd_;
    const FileCalls& calls_;
    bool committed_ = false;
};

}  // namespace

bool replaceFileContent(const std::string& path, const void* data, size_t size,
                        const FileCalls& calls) {
    const std::string target = resolveTarget(path);
    if (target.empty()) return false;
    struct stat st {};
    mode_t mode;
    if (::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives
        // 0644.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // Same directory as the target, because rename cannot cross file systems.
    std::string name = target + ".XXXXXX";
    int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    Temporary temp(name, fd, calls);
    // mkstemp creates the file readable and writable by its owner alone.
    if (::fchmod(fd, mode) != 0) return false;
    if (!temp.writeAll(data, size)) return false;
    if (!temp.syncAndClose()) return false;
    return temp.renameTo(target);
}

}  // namespace shashki
