#include "engine/platform/RemoteConfig.h"

#include "engine/platform/ServiceLog.h"

#include <fstream>
#include <nlohmann/json.hpp>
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
    static State s;
    return s;
}

void WarnOnce(const std::string& path, const std::string& why) {
    if (S().warned.insert(path).second)
        service_log::Warning("remote configuration '" + path + "' " + why + "; it will never be ready");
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
    std::ifstream in(s.source, std::ios::binary);
    if (!in) return WarnOnce(s.source, "cannot be read");
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return WarnOnce(s.source, "is not valid JSON");
    if (!parsed.is_object()) return WarnOnce(s.source, "is not a JSON object");
    s.values = std::move(parsed);
    s.ready = true;
}

bool RemoteConfig::IsReady() {
    return S().ready;
}

std::string RemoteConfig::Text() {
    return S().values.dump();
}

std::string RemoteConfig::Value(const std::string& key, const std::string& fallback) {
    const State& s = S();
    if (!s.ready) return fallback;
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    return it->is_string() ? it->get<std::string>() : it->dump();
}

void RemoteConfig::Reset() {
    S() = State{};
}

} // namespace engine
