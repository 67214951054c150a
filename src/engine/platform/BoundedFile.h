#pragma once

#include <string>

namespace engine {

// Reads a whole file that must stay small (the prefs, a remote configuration, a recording),
// refusing a directory, anything else that is not a regular file (a FIFO, a device) and anything
// above a limit without reading it all, and says why a read failed; the callers put the reason
// into their own words. Opening never blocks: a FIFO without a writer is refused, not waited on.
class BoundedFile {
public:
    enum class Status { Ok, CannotOpen, CannotStat, Directory, NotRegular, TooLarge, ReadError };
    struct Result {
        Status status = Status::Ok;
        int error = 0;       // errno of CannotOpen, CannotStat, ReadError
        long long size = -1; // TooLarge: the size of the file; -1 when it grew while read
        bool Ok() const { return status == Status::Ok; }
    };

    static Result Read(const std::string& path, long long maxBytes, std::string& text);
    // "4.2 MB"
    static std::string Megabytes(long long bytes);
};

} // namespace engine
