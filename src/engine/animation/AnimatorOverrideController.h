#pragma once

#include "engine/animation/AnimatorController.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An animation set that keeps a base controller's graph (states, transitions, parameters, state
// behaviours) and replaces some of its clips. Clips are matched by the original clip's name, so one
// replacement covers every state that plays that clip.
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> base);

    // Plays `replacement` wherever the base plays a clip named `originalClipName`; null removes the
    // override again.
    void Override(std::string_view originalClipName, std::shared_ptr<const AnimationClip> replacement);
    const std::shared_ptr<const AnimatorController>& Base() const { return base_; }

    const AnimatorController& Graph() const override { return *base_; }
    const AnimationClip* Clip(int stateIndex) const override;
    std::uint64_t Version() const override { return base_->Version() + version_; }

private:
    struct Entry {
        std::string original;
        std::shared_ptr<const AnimationClip> replacement;
    };
    std::shared_ptr<const AnimatorController> base_;
    std::vector<Entry> overrides_;
    std::uint64_t version_ = 0;
};

} // namespace engine
