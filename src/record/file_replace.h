#pragma once
// Writing a whole file all or nothing. The game keeps exactly one copy of a
// saved game and of its settings, so a failing disk must never leave that
// copy half written: the new content goes into a temporary file beside it,
// reaches the disk, and only then takes the old file's name.

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>

namespace shashki {

// The system calls the replacement makes once its temporary file is open.
// The defaults are the real ones; tests put failing ones in to play a full
// disk or an I/O error without one.
struct FileCalls {
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> close;
    std::function<int(const char* from, const char* to)> rename;
    FileCalls();
};

// Replaces the content of the file at `path` (or of the file a symbolic link
// at `path` leads to; the link stays) with `size` bytes at `data`. A new file
// gets the usual permissions, an existing one keeps its own. On any failure,
// an exception from one of `calls` included, the old file is left byte for
// byte and the temporary file is removed. A path that names something other
// than a regular file is refused.
bool replaceFileContent(const std::string& path, const void* data, size_t size,
                        const FileCalls& calls = FileCalls());

}  // namespace shashki
