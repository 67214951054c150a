/*
 * Loads a JSON object from a local file into one shared state and answers lookups from it. Fetch
 * takes the path stored by SetSource, checks size, nesting and syntax in that order, and only then
 * marks the state ready. Text and Value read what the last Fetch left, so a new source has no
 * effect on them until Fetch runs again.
 */
#include "engine/platform/RemoteConfig.h"
#include "engine/core/EngineState.h"
#include "engine/platform/BoundedFile.h"

#include "engine/platform/ServiceLog.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

namespace engine {

namespace {

struct State {
    std::string source;
    bool ready = false;
    nlohmann::json values = nlohmann::json::object();
    std::set<std::string> warned; // files already reported as unusable
};

State& S() {
    return EngineState::Get<State>();
}

void WarnOnce(const std::string& path, const std::string& why) {
    // insert reports true only for a path not yet in the set, so a later failure of the same path
    // stays silent even when its reason differs.
    if (S().warned.insert(path).second)
        service_log::Warning("remote configuration '" + path + "' " + why + "; it will never be ready");
}

// Reads the whole file, or says why not ("cannot be read: it is a directory", ...).
std::string ReadSmallFile(const std::string& path, std::string& text) {
    const BoundedFile::Result r = BoundedFile::Read(path, RemoteConfig::MaxFileBytes, text);
    switch (r.status) {
    case BoundedFile::Status::Ok:
        return {};
    case BoundedFile::Status::Directory:
        return "cannot be read: it is a directory";
    case BoundedFile::Status::NotRegular:
        return "cannot be read: it is not a regular file";
    case BoundedFile::Status::TooLarge:
        break;
    default:
        return std::string("cannot be read: ") + std::strerror(r.error);
    }
    // Only TooLarge gets here. A negative size selects the wording that gives no figure.
    const std::string limit =
        BoundedFile::Megabytes(RemoteConfig::MaxFileBytes) + " a configuration may have";
    return r.size >= 0 ? "is " + BoundedFile::Megabytes(r.size) + ", far above the " + limit
                       : "is larger than the " + limit;
}

// The deepest nesting of arrays and objects in JSON text (strings skipped), in one pass.
int NestingDepth(const std::string& text) {
    // For {"a": ["]"]} the result is 2, as the bracket inside the string is skipped. The text has
    // not been parsed yet and may be malformed; the parser rejects that later.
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
    // Cleared before anything can fail, so each early return below leaves an empty object that is
    // not ready, even after an earlier success.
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
    // A string loses its JSON quotes, while 5 or true comes back as written in JSON. A key holding
    // null is present, so it gives "null" and not the fallback.
    return it->is_string() ? it->get<std::string>()
                           : it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace engine
