/*
 * Collects a note of each scene load during the run and turns the notes into readable lines at its
 * end. SceneLoaded stores what would be gone or changed later; Lines adds the remote configuration
 * and game state as they stand when it is called, and Quit prints the result to standard output.
 */
#include "content/run/RunReport.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/NumberText.h"
#include "engine/platform/Analytics.h"
#include "game/core/ABTestManager.h"
#include "game/core/GameController.h"

#include <cstdio>

namespace content {

void RunReport::SceneLoaded(engine::Scene& scene) {
    loads_.push_back({scene.Name(), engine::Time::FrameCount(), engine::Time::Now()});
    // The manager dies with the engine, before Quit: read what it holds now.
    if (ABTestManager::Instance && !ABTestManager::Instance->TestABVariable().empty())
        abVariable_ = ABTestManager::Instance->TestABVariable();
}

std::vector<std::string> RunReport::Lines() const {
    std::vector<std::string> lines;
    // Frame 12 at time 0.2 reads "at the end of frame 12 (game time 0.20 s)"; frame 0 has no time
    // to tell.
    for (const Load& l : loads_)
        lines.push_back("scene \"" + l.scene + "\" loaded " +
                        (l.frame == 0 ? std::string("before the first frame")
                                      : "at the end of frame " + std::to_string(l.frame) + " (game time " +
                                            engine::NumberText::Fixed(l.time, 2) + " s)"));
    const std::string& ab = abVariable_;
    lines.push_back(std::string("remote configuration ") +
                    (engine::Analytics::IsRemoteConfigReady() ? "ready" : "not ready") +
                    (ab.empty() ? std::string(", A/B test variable not read yet (the start-up scene waits up "
                                              "to 2 s for the remote configuration)")
                                : ", A/B test variable \"" + ab + "\""));
    // Indexed by the state's number, so the names must keep the enum's order, and the bound 7
    // below must grow with them.
    static const char* states[] = {"Starting", "Playing",  "Pause",   "LevelCompleted",
                                   "GameOver", "Settings", "Shifting"};
    int state = int(GameController::State);
    lines.push_back(std::string("game state ") + (state >= 0 && state < 7 ? states[state] : "?") +
                    ", level " + std::to_string(GameController::Level) + ", " +
                    std::to_string(engine::Time::FrameCount()) + " frame(s) run");
    return lines;
}

void RunReport::Quit() {
    for (const std::string& line : Lines()) std::printf("forge-runner: %s\n", line.c_str());
}

} // namespace content
