#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Scene;

// How a recorder and a replay tell two runs apart. The game supplies both, so they can read
// game state the engine knows nothing of.
struct RunHashes {
    // The state of the run now (taken once a second of real time and at the end).
    std::function<std::uint64_t()> state;
    // The content of a scene just loaded: a replay of a run recorded with other content is
    // refused instead of drifting out of step.
    std::function<std::uint64_t(Scene&)> fingerprint;
};

} // namespace engine
