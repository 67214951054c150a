#pragma once

#include "engine/app/RunHashes.h"

#include <cstdint>

namespace engine {
class Scene;
}

namespace content {

// The game's side of recording and replaying a run: what its state hash and a scene's content
// fingerprint are made of.
class ReplayHashes {
public:
    // The random stream, the clock, the level's counters (state, level, score, kills, coins,
    // lives) and the name and pose of every active object, the runner's included.
    static std::uint64_t State();
    // Every object of the scene as built: its name, active flag, local pose, its components'
    // types, depth first. Any change to what a scene is made of changes it.
    static std::uint64_t Fingerprint(engine::Scene& scene);

    static engine::RunHashes Hashes() { return {&State, &Fingerprint}; }
};

} // namespace content
