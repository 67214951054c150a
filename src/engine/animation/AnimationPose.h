#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class AnimationClip;

struct TransformPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
};

// Local poses of an animator's bound targets, indexed like its target table. Buffers are sized
// once when the animator binds; sampling and blending then only overwrite them.
class AnimationPose {
public:
    void Resize(std::size_t targets) { transforms.resize(targets); }
    std::size_t Size() const { return transforms.size(); }

    // out = defaults, then every track of `clip` bound to a target (trackTargets[i] = target index
    // of track i, or -1) is overwritten by its curves at `time` seconds. Rotation axes the clip
    // leaves out keep the default's Euler angle.
    static void Sample(const AnimationClip& clip, const std::vector<int>& trackTargets, float time,
                       const AnimationPose& defaults, const std::vector<Vector3>& defaultEulers,
                       AnimationPose& out);
    // out = a blended towards b by weight w (0 = a, 1 = b): positions and scales lerp, rotations slerp.
    // out may alias a.
    static void Blend(const AnimationPose& a, const AnimationPose& b, float w, AnimationPose& out);

    std::vector<TransformPose> transforms;
};

} // namespace engine
