#pragma once

#include <string>

namespace engine {

// The key-value preference store: typed values (int, float, text) by key, kept in one JSON file
// (normally "prefs.json" in the user data directory, see DataPaths).
//
// Reads see writes at once (the values live in memory). The file is brought up to date by
// Flush(), which the engine calls at the end of every frame and on quit; it writes only when
// something changed, through write-temp + fsync + rename + fsync(directory), so a crash loses
// at most the changes of the current frame and never leaves a half-written file.
// A file that cannot be read or parsed, or is far larger than any real one, is moved aside
// ("prefs.json.corrupt-<UTC time>") with a warning naming both paths, and the store starts from
// defaults. Entries that do not read are dropped with a warning naming them; the other entries
// are kept and a copy of the original is set aside the same way; so are entries of a key that
// is expected to hold another type (Expect). At the first access, temporary files left by
// writers that were killed mid-write are removed.
//
// Keys are UTF-8, as the file is JSON: a write under a key that is not valid UTF-8 is refused
// with a warning and stores nothing (it could not be told apart from its repaired spelling).
// Texts that are not valid UTF-8 are stored with the bad bytes replaced by U+FFFD.
//
// Main thread only. The file is read lazily, on the first call that needs it.
class Prefs {
public:
    static constexpr const char* FileName = "prefs.json";
    // A real file holds a dozen entries; one far above that is refused unread.
    static constexpr long long MaxFileBytes = 4 * 1000 * 1000;

    enum class Type { Int, Float, Text };

    // Typed reads: `fallback` when the key is missing or holds a value of another type.
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    // Writes replace any value of the key, whatever its type.
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key); // a value of any type

    // Says which type `key` holds. An entry of the file with another type is dropped with the
    // other unreadable entries, when the file is read or, if it already was, at once; the key
    // then reads its fallback. Kept across SetPath and Reload (it is about the game, not a file).
    static void Expect(const std::string& key, Type type);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the file if anything changed since the last successful write. Returns false when
    // the write failed (a warning says why; the changes stay pending and the next call retries).
    // Values that would make the file larger than MaxFileBytes are not written (the previous
    // file stays), since such a file would be refused when read.
    static bool Flush();
    static bool IsDirty();
    // Why the last write failed; empty once a write succeeded (or none failed).
    static std::string WriteError();

    // The file in use; by default DataPaths::File(FileName), resolved at the first access.
    static std::string Path();

    // Uses another file from now on. Pending changes are dropped, not written: call Flush()
    // first to keep them. An empty path goes back to the default.
    static void SetPath(const std::string& path);

    // Forgets the in-memory state (pending changes included); the next access reads the file
    // again. A restart, as far as the store can tell.
    static void Reload();
};

} // namespace engine
