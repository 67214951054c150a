/*
 * These tests cover three things: the length and tracks a clip reports, the sampling of a clip
 * into a pose, and the blending of two poses. Sampling starts from a default pose plus its Euler
 * angles, so a channel without a curve can be checked against a known value. The curves are linear
 * or constant, which lets the expected numbers be worked out by hand.
 */
#include "engine/animation/AnimationPose.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Curve.h"

#include <gtest/gtest.h>

using engine::AnimationChannel;
using engine::AnimationClip;
using engine::AnimationPose;
using engine::Curve;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Two targets: 0 = "Body" at (1, 2, 3) turned 30 degrees about y, scale 2; 1 = "Body/Arm" at rest.
struct Defaults {
    AnimationPose pose;
    std::vector<Vector3> eulers;
    Defaults() {
        pose.Resize(2);
        pose.transforms[0] = {{1, 2, 3}, Quaternion::Euler(0, 30, 0), {2, 2, 2}};
        // Sample takes the default angles next to the pose: a clip that drives one Euler axis
        // needs the other two as angles, not as a quaternion.
        eulers = {pose.transforms[0].rotation.EulerAngles(), pose.transforms[1].rotation.EulerAngles()};
    }
};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared with 1 instead of the four components.
    EXPECT_NEAR(std::abs(Quaternion::Dot(a, b)), 1.0f, 1e-5f)
        << a.x << ' ' << a.y << ' ' << a.z << ' ' << a.w;
}

} // namespace

TEST(AnimationClip, LengthIsTheLastKeyUnlessGiven) {
    AnimationClip clip("swing");
    EXPECT_FLOAT_EQ(clip.Length(), 0.0f);
    clip.SetCurve("Body", AnimationChannel::PositionY, Curve::Linear(0, 0, 0.75f, 1));
    clip.SetRotation("Body/Arm", Curve::Linear(0, 0, 1.5f, 90), Curve::Constant(0, 1, 0),
                     Curve::Constant(0, 1, 0));
    // The latest last key among the curves decides: the larger of 0.75 and 1.5.
    EXPECT_FLOAT_EQ(clip.Length(), 1.5f);
    // The three rotation curves share one track, because tracks are counted per path and not per
    // channel.
    EXPECT_EQ(clip.Tracks().size(), 2u);
    EXPECT_EQ(clip.FindTrack("Body/Arm"), 1);
    clip.SetLength(2.0f);
    EXPECT_FLOAT_EQ(clip.Length(), 2.0f);
}

TEST(AnimationPose, SamplingOverwritesAnimatedChannelsAndKeepsDefaultsElsewhere) {
    Defaults d;
    AnimationClip clip("wave");
    clip.SetCurve("Body", AnimationChannel::PositionY, Curve::Linear(0, 0, 1, 10));
    clip.SetCurve("Body", AnimationChannel::RotationX, Curve::Linear(0, 0, 1, 90)); // y stays 30
    clip.SetScale("Body/Arm", Curve::Constant(0, 1, 3), Curve::Constant(0, 1, 3), Curve::Constant(0, 1, 3));
    clip.SetCurve("Gone", AnimationChannel::PositionX, Curve::Constant(0, 1, 5));
    std::vector<int> targets = {0, 1, -1}; // the last track's path did not resolve

    AnimationPose out;
    out.Resize(2);
    AnimationPose::Sample(clip, targets, 0.5f, d.pose, d.eulers, out);
    // y is the curve at half time, 10 * 0.5 = 5, while x and z come from the defaults.
    ExpectNear(out.transforms[0].position, {1, 5, 3});
    ExpectSameRotation(out.transforms[0].rotation, Quaternion::Euler(45, 30, 0));
    ExpectNear(out.transforms[0].scale, {2, 2, 2});
    ExpectNear(out.transforms[1].position, {0, 0, 0});
    ExpectNear(out.transforms[1].scale, {3, 3, 3});
    ExpectSameRotation(out.transforms[1].rotation, Quaternion::Identity());
}

TEST(AnimationPose, BlendLerpsPositionsAndScalesAndSlerpsRotations) {
    AnimationPose a, b;
    a.Resize(1);
    b.Resize(1);
    a.transforms[0] = {{0, 0, 0}, Quaternion::Euler(0, 0, 0), {1, 1, 1}};
    b.transforms[0] = {{4, 0, -2}, Quaternion::Euler(0, 90, 0), {3, 1, 1}};
    struct Case {
        float w;
        Vector3 position;
        float yaw;
        float scaleX;
    };
    // At weight 0.25, x is 4 * 0.25 = 1, yaw is 90 * 0.25 = 22.5 and scale x is 1 + 2 * 0.25 =
    // 1.5. Weights 0 and 1 must give back a and b.
    for (const Case& k :
         {Case{0, {0, 0, 0}, 0, 1}, Case{0.25f, {1, 0, -0.5f}, 22.5f, 1.5f}, Case{1, {4, 0, -2}, 90, 3}}) {
        AnimationPose out = a; // also covers out aliasing a
        AnimationPose::Blend(out, b, k.w, out);
        ExpectNear(out.transforms[0].position, k.position);
        ExpectSameRotation(out.transforms[0].rotation, Quaternion::Euler(0, k.yaw, 0));
        EXPECT_NEAR(out.transforms[0].scale.x, k.scaleX, 1e-5f);
    }
}
