/*
 * Keeps animation curves by track path and channel. The setters go through TrackFor, which adds a
 * track the first time its path is used, while FindTrack only looks one up.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string_view name, float length) : name_(name), length_(length) {}

// A positive given length wins. Otherwise the latest final key counts: channels ending at 0.8 and
// 1.2 give 1.2, and a clip without keys gives 0. Only the last key of a curve is read, so keys
// must be in time order.
float AnimationClip::Length() const {
    if (length_ > 0.0f) return length_;
    float last = 0.0f;
    for (const Track& t : tracks_)
        for (const auto& c : t.channels)
            if (c && !c->Keys().empty()) last = std::max(last, c->Keys().back().time);
    return last;
}

int AnimationClip::FindTrack(std::string_view path) const {
    for (std::size_t i = 0; i < tracks_.size(); ++i)
        if (tracks_[i].path == path) return static_cast<int>(i);
    return -1;
}

// Use the reference at once, as SetCurve does, because adding another track may invalidate it.
AnimationClip::Track& AnimationClip::TrackFor(std::string_view path) {
    int i = FindTrack(path);
    if (i >= 0) return tracks_[static_cast<std::size_t>(i)];
    tracks_.push_back(Track{std::string(path), {}});
    return tracks_.back();
}

// The channel's enum value is its slot, and a curve already there is replaced.
void AnimationClip::SetCurve(std::string_view path, AnimationChannel channel, Curve curve) {
    TrackFor(path).channels[static_cast<std::size_t>(channel)] = std::move(curve);
}

void AnimationClip::SetPosition(std::string_view path, Curve x, Curve y, Curve z) {
    SetCurve(path, AnimationChannel::PositionX, std::move(x));
    SetCurve(path, AnimationChannel::PositionY, std::move(y));
    SetCurve(path, AnimationChannel::PositionZ, std::move(z));
}

void AnimationClip::SetRotation(std::string_view path, Curve x, Curve y, Curve z) {
    SetCurve(path, AnimationChannel::RotationX, std::move(x));
    SetCurve(path, AnimationChannel::RotationY, std::move(y));
    SetCurve(path, AnimationChannel::RotationZ, std::move(z));
}

void AnimationClip::SetScale(std::string_view path, Curve x, Curve y, Curve z) {
    SetCurve(path, AnimationChannel::ScaleX, std::move(x));
    SetCurve(path, AnimationChannel::ScaleY, std::move(y));
    SetCurve(path, AnimationChannel::ScaleZ, std::move(z));
}

} // namespace engine
