#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/MB.h"

// The start-up scene's loading text: its alpha pulses with game time (up in one second, down in
// the next) while its colour stays.
class LoadingScreen : public MB {
public:
    engine::Ref<engine::Text> loadingText;

    // loadingText = the first active text on this object or below it.
    void Awake() override;
    void Update() override;
};
