#pragma once

class Player;

namespace content {

// What makes "Main" answer its player: the per-event feedback and the one-tap retry, set up
// once the rest of the scene stands.
struct Feel {
    static void Build(Player& player);
};

} // namespace content
