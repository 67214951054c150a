#include "engine/platform/ProgressionLog.h"
#include "engine/core/EngineState.h"

#include "engine/platform/DataPaths.h"
#include "engine/platform/ServiceLog.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

struct State {
    std::string path;
    bool warned = false;
};

State& S() {
    return EngineState::Get<State>();
}

// Appends `line` to the file at `path`, first ending a line left unfinished by a short write
// (a full disk, a killed writer), so that it does not swallow this one. Returns why not, or "".
std::string AppendLine(const std::string& path, std::string line) {
    // Read access to look at the last byte; O_NONBLOCK so that a FIFO is refused, not waited on.
    int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string why;
    struct stat st {};
    char last = '\n';
    if (::fstat(fd, &st) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
    } else {
        if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n')
            line.insert(0, 1, '\n');
        // One write per line: lines of two instances never interleave.
        ssize_t n;
        do n = ::write(fd, line.data(), line.size());
        while (n < 0 && errno == EINTR);
        if (n != ssize_t(line.size())) why = n < 0 ? std::strerror(errno) : "short write";
    }
    ::close(fd);
    return why;
}

} // namespace

void ProgressionLog::SetPath(const std::string& path) {
    S().path = path;
    S().warned = false;
}

const std::string& ProgressionLog::Path() {
    return S().path;
}

void ProgressionLog::Append(const std::string& status, const std::string& name, std::optional<int> score) {
    nlohmann::ordered_json line = {{"status", status}, {"name", name}};
    if (score) line["score"] = *score;
    std::string text = line.dump();
    service_log::Info("analytics: progression " + text);

    State& s = S();
    std::string path = s.path;
    std::string why;
    if (path.empty()) {
        path = DataPaths::File(FileName);
        why = DataPaths::EnsureDir(DataPaths::DataDir());
    }
    if (why.empty()) why = AppendLine(path, text + '\n');
    if (!why.empty() && !s.warned) {
        s.warned = true;
        service_log::Warning("cannot append analytics events to '" + path + "': " + why);
    }
}

} // namespace engine
