/*
 * Fills the collision matrix from a short list of layer pairs that may meet; every other pairing
 * of the listed layers is ignored.
 */
#include "content/level/Layers.h"

#include "engine/physics/Physics.h"

#include <utility>

namespace content::layers {

void SetUpLayers() {
    static constexpr int all[] = {Default, Ragdoll, Player, Iron, Sword, Enemy, Zone, Bot, Obstacle, Finish};
    static constexpr std::pair<int, int> meet[] = {
        {Player, Default}, {Player, Iron},     {Player, Obstacle}, {Player, Zone},     {Sword, Enemy},
        {Sword, Default},  {Enemy, Default},   {Enemy, Finish},    {Ragdoll, Default}, {Iron, Default},
        {Bot, Default},    {Default, Default}, {Obstacle, Default}};
    for (int a : all)
        for (int b : all) {
            bool ok = false;
            // Matches either order, so one entry covers both: {Sword, Enemy} also allows Enemy
            // with Sword.
            for (auto [x, y] : meet) ok = ok || (x == a && y == b) || (x == b && y == a);
            engine::Physics::IgnoreLayerCollision(a, b, !ok);
        }
}

} // namespace content::layers
