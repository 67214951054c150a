/*
 * Turns clip curves into local poses and mixes two such poses. Sampling starts from the default
 * pose and lets the bound tracks overwrite the channels they have curves for, so a pose is
 * complete whatever the clip leaves out. Both functions write into a buffer the caller passes in.
 */
#include "engine/animation/AnimationPose.h"

#include "engine/animation/AnimationClip.h"

namespace engine {

void AnimationPose::Sample(const AnimationClip& clip, const std::vector<int>& trackTargets, float time,
                           const AnimationPose& defaults, const std::vector<Vector3>& defaultEulers,
                           AnimationPose& out) {
    out.transforms = defaults.transforms; // same size: copies in place
    const auto& tracks = clip.Tracks();
    for (std::size_t i = 0; i < tracks.size() && i < trackTargets.size(); ++i) {
        int target = trackTargets[i];
        // A track whose path was not found has target -1; it is skipped and the other tracks still
        // play.
        if (target < 0) continue;
        const auto& ch = tracks[i].channels;
        TransformPose& p = out.transforms[static_cast<std::size_t>(target)];
        // The fallback is the default just copied into p, so a clip with only a PositionY curve
        // changes y and leaves x and z as they were bound.
        auto channel = [&](AnimationChannel c, float fallback) {
            const auto& curve = ch[static_cast<std::size_t>(c)];
            return curve ? curve->Evaluate(time) : fallback;
        };
        p.position = {channel(AnimationChannel::PositionX, p.position.x),
                      channel(AnimationChannel::PositionY, p.position.y),
                      channel(AnimationChannel::PositionZ, p.position.z)};
        p.scale = {channel(AnimationChannel::ScaleX, p.scale.x), channel(AnimationChannel::ScaleY, p.scale.y),
                   channel(AnimationChannel::ScaleZ, p.scale.z)};
        bool rotates = ch[static_cast<std::size_t>(AnimationChannel::RotationX)] ||
                       ch[static_cast<std::size_t>(AnimationChannel::RotationY)] ||
                       ch[static_cast<std::size_t>(AnimationChannel::RotationZ)];
        // Without a rotation curve the default quaternion stays as it is, sparing it a round trip
        // through Euler angles.
        if (rotates) {
            const Vector3& e = defaultEulers[static_cast<std::size_t>(target)];
            p.rotation = Quaternion::Euler(channel(AnimationChannel::RotationX, e.x),
                                           channel(AnimationChannel::RotationY, e.y),
                                           channel(AnimationChannel::RotationZ, e.z));
        }
    }
}

void AnimationPose::Blend(const AnimationPose& a, const AnimationPose& b, float w, AnimationPose& out) {
    out.transforms.resize(a.transforms.size());
    for (std::size_t i = 0; i < a.transforms.size() && i < b.transforms.size(); ++i) {
        const TransformPose& pa = a.transforms[i];
        const TransformPose& pb = b.transforms[i];
        // The new pose is built in full before it is assigned, so pa may refer to the very element
        // being written.
        out.transforms[i] = {Vector3::Lerp(pa.position, pb.position, w),
                             Quaternion::Slerp(pa.rotation, pb.rotation, w),
                             Vector3::Lerp(pa.scale, pb.scale, w)};
    }
}

} // namespace engine
