#include "engine/platform/ProgressionLog.h"

#include "engine/platform/DataPaths.h"
#include "engine/platform/ServiceLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

struct State {
    std::string path;
    bool warned = false;
};

State& S() {
    static State s;
    return s;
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
    if (path.empty()) {
        path = DataPaths::File(FileName);
        DataPaths::EnsureDir(DataPaths::DataDir()); // a failure shows as the write failing below
    }
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << text << '\n';
    out.flush();
    if (!out && !s.warned) {
        s.warned = true;
        service_log::Warning("cannot append analytics events to '" + path + "'");
    }
}

void ProgressionLog::Reset() {
    S() = State{};
}

} // namespace engine
