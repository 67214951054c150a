#pragma once

class HWP;
class HWPManager;
class Player;
namespace engine {
class SceneObject;
}

namespace content {

// The screen markers of "Main": the manager, measuring from the player, and the player's own
// marker (a disc icon and an arrow that points down unrotated, both drawn in code).
struct Markers {
    static HWPManager* Build(Player& player);
    // A character's marker on its object (the player's, or a bot template's).
    static HWP* Mark(engine::SceneObject& character);
};

} // namespace content
