#pragma once

#include <cstdint>

namespace engine {

class AnimationClip;
class AnimatorController;

// What an animator plays: a state graph plus the clip each state shows. A plain controller answers
// with its own graph and clips; an override set answers with its base graph and replaced clips.
class RuntimeAnimatorController {
public:
    virtual ~RuntimeAnimatorController() = default;

    virtual const AnimatorController& Graph() const = 0;
    // The clip state `stateIndex` of Graph() plays; may be null (the state then holds the pose).
    virtual const AnimationClip* Clip(int stateIndex) const = 0;
    // Changes whenever the graph or a clip assignment changes, so animators can re-prepare.
    virtual std::uint64_t Version() const = 0;
};

} // namespace engine
