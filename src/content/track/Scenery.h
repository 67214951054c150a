#pragma once

namespace content {

// What lines the road: the building templates of the folder "Shop" (boxes with a box collider
// on the root, windows painted by vertex colour), the house rows along the whole track on both
// sides, and the grass the town stands on.
struct Scenery {
    static void RegisterTemplates();
    // Grass, pavements and house rows from behind the start to z = end.
    static void Build(float end = 520);
};

} // namespace content
