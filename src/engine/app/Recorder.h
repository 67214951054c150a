#pragma once

#include "engine/app/Recording.h"
#include "engine/app/RunHashes.h"
#include "engine/app/StoredResults.h"
#include "engine/core/EngineModule.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputObserver.h"

#include <cstdint>
#include <string>

namespace engine {

// Records a run while it plays: every frame's real delta, screen size and input (seen at the
// feed, so SDL events, tests and the pilot all count), a state hash once a second and the
// fingerprint of every scene loaded. Add it before the start scene loads.
//
// Per frame it appends one small record (and one per input event) to vectors that grow by
// doubling: no other work, unless a second has passed.
class Recorder : public EngineModule, public InputObserver {
public:
    static constexpr int kOrder = -3000000; // before anything that feeds input

    // What the header needs besides the run: the seed the random stream was given, the screen
    // size the start scene is built at, that scene, and the --remote-config file ("" for none).
    // The prefs and remote configuration files are read now, as the run will find them.
    struct Start {
        std::uint32_t seed = 0;
        int width = 0, height = 0;
        std::string scene;
        std::string remoteConfig;
    };

    Recorder(const Start& start, RunHashes hashes);
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void OnFeed(const InputEvent& event) override;
    void OnSnapshot() override;
    void FrameEnd() override;
    void SceneLoaded(Scene& scene) override;

    // Ends the recording after the last frame (before the engine quits): the final state and the
    // stored results. Input fed after the last snapshot never reached a frame and is dropped.
    const Recording& Finish();
    const Recording& Data() const { return rec_; }

private:
    Recording rec_;
    RunHashes hashes_;
    StoredResults stored_;
    std::size_t seenEvents_ = 0; // events taken into frames so far
    double elapsed_ = 0;         // real seconds recorded
    double nextCheck_ = 1;
};

} // namespace engine
