#include "engine/platform/ProgressionLog.h"
#include "engine/core/EngineState.h"

#include "engine/platform/DataPaths.h"
#include "engine/platform/ServiceLog.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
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
    if (why.empty()) {
        text += '\n';
        int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            why = std::strerror(errno);
        } else {
            // One write per line: lines of two instances never interleave.
            ssize_t n;
            do n = ::write(fd, text.data(), text.size());
            while (n < 0 && errno == EINTR);
            if (n != ssize_t(text.size())) why = n < 0 ? std::strerror(errno) : "short write";
            ::close(fd);
        }
    }
    if (!why.empty() && !s.warned) {
        s.warned = true;
        service_log::Warning("cannot append analytics events to '" + path + "': " + why);
    }
}

} // namespace engine
