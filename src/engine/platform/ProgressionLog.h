#pragma once

#include <optional>
#include <string>

namespace engine {

// Where the analytics kit keeps progression events: one JSON object per line, appended to a
// file (normally "progression.jsonl" in the user data directory), each also written to the log.
// Writing is fire and forget: a file that cannot be written (or is not a regular file) warns once
// and the game goes on. A last line left unfinished by a short write is ended before the next.
class ProgressionLog {
public:
    static constexpr const char* FileName = "progression.jsonl";

    // The file events go to; empty (the default) means FileName in the user data directory.
    static void SetPath(const std::string& path);
    static const std::string& Path();

    // Appends {"status": status, "name": name[, "score": score]} as one line.
    static void Append(const std::string& status, const std::string& name, std::optional<int> score);
};

} // namespace engine
