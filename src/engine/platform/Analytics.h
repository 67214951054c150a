#pragma once

#include <string>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

// The analytics kit the game reports to: initialisation (which fetches the remote
// configuration), the remote configuration itself, and progression events. A local
// implementation: the configuration comes from RemoteConfig's file, events go to ProgressionLog.
class Analytics {
public:
    static void Initialize();
    static bool IsInitialized();

    static bool IsRemoteConfigReady();
    static std::string RemoteConfigText();
    static std::string RemoteConfigValue(const std::string& key, const std::string& fallback);

    // Fire and forget.
    static void Progression(ProgressionStatus status, const std::string& name);
    static void Progression(ProgressionStatus status, const std::string& name, int score);

    static const char* StatusName(ProgressionStatus status);
};

} // namespace engine
