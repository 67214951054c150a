#pragma once

namespace content {

// The finish behind the boss: ten thin ground triggers 3 long tagged "Finish", numbered and
// coloured by the finish script, walled in at the sides and the end so a long throw ends in
// segment 10; behind it a chest and a block named "Cube" beside it.
struct FinishLine {
    // The finish for a boss standing at z = bossZ.
    static void Build(float bossZ);
};

} // namespace content
