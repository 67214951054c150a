#pragma once

#include "engine/app/EngineModule.h"

#include <string>
#include <vector>

namespace content {

// Remembers which scenes were loaded and when, and prints it in a few lines when the engine
// quits: what a headless run did, at a glance.
class RunReport : public engine::EngineModule {
public:
    void SceneLoaded(engine::Scene& scene) override;
    void Quit() override;

    // The lines Quit prints.
    std::vector<std::string> Lines() const;

private:
    struct Load {
        std::string scene;
        unsigned long long frame;
        float time;
    };
    std::vector<Load> loads_;
    std::string abVariable_; // empty until the start-up scene has read it
};

} // namespace content
