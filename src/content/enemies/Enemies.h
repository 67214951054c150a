#pragma once

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace content {

// The enemies of "Main" (where they stand is the level's: content/levels/LevelBuilder): the
// common kind, the armoured kind whose every kill costs a segment, and the boss, a larger enemy
// with its "Throw" zone 10 long ending 10 before it.
struct Enemies {
    struct Kind {
        bool boss = false;
        float size = 1; // the boss's: 1.45
        float mass = 2; // heavier flies shorter when thrown
        bool armoured = false;
    };
    static Kind Boss(float size = 1.45f, float mass = 2) { return {true, size, mass, false}; }

    // One enemy standing at (x, 0, z) facing the runner; its ragdoll joins physics when the
    // runner comes near.
    static engine::SceneObject* Make(float x, float z, bool boss, engine::Transform* runner);
    static engine::SceneObject* Make(float x, float z, const Kind& kind, engine::Transform* runner);
};

} // namespace content
