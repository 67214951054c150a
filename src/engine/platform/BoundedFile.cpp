/*
 * Opens a file, checks its type and size on the open descriptor, then reads it in blocks up to the
 * limit. Checking the descriptor rather than the path ensures that the file examined is the one
 * read.
 */
#include "engine/platform/BoundedFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

// Appends to `text` without clearing it, and existing content counts towards the limit, so pass an
// empty string. After a failure it may hold part of the file.
BoundedFile::Result BoundedFile::Read(const std::string& path, long long maxBytes, std::string& text) {
    Result r;
    // Without O_NONBLOCK, opening a FIFO waits for a writer, possibly for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {Status::CannotOpen, errno, -1};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r = {Status::CannotStat, errno, -1};
    } else if (S_ISDIR(st.st_mode)) {
        r.status = Status::Directory;
    } else if (!S_ISREG(st.st_mode)) {
        r.status = Status::NotRegular;
    } else if (st.st_size > maxBytes) {
        r = {Status::TooLarge, 0, static_cast<long long>(st.st_size)};
    } else {
        // Counting while reading also stops a file that grows while it is read.
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                r = {Status::ReadError, errno, -1};
                break;
            }
            if (n == 0) break;
            text.append(buf, static_cast<size_t>(n));
            // Tested after each block, so with a limit of 100000 `text` can reach 131072 bytes
            // before the read stops.
            if (static_cast<long long>(text.size()) > maxBytes) {
                r = {Status::TooLarge, 0, -1};
                break;
            }
        }
    }
    ::close(fd);
    return r;
}

std::string BoundedFile::Megabytes(long long bytes) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f MB", static_cast<double>(bytes) / 1e6);
    return buf;
}

} // namespace engine
