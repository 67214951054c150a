#pragma once

#include "engine/math/Curve.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The local-transform channels a clip can animate. Rotation is authored as Euler angles in degrees
// (z, then x, then y, like Quaternion::Euler), which is how code-built clips are easiest to write.
enum class AnimationChannel {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
};

// Key-framed curves of the local position, rotation and scale of transforms found by path from the
// animator's object ("" is that object itself, "Body/ArmL" a grandchild). Channels a clip leaves
// out keep the target's default (its pose when the animator first bound it).
class AnimationClip {
public:
    static constexpr std::size_t ChannelCount = 9;

    struct Track {
        std::string path;
        std::array<std::optional<Curve>, ChannelCount> channels;
    };

    // A length of 0 takes the time of the last key of any curve.
    explicit AnimationClip(std::string_view name = {}, float length = 0.0f);

    const std::string& Name() const { return name_; }
    // Seconds of one pass through the clip; the explicit length if given, else the last key time.
    float Length() const;
    void SetLength(float seconds) { length_ = seconds; }

    void SetCurve(std::string_view path, AnimationChannel channel, Curve curve);
    void SetPosition(std::string_view path, Curve x, Curve y, Curve z);
    void SetRotation(std::string_view path, Curve x, Curve y, Curve z); // Euler degrees
    void SetScale(std::string_view path, Curve x, Curve y, Curve z);

    const std::vector<Track>& Tracks() const { return tracks_; }
    int FindTrack(std::string_view path) const;

private:
    Track& TrackFor(std::string_view path);

    std::string name_;
    float length_;
    std::vector<Track> tracks_;
};

} // namespace engine
