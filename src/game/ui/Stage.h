#pragma once

#include "engine/core/Ref.h"
#include "game/core/MB.h"
#include "game/ui/StageState.h"

namespace engine {
class Text;
}

// One box of the level bar in stage mode.
class Stage : public MB {
public:
    engine::Ref<engine::Text> levelTxt; // may be empty
    StageState state = StageState::None;

    // A new state is stored and its animation state ("StageNone", "StageSelected", "StageDone")
    // played on the box's own animator; the state it already has changes nothing.
    void SetState(StageState newState);
};
