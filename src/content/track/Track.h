#pragma once

class LevelSpawner;

namespace content {

// The road: the templates the level spawner places ("Main/Floor", "Main/Iron", "Main/Saw",
// "Main/Orgos") and the authored pieces of "Main" beyond them: the spawner itself with its
// floor colours and the bridge over the water gap; the funnel before a row of enemies and the
// "Spin" zone where the level puts them.
struct Track {
    static void RegisterTemplates();
    // Returns the level spawner it made.
    static LevelSpawner& Build();
    // The funnel whose gap holds the row at z = rowZ, and the "Spin" zone at z.
    static void BuildFunnel(float rowZ);
    // Half the width of the funnel's gap, between the faces of its walls.
    static constexpr float FunnelGap = 0.95f;
    static void BuildSpinZone(float z);
};

} // namespace content
