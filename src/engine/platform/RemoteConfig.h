#pragma once

#include <string>

namespace engine {

// The remote configuration of the analytics kit, served locally from a JSON file whose top
// level is an object. Fetching is synchronous: the configuration is ready as soon as the file
// has been read. A missing, unreadable, malformed, oversized or too deeply nested file leaves it
// never ready (one warning naming the file and why), so callers see the same thing as on a
// device without network.
class RemoteConfig {
public:
    // Far above any real configuration (a few keys): larger files are refused unread.
    static constexpr long long MaxFileBytes = 4 * 1000 * 1000;
    // Deeper nesting is refused, so writing the values back out cannot exhaust the stack.
    static constexpr int MaxDepth = 64;

    // The file to fetch from (the --remote-config option). Empty means none.
    static void SetSource(const std::string& path);
    static const std::string& Source();

    // Reads the source. Fetching again re-reads it; a file that fails to read only warns once.
    static void Fetch();

    static bool IsReady();

    // The whole configuration as JSON text; "{}" while not ready.
    static std::string Text();

    // The value under key as text (strings as they are, other JSON values in their JSON form),
    // or the fallback when not ready or the key is missing.
    static std::string Value(const std::string& key, const std::string& fallback);
};

} // namespace engine
