/*
 * Builds a Recording of a run while it happens. The constructor stores the starting conditions,
 * OnFeed collects input events, OnSnapshot assigns those collected to a new frame, and FrameEnd
 * marks some frames with a state hash. Finish closes the recording with the final hashes.
 */
#include "engine/app/Recorder.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/RemoteConfig.h"

namespace engine {

Recorder::Recorder(const Start& start, RunHashes hashes) : hashes_(std::move(hashes)) {
    rec_.programVersion = Recording::ProgramVersion();
    rec_.build = Recording::ThisBuild();
    rec_.seed = start.seed;
    rec_.width = start.width;
    rec_.height = start.height;
    rec_.startScene = start.scene;
    rec_.hasRemoteConfig = !start.remoteConfig.empty();
    if (rec_.hasRemoteConfig)
        rec_.remoteConfig = Recording::ReadStored(start.remoteConfig, RemoteConfig::MaxFileBytes);
    rec_.prefs = Recording::ReadStored(StoredResults::PrefsPath(), Prefs::MaxFileBytes);
    stored_.Begin();
    rec_.frames.reserve(60 * 60);
    // Registered last, so no event arrives before the starting conditions are stored.
    Input::SetObserver(this);
}

Recorder::~Recorder() {
    Input::SetObserver(nullptr);
}

void Recorder::OnFeed(const InputEvent& e) {
    Recording::Event r;
    r.kind = e.kind;
    r.code = e.code;
    r.x = e.position.x;
    r.y = e.position.y;
    if (e.kind == InputEvent::Kind::Text) {
        // Text events share one string and keep only their offset and length in it.
        r.textStart = std::uint32_t(rec_.text.size());
        r.textSize = std::uint32_t(e.text.size());
        rec_.text += e.text;
    }
    rec_.events.push_back(r);
}

void Recorder::OnSnapshot() {
    Recording::Frame f;
    f.delta = Time::UnscaledDeltaTime();
    f.width = Screen::Width();
    f.height = Screen::Height();
    // A frame stores just its number of events, so both lists must stay in order: with 5 seen and
    // 8 collected, this frame owns the last 3.
    f.events = std::uint32_t(rec_.events.size() - seenEvents_);
    seenEvents_ = rec_.events.size();
    rec_.frames.push_back(f);
}

void Recorder::FrameEnd() {
    if (rec_.frames.empty()) return;
    elapsed_ += rec_.frames.back().delta;
    // One check per second of elapsed time at most: a long frame that takes elapsed_ to 5.2 with
    // nextCheck_ at 3 gets a single check, and the next is due at 6.
    if (elapsed_ < nextCheck_) return;
    while (nextCheck_ <= elapsed_) nextCheck_ += 1;
    Recording::Frame& f = rec_.frames.back();
    f.check = true;
    f.hash = hashes_.state ? hashes_.state() : 0;
}

void Recorder::SceneLoaded(Scene& scene) {
    rec_.scenes.push_back(
        {Time::FrameCount(), scene.Name(), hashes_.fingerprint ? hashes_.fingerprint(scene) : 0});
}

const Recording& Recorder::Finish() {
    // Events fed after the last snapshot belong to no frame; they go, along with their text.
    rec_.events.resize(seenEvents_);
    std::size_t textEnd = 0;
    for (const auto& e : rec_.events) textEnd = std::max<std::size_t>(textEnd, e.textStart + e.textSize);
    rec_.text.resize(textEnd);
    rec_.finalState = hashes_.state ? hashes_.state() : 0;
    rec_.storedResults = stored_.Hash();
    Input::SetObserver(nullptr);
    return rec_;
}

} // namespace engine
