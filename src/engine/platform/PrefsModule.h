#pragma once

#include "engine/core/EngineModule.h"

namespace engine {

// Brings the prefs file up to date at the end of every frame and once more at quit. While
// writes keep failing (a full disk, an I/O error) it does not retry every frame: after a failure
// it waits FirstRetrySeconds of real time, doubling after each further failure up to
// MaxRetrySeconds. The write at quit is always tried.
class PrefsModule : public EngineModule {
public:
    static constexpr double FirstRetrySeconds = 1;
    static constexpr double MaxRetrySeconds = 32;

    void FrameEnd() override;
    void Quit() override;

private:
    double wait_ = 0;   // the current wait after a failure; 0 while writes succeed
    double waited_ = 0; // real seconds waited of it
};

} // namespace engine
