// The remote configuration: any file is either refused with a warning or served, and what is
// served as text reads back as the same JSON.
#include "FuzzCheck.h"

#include "engine/core/Log.h"
#include "engine/platform/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

using engine::RemoteConfig;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEchoLevel(engine::LogLevel::Exception), true);
    (void)quiet;
    const std::string path = fuzz::ScratchDir() + "/remote.json";
    fuzz::WriteFile(path, data, size);
    RemoteConfig::SetSource(path);
    RemoteConfig::Fetch();
    std::string text = RemoteConfig::Text();
    nlohmann::json served = nlohmann::json::parse(text, nullptr, false);
    FUZZ_CHECK(served.is_object());
    if (!RemoteConfig::IsReady()) {
        FUZZ_CHECK(text == "{}");
        return 0;
    }
    nlohmann::json original = nlohmann::json::parse(data, data + size, nullptr, false);
    FUZZ_CHECK(original.is_object());
    FUZZ_CHECK(served == original);
    for (auto it = original.begin(); it != original.end(); ++it) {
        std::string v = RemoteConfig::Value(it.key(), "\x01"
                                                      "fallback");
        FUZZ_CHECK(it->is_string() ? v == it->get<std::string>() : nlohmann::json::parse(v) == *it);
    }
    return 0;
}
