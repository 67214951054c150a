#pragma once

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace content {

// The enemies of "Main": two in single file in the funnel (row 1 always costs a kill pair),
// two rows of two (the player's choice), a crowd of eight after the "Spin" zone and the boss,
// a larger enemy with its "Throw" zone 10 long ending 10 before it.
struct Enemies {
    // Builds them asleep, with the waker that brings them in as `runner` comes near.
    static void Build(engine::Transform& runner);
    // One enemy standing at (x, 0, z) facing the runner; its ragdoll joins physics when the
    // runner comes near.
    static engine::SceneObject* Make(float x, float z, bool boss, engine::Transform* runner);
};

} // namespace content
