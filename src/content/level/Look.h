#pragma once

namespace engine {
class Transform;
}

namespace content {

// The look of "Main": sky, fog, ambient light and the sun with soft shadows, and the camera
// rig (the camera controller on the rig, the main camera a child at rest at zero).
struct Look {
    static void BuildLighting();
    // The rig behind and above the followed object; the controller keeps this offset.
    static void BuildCameraRig(engine::Transform& follow);
};

} // namespace content
