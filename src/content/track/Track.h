#pragma once

namespace content {

// The road: the templates the level spawner places ("Main/Floor", "Main/Iron", "Main/Saw",
// "Main/Orgos") and the authored pieces of "Main" beyond them: the spawner itself with its
// floor colours, the bridge over the water gap, the funnel before the first row of enemies and
// the "Spin" zone.
struct Track {
    static void RegisterTemplates();
    static void Build();
};

} // namespace content
