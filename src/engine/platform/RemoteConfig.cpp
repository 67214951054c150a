#include "engine/platform/RemoteConfig.h"

#include "engine/platform/ServiceLog.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

struct State {
    std::string source;
    bool ready = false;
    nlohmann::json values = nlohmann::json::object();
    std::set<std::string> warned; // files already reported as unusable
};

State& S() {
    static State s;
    return s;
}

void WarnOnce(const std::string& path, const std::string& why) {
    if (S().warned.insert(path).second)
        service_log::Warning("remote configuration '" + path + "' " + why + "; it will never be ready");
}

std::string Megabytes(long long bytes) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f MB", double(bytes) / 1e6);
    return buf;
}

// Reads the whole file, or says why not ("cannot be read: Is a directory", ...).
std::string ReadSmallFile(const std::string& path, std::string& text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
    struct stat st {};
    std::string why;
    if (::fstat(fd, &st) != 0) {
        why = std::string("cannot be read: ") + std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        why = "cannot be read: it is a directory";
    } else if (S_ISREG(st.st_mode) && st.st_size > RemoteConfig::MaxFileBytes) {
        why = "is " + Megabytes(st.st_size) + ", far above the " + Megabytes(RemoteConfig::MaxFileBytes) +
              " a configuration may have";
    } else {
        // Also stops a pipe or device that never ends.
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::string("cannot be read: ") + std::strerror(errno);
                break;
            }
            if (n == 0) break;
            text.append(buf, size_t(n));
            if (text.size() > size_t(RemoteConfig::MaxFileBytes)) {
                why = "is larger than the " + Megabytes(RemoteConfig::MaxFileBytes) + " a configuration may have";
                break;
            }
        }
    }
    ::close(fd);
    return why;
}

// The deepest nesting of arrays and objects in JSON text (strings skipped), in one pass.
int NestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

void RemoteConfig::SetSource(const std::string& path) {
    S().source = path;
}

const std::string& RemoteConfig::Source() {
    return S().source;
}

void RemoteConfig::Fetch() {
    State& s = S();
    s.ready = false;
    s.values = nlohmann::json::object();
    if (s.source.empty()) return;
    std::string text;
    if (std::string why = ReadSmallFile(s.source, text); !why.empty()) return WarnOnce(s.source, why);
    // Writing a value back out recurses once per level: a hostile file must not be able to
    // exhaust the stack.
    if (NestingDepth(text) > MaxDepth)
        return WarnOnce(s.source, "is nested more than " + std::to_string(MaxDepth) + " levels deep");
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return WarnOnce(s.source, "is not valid JSON");
    if (!parsed.is_object()) return WarnOnce(s.source, "is not a JSON object");
    s.values = std::move(parsed);
    s.ready = true;
}

bool RemoteConfig::IsReady() {
    return S().ready;
}

std::string RemoteConfig::Text() {
    return S().values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string RemoteConfig::Value(const std::string& key, const std::string& fallback) {
    const State& s = S();
    if (!s.ready) return fallback;
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    return it->is_string() ? it->get<std::string>()
                           : it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void RemoteConfig::Reset() {
    S() = State{};
}

} // namespace engine
