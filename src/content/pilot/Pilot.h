#pragma once

#include "content/pilot/PilotSteering.h"
#include "engine/app/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class Player;

namespace content {

// Plays "Main" as a sensible player would, through the same input path as a finger: it taps the
// play button, holds the finger down and drags to steer (see PilotSteering), and taps the
// replay button after a game over. A completed level replays by itself. After `levels`
// attempts it asks the engine to quit. One summary line per attempt goes to stdout.
//
// It runs before the input module in the frame, so what it feeds is this frame's input.
class Pilot : public engine::EngineModule {
public:
    static constexpr int kOrder = -2000000; // before the input module takes its snapshot

    struct Attempt {
        bool completed = false;
        int level = 0;
        float time = 0; // seconds of play
        int iron = 0;   // pieces picked up
        int segmentsAtThrow = 0;
        int kills = 0;
        int finishSegment = 0;
        float score = 0;
        bool stuck = false; // given up: held by a wall, going nowhere (see stopWhenStuck)
        std::string Summary() const;
    };

    // How it plays: like a careful player, keeping away from every iron piece, or tapping play
    // and never steering at all.
    enum class Style { Careful, AvoidIron, NeverSteer };

    // quitWhenDone: ask the engine to quit after the last attempt (a run of a set number of
    // frames leaves that to the frame count).
    explicit Pilot(int levels, bool print = true, Style style = Style::Careful, bool quitWhenDone = true);
    ~Pilot() override;

    void FrameBegin() override;
    void SceneLoaded(engine::Scene& scene) override;
    // Says on stderr what failed, if anything did.
    void Quit() override;

    // End an attempt as failed once the runner has stood still for 4 s of play (held by a
    // wall, waiting for the countdown): the report's runs need not wait for the end.
    bool stopWhenStuck = false;

    bool Done() const { return done_; }
    // 0 when every attempt ended normally (whatever its outcome), 1 when something failed: an
    // error was logged, or a level neither completed nor failed before its countdown ran out.
    int ExitCode() const { return failed_ ? 1 : 0; }
    const std::vector<Attempt>& Attempts() const { return attempts_; }
    const std::vector<std::string>& Failures() const { return failures_; }

private:
    enum class Phase { Waiting, Tapping, Playing, Result };

    void Fail(std::string why);
    void Observe();
    void Steer();
    void Finish(bool completed);
    // Taps the centre of the named button, when it is on screen; false when it is not.
    bool Tap(const char* name);
    void Release();

    int levels_;
    bool print_;
    Style style_;
    bool quitWhenDone_;
    PilotSteering steering_;
    engine::Ref<Player> player_; // found once per load of "Main"
    int logListener_ = 0;
    Phase phase_ = Phase::Waiting;
    int frames_ = 0;       // in the current phase
    int playFrames_ = 0;   // of the current attempt
    int settleFrames_ = 0; // after the completion, waiting for the boss to rest
    static constexpr int kSettleFrames = 6 * 60;
    bool fingerDown_ = false;
    engine::Vector2 finger_;
    bool tapUp_ = false; // release the tap next frame
    Attempt current_;
    std::set<std::uint64_t> ironSeen_;
    float lastZ_ = 0;
    int stillFrames_ = 0;
    std::vector<Attempt> attempts_;
    std::vector<std::string> failures_;
    bool failed_ = false;
    bool done_ = false;
};

} // namespace content
