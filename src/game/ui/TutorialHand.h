#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/core/MB.h"

#include <vector>

namespace engine {
class Transform;
}

// Moves the hand picture around a closed smooth path through points, for ever.
class TutorialHand : public MB {
public:
    engine::Ref<engine::Transform> handTf;
    std::vector<engine::Vector3> points; // in the widget's local space
    int smooth = 10;
    float spacing = 10;
    float speed = 1;
    std::vector<engine::Vector3> lis; // the sampled path, built at start-up
    float dis = 0;                    // distance travelled

    void Start() override;
    void Update() override;
    // The point at distance d along the path (samples count as spacing apart); the origin
    // when the path is empty.
    engine::Vector3 GetPoint(float d) const;
};
