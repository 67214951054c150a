/*
 * Keeps one record for each scene load and turns the records into text, followed by the state of
 * the remote configuration and of the game. SceneLoaded appends to loads_, Lines reads it without
 * changing it, and Quit prints what Lines returns. The last two lines therefore describe the
 * moment of the call, not that of a load.
 */
#include "content/RunReport.h"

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
}

std::vector<std::string> RunReport::Lines() const {
    std::vector<std::string> lines;
    for (const Load& l : loads_)
        lines.push_back("scene \"" + l.scene + "\" loaded at frame " + std::to_string(l.frame) + " (" +
                        engine::NumberText::Fixed(l.time, 2) + " s of game time)");
    // Instance can be null, and the line then says (not read).
    std::string ab = ABTestManager::Instance ? ABTestManager::Instance->TestABVariable() : std::string("(not read)");
    lines.push_back(std::string("remote configuration ") +
                    (engine::Analytics::IsRemoteConfigReady() ? "ready" : "not ready") +
                    ", A/B test variable \"" + ab + "\"");
    static const char* states[] = {"Starting", "Playing", "Pause", "LevelCompleted", "GameOver", "Settings", "Shifting"};
    // A state outside 0 to 6 prints as ? instead of reading past the array. The names are picked
    // by number, so their order has to follow the enum.
    int state = int(GameController::State);
    lines.push_back(std::string("game state ") + (state >= 0 && state < 7 ? states[state] : "?") + ", level " +
                    std::to_string(GameController::Level) + ", " + std::to_string(engine::Time::FrameCount()) +
                    " frame(s) run");
    return lines;
}

void RunReport::Quit() {
    for (const std::string& line : Lines()) std::printf("forge-runner: %s\n", line.c_str());
}

} // namespace content
