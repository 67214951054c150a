/*
 * Forwards analytics calls to RemoteConfig and ProgressionLog, keeping only an initialised flag in
 * EngineState. That flag is reported but not checked here, so progression events are passed on
 * even before Initialize().
 */
#include "engine/platform/Analytics.h"
#include "engine/core/EngineState.h"

#include "engine/platform/ProgressionLog.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/ServiceLog.h"

namespace engine {

namespace {
struct State {
    bool initialized = false;
};
bool& Initialized() {
    return EngineState::Get<State>().initialized;
}
} // namespace

void Analytics::Initialize() {
    Initialized() = true;
    const std::string& source = RemoteConfig::Source();
    service_log::Info(source.empty() ? std::string("analytics: initialised, no remote configuration file")
                                     : "analytics: initialised, remote configuration from '" + source + "'");
    // Has no guard against repeated calls: each Initialize() logs the source and fetches again.
    RemoteConfig::Fetch();
}

bool Analytics::IsInitialized() {
    return Initialized();
}

bool Analytics::IsRemoteConfigReady() {
    return RemoteConfig::IsReady();
}

std::string Analytics::RemoteConfigText() {
    return RemoteConfig::Text();
}

std::string Analytics::RemoteConfigValue(const std::string& key, const std::string& fallback) {
    return RemoteConfig::Value(key, fallback);
}

void Analytics::Progression(ProgressionStatus status, const std::string& name) {
    // Passing nullopt keeps an event without a score distinct from one with a score of 0.
    ProgressionLog::Append(StatusName(status), name, std::nullopt);
}

void Analytics::Progression(ProgressionStatus status, const std::string& name, int score) {
    ProgressionLog::Append(StatusName(status), name, score);
}

const char* Analytics::StatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Complete:
        return "Complete";
    case ProgressionStatus::Fail:
        return "Fail";
    }
    // Reached only by a value cast from outside the enum; leaving out a default case lets
    // compilers warn about an unhandled status.
    return "?";
}

} // namespace engine
