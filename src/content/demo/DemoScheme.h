#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/MB.h"

namespace engine {
class Text;
}

namespace content::demo {

// Lets the three control schemes of the demo be tried in turn: Tab or a tap on the top button
// switches to the next one, puts the player back at the start and says how to steer. A player
// that has run off the ground (the runner never stops) is put back at the start of its scheme
// once it has fallen fallDepth below the start.
class DemoScheme : public MB, public engine::PointerDownHandler {
public:
    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::Text> label;
    engine::Vector3 start;
    int scheme = 0;
    float fallDepth = 3;

    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEventData& event) override;

    void Select(int index);
};

} // namespace content::demo
