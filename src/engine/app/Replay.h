#pragma once

#include "engine/app/Recording.h"
#include "engine/app/RunHashes.h"
#include "engine/app/StoredResults.h"
#include "engine/core/EngineModule.h"

#include <cstdint>
#include <string>

namespace engine {

// Plays a recording back through the input path: before each frame the loop takes the
// recorded real delta (NextDelta), and at the start of the frame the recorded screen size is
// set and the frame's input is fed, so the frame's snapshot sees what the recorded one saw.
// State hashes are compared where they were taken; a scene whose content differs from the
// recorded one stops the replay (Refused()), since it could only drift out of step.
//
// Set up the world as the recording says first (seed, screen size, remote configuration,
// prefs: see Prepare), add the replay, then load Data().startScene.
class Replay : public EngineModule {
public:
    static constexpr int kOrder = -3000000; // before anything that reads input

    Replay(Recording recording, RunHashes hashes);

    // Writes the recorded prefs (or removes the file when there was none) and the remote
    // configuration into `dir`, points the data directory there, seeds the random stream and
    // sets the screen size. Returns an empty string, or why the directory could not be used.
    std::string Prepare(const std::string& dir);

    // The real delta of the next frame; false once every frame ran or the replay was refused.
    bool NextDelta(float& delta) const;

    void FrameBegin() override;
    void FrameEnd() override;
    void SceneLoaded(Scene& scene) override;

    bool Refused() const { return !refusal_.empty(); }
    const std::string& Refusal() const { return refusal_; }

    struct Verdict {
        // Every check, the final state and the stored results agree (a replay cut short by
        // --frames: every check so far).
        bool inStep = false;
        std::string line; // one line saying so, or where it went out of step
    };
    // After the last frame, before the engine quits.
    Verdict Finish();

    const Recording& Data() const { return rec_; }
    std::size_t FramesPlayed() const { return cursor_; }

private:
    Recording rec_;
    RunHashes hashes_;
    StoredResults stored_;
    std::size_t cursor_ = 0; // the frame being played
    std::size_t event_ = 0;  // its first event
    std::size_t scene_ = 0;  // next expected scene load
    int checks_ = 0;
    int mismatches_ = 0;
    std::size_t firstMismatch_ = 0;
    double elapsed_ = 0;
    double firstMismatchTime_ = 0;
    std::string sceneDrift_;
    std::string refusal_;
};

} // namespace engine
