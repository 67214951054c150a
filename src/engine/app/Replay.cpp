/*
 * Drives a run from a Recording and judges whether it stayed in step. Prepare sets up the data
 * directory, seed and screen before the start scene loads; then NextDelta, FrameBegin and FrameEnd
 * handle each frame, and Finish gives the verdict. `cursor_` moves only in FrameEnd, so the other
 * two see the same frame, while `event_` and `scene_` run through their own lists across frames. A
 * refusal makes NextDelta return false, and Finish then reports nothing else.
 */
#include "engine/app/Replay.h"

#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/ProgressionLog.h"
#include "engine/platform/RemoteConfig.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

// Padded to 16 digits, so two fingerprints in one message line up digit by digit.
std::string Hex(std::uint64_t v) {
    char buf[19];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f s", s);
    return buf;
}

// Puts `file` at `path` as it was recorded: its bytes, nothing (missing) or a folder in the
// way (unreadable), so the run meets the same thing.
std::string Place(const std::string& path, const Recording::StoredFile& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Removing a path that is not there is no error, so a fresh directory passes. A folder left by
    // an earlier Unreadable file goes too, with its contents.
    fs::remove_all(path, ec);
    if (ec) return "cannot replace " + path + ": " + ec.message();
    if (file.kind == Recording::StoredFile::Kind::Missing) return {};
    if (file.kind == Recording::StoredFile::Kind::Unreadable) {
        // Opening a folder as a file to read its bytes fails, which stands in for whatever made
        // the file unreadable.
        fs::create_directory(path, ec);
        return ec ? "cannot create " + path + ": " + ec.message() : std::string();
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), std::streamsize(file.bytes.size()));
    out.flush();
    return out ? std::string() : "cannot write " + path;
}

} // namespace

Replay::Replay(Recording recording, RunHashes hashes)
    : rec_(std::move(recording)), hashes_(std::move(hashes)) {}

// The directory is set before PrefsPath() is asked for, and the prefs are placed before
// stored_.Begin(). It runs on the world the start scene will see, so call it before that scene
// loads.
std::string Replay::Prepare(const std::string& dir) {
    if (std::string err = DataPaths::EnsureDir(dir); !err.empty()) return err;
    DataPaths::SetDataDir(dir);
    Prefs::SetPath({}); // forget a file an earlier run resolved
    Prefs::Reload();
    ProgressionLog::SetPath({});
    if (std::string err = Place(StoredResults::PrefsPath(), rec_.prefs); !err.empty()) return err;
    std::string rc;
    // A file that was given but missing still gets a path here, with nothing at it. When none was
    // given, `rc` stays empty.
    if (rec_.hasRemoteConfig) {
        rc = (std::filesystem::path(dir) / "remote-config.json").string();
        if (std::string err = Place(rc, rec_.remoteConfig); !err.empty()) return err;
    }
    RemoteConfig::SetSource(rc); // the engine is new: nothing was fetched yet
    Random::Seed(rec_.seed);
    Screen::SetSize(rec_.width, rec_.height);
    stored_.Begin();
    return {};
}

// Changes nothing in the replay, so asking twice gives the same frame; `delta` is left alone when
// the answer is false.
bool Replay::NextDelta(float& delta) const {
    if (Refused() || cursor_ >= rec_.frames.size()) return false;
    delta = rec_.frames[cursor_].delta;
    return true;
}

void Replay::FrameBegin() {
    if (cursor_ >= rec_.frames.size()) return;
    const Recording::Frame& f = rec_.frames[cursor_];
    Screen::SetSize(f.width, f.height);
    // `event_` is not reset between frames. If frame 1 has 3 events and frame 2 has 2, frame 2
    // feeds indexes 3 and 4.
    for (std::uint32_t i = 0; i < f.events && event_ < rec_.events.size(); ++i, ++event_) {
        const Recording::Event& r = rec_.events[event_];
        InputEvent e{r.kind, r.code, Vector2(r.x, r.y), {}};
        // The view points into rec_.text, so it stays valid as long as the replay's recording
        // does.
        if (r.kind == InputEvent::Kind::Text)
            e.text = std::string_view(rec_.text).substr(r.textStart, r.textSize);
        Input::Feed(e);
    }
}

