#pragma once

#include "engine/core/Behaviour.h"

namespace content {

// One tap to try again: TRY AGAIN after a game over arms it (a marker that outlives the
// reload and dies with the engine), and the reloaded "Main" then starts playing on its first
// frame, through the play button's own path, without showing the start menu. A fresh launch
// and the reload after a completed level show the menu as before.
class QuickRetry : public engine::Behaviour {
public:
    static constexpr const char* kMarker = "QuickRetry.Armed";

    static void Arm();
    static bool Armed();

    void Update() override;

private:
    bool checked_ = false;
};

} // namespace content
