// The prefs file: any bytes on disk load without a crash, every entry that reads survives the
// rewrite and a reload unchanged, and values set in the store come back bit for bit (texts that
// are not UTF-8 repaired), except under keys that are not UTF-8, which the store refuses.
#include "FuzzCheck.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using engine::Prefs;

namespace {

struct Seen {
    std::string key;
    bool has;
    int i;
    float f;
    std::string s;
};

Seen Look(const std::string& key) {
    return {key, Prefs::HasKey(key), Prefs::GetInt(key, 12345), Prefs::GetFloat(key, 0.25f),
            Prefs::GetString(key, "\x01")};
}

// Floats bit for bit, except that a NaN is kept as a NaN (not its sign or payload).
bool Same(const Seen& a, const Seen& b) {
    bool sameFloat = std::isnan(a.f) ? std::isnan(b.f) : std::memcmp(&a.f, &b.f, sizeof a.f) == 0;
    return a.has == b.has && a.i == b.i && sameFloat && a.s == b.s;
}

bool Utf8(const std::string& text) {
    using nlohmann::json;
    return json(text).dump(-1, ' ', false, json::error_handler_t::replace) ==
           json(text).dump(-1, ' ', false, json::error_handler_t::ignore);
}

std::string Repaired(const std::string& text) {
    using nlohmann::json;
    return json::parse(json(text).dump(-1, ' ', false, json::error_handler_t::replace)).get<std::string>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEchoLevel(engine::LogLevel::Exception), true);
    (void)quiet;
    const std::string dir = fuzz::ScratchDir() + "/prefs";
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    const std::string path = dir + "/prefs.json";

    FuzzedDataProvider in(data, size);
    std::string file = in.ConsumeRandomLengthString(1 << 16);
    fuzz::WriteFile(path, file.data(), file.size());

    // The keys the file may hold, as far as it is JSON at all.
    std::vector<std::string> keys = {"Level", "Best", "PlayerName"};
    nlohmann::json j = nlohmann::json::parse(file, nullptr, false);
    if (j.is_object() && j.contains("prefs") && j["prefs"].is_object())
        for (auto it = j["prefs"].begin(); it != j["prefs"].end() && keys.size() < 64; ++it)
            keys.push_back(it.key());

    Prefs::SetPath(path);
    std::vector<Seen> first;
    for (const std::string& k : keys) first.push_back(Look(k));
    FUZZ_CHECK(Prefs::Flush());
    Prefs::Reload();
    for (const Seen& s : first) FUZZ_CHECK(Same(Look(s.key), s));

    // Values set by the game, of any bits, survive a write and a reload.
    std::map<std::string, Seen> set; // the last value of each key
    while (in.remaining_bytes() > 0 && set.size() < 16) {
        std::string key = in.ConsumeRandomLengthString(32);
        switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0:
            Prefs::SetInt(key, in.ConsumeIntegral<int>());
            break;
        case 1: {
            std::uint32_t bits = in.ConsumeIntegral<std::uint32_t>();
            float f;
            std::memcpy(&f, &bits, sizeof f);
            Prefs::SetFloat(key, f);
            break;
        }
        default:
            Prefs::SetString(key, in.ConsumeRandomLengthString(256));
            break;
        }
        set[key] = Look(key);
    }
    FUZZ_CHECK(Prefs::Flush());
    Prefs::Reload();
    for (const auto& [key, s] : set) {
        Seen now = Look(s.key);
        if (!Utf8(key)) {
            // Refused when set: nothing under it, and no other key took its value.
            FUZZ_CHECK(!s.has && !now.has);
        } else if (!Utf8(s.s)) {
            // Text that is not UTF-8 is repaired on the way to JSON.
            FUZZ_CHECK(now.has && now.s == Repaired(s.s));
        } else {
            FUZZ_CHECK(Same(now, s));
        }
    }
    Prefs::SetPath("");
    return 0;
}