void Replay::FrameEnd() {
    if (cursor_ >= rec_.frames.size()) return;
    const Recording::Frame& f = rec_.frames[cursor_];
    // Added before the check, so the reported time includes the frame that differs.
    elapsed_ += f.delta;
    if (f.check) {
        ++checks_;
        std::uint64_t now = hashes_.state ? hashes_.state() : 0;
        // The counter goes up only on a difference, and only the first one records where. With
        // cursor_ at 59 the frame is reported as 60, counting from 1.
        if (now != f.hash && mismatches_++ == 0) {
            firstMismatch_ = cursor_ + 1;
            firstMismatchTime_ = elapsed_;
        }
    }
    ++cursor_;
}

void Replay::SceneLoaded(Scene& scene) {
    // Loads are paired by order alone, and the index advances for extra or differing scenes too.
    // Only the first drift is kept, as later ones may just follow from it.
    std::size_t index = scene_++;
    if (index >= rec_.scenes.size()) {
        if (sceneDrift_.empty())
            sceneDrift_ = "scene '" + scene.Name() + "' loaded, which the recorded run did not load";
        return;
    }
    const Recording::SceneLoad& want = rec_.scenes[index];
    if (want.scene != scene.Name()) {
        if (sceneDrift_.empty())
            sceneDrift_ =
                "scene '" + scene.Name() + "' loaded where the recorded run loaded '" + want.scene + "'";
        return;
    }
    std::uint64_t now = hashes_.fingerprint ? hashes_.fingerprint(scene) : 0;
    // Once out of step a scene may be built differently for that reason alone.
    if (now != want.fingerprint && mismatches_ == 0 && sceneDrift_.empty()) {
        refusal_ = "recorded with other content of scene '" + want.scene + "' (fingerprint " +
                   Hex(want.fingerprint) + ", this build has " + Hex(now) + "): not replayed";
        // The refusal is already set, so no further delta is handed out even if there is no
        // current engine to ask.
        if (Engine* e = Engine::Current()) e->RequestQuit();
    }
}

Replay::Verdict Replay::Finish() {
    Verdict v;
    if (Refused()) return {false, refusal_};
    std::string frames = std::to_string(cursor_) + " frame(s)";
    // The recorded final hashes belong to the end of the whole run, so a replay cut short is not
    // compared with them.
    if (cursor_ < rec_.frames.size()) {
        v.inStep = mismatches_ == 0; // as far as it went
        v.line = "replay stopped after " + frames + " of " + std::to_string(rec_.frames.size());
        v.line += mismatches_ ? ": out of step since frame " + std::to_string(firstMismatch_)
                              : ", in step so far (" + std::to_string(checks_) + " state check(s))";
        return v;
    }
    bool state = (hashes_.state ? hashes_.state() : 0) == rec_.finalState;
    bool stored = stored_.Hash() == rec_.storedResults;
    v.inStep = mismatches_ == 0 && state && stored && sceneDrift_.empty();
    if (v.inStep) {
        v.line = "replay in step: " + frames + ", " + std::to_string(checks_) +
                 " state check(s), the same final state and stored results";
        return v;
    }
    // Differing checks are named ahead of a scene drift. If all 12 checks agree and only the end
    // differs, the line reads "replay out of step: 12 state check(s) agree; the final state
    // differs".
    v.line = "replay out of step: ";
    if (mismatches_)
        v.line += std::to_string(mismatches_) + " of " + std::to_string(checks_) +
                  " state check(s) differ, the first at frame " + std::to_string(firstMismatch_) + " (" +
                  Seconds(firstMismatchTime_) + ")";
    else if (!sceneDrift_.empty())
        v.line += sceneDrift_;
    else
        v.line += std::to_string(checks_) + " state check(s) agree";
    if (!state) v.line += "; the final state differs";
    if (!stored) v.line += "; the stored results differ";
    return v;
}

} // namespace engine
