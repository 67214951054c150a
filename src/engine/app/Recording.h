#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Everything a run needs to be played again, frame for frame, and the checks that tell whether a
// replay stayed in step. Kept in memory while recording; Encode/Decode give the file form:
//
//   "FRRUN\r\n\x1a" | format version (u32) | total length (u64) | body | FNV-1a 64 of all before
//
// The body holds the header fields, then one record per frame (its real delta and screen size
// only when they changed, its input events, and a state hash once a second), the fingerprints of
// the scenes loaded and the final hashes, as variable-length integers. An idle frame takes one
// byte. The checks on reading, in order: magic, format version, length (truncated), checksum
// (corrupt); then the program version and the build (Mismatch()).
class Recording {
public:
    static constexpr std::uint32_t kFormatVersion = 1;
    // A pilot run takes about 8 bytes a frame, an hour of play under 2 MB: a file above this is
    // refused unread rather than read whole into memory.
    static constexpr long long MaxFileBytes = 64ll * 1000 * 1000;

    // A stored file as it was when the run started: missing, unreadable (too large, a folder),
    // or these bytes.
    struct StoredFile {
        enum class Kind : std::uint8_t { Missing, Unreadable, Bytes } kind = Kind::Missing;
        std::string bytes;
    };

    struct Frame {
        float delta = 0; // real seconds handed to Engine::Frame
        int width = 0;   // screen size during the frame
        int height = 0;
        std::uint32_t events = 0; // input events of this frame, in order, from the shared list
        bool check = false;       // a state hash was taken at the end of this frame
        std::uint64_t hash = 0;
    };

    struct Event {
        InputEvent::Kind kind = InputEvent::Kind::PointerMove;
        int code = 0;
        float x = 0, y = 0;
        std::uint32_t textStart = 0, textSize = 0; // in `text`
    };

    struct SceneLoad {
        std::uint64_t frame = 0; // frames begun before the load finished
        std::string scene;
        std::uint64_t fingerprint = 0;
    };

    // --- header ---
    std::string programVersion;
    std::uint64_t build = 0;
    std::uint32_t seed = 0;
    int width = 0, height = 0; // screen size at the start
    std::string startScene;
    StoredFile remoteConfig;      // the --remote-config file; Missing also when none was given
    bool hasRemoteConfig = false; // a --remote-config was given
    StoredFile prefs;             // the prefs file at the start

    // --- the run ---
    std::vector<Frame> frames;
    std::vector<Event> events;
    std::string text; // the text of Text events, back to back
    std::vector<SceneLoad> scenes;

    // --- the end ---
    std::uint64_t finalState = 0;
    std::uint64_t storedResults = 0; // prefs and progression written during the run

    // This program's version and build, which a recording must match to be replayed.
    static const char* ProgramVersion();
    static std::uint64_t ThisBuild();

    std::string Encode() const;
    // Null with one line in `error` (truncated, corrupt, not a recording, another format).
    static std::optional<Recording> Decode(const std::string& bytes, std::string* error);

    // Why this program must not replay the recording (another version or build), or empty.
    std::string Mismatch() const;

    // Writes through a temporary file renamed into place. False with the reason in `error`.
    bool Save(const std::string& path, std::string* error) const;
    // Why a recording must not or could not be saved at `path`, checked before the run so that
    // it is not lost at the end: something there that is not a regular file (a folder, a
    // device), a file of the data directory the run writes (`dataDir`, empty for the one set in
    // DataPaths), one of the run's `inputs` (the remote configuration), or no way to write beside
    // it. Empty when it can.
    static std::string CheckWritable(const std::string& path, const std::string& dataDir = {},
                                     const std::vector<std::string>& inputs = {});
    // Reads and decodes; null with one line in `error` (also for a file that cannot be read, is
    // not a regular file or is above MaxFileBytes).
    static std::optional<Recording> Load(const std::string& path, std::string* error);

    static std::uint64_t Fnv1a(const void* data, std::size_t size,
                               std::uint64_t hash = 14695981039346656037ull);
    // What a stored file holds now (capped: anything larger than `maxBytes` is Unreadable).
    static StoredFile ReadStored(const std::string& path, long long maxBytes);
};

} // namespace engine
