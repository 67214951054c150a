/*
 * Swaps clips by name on top of a shared base controller: Override() edits a list of replacements
 * and Clip() searches it on each lookup, so the base itself is never changed.
 */
#include "engine/animation/AnimatorOverrideController.h"

#include "engine/animation/AnimationClip.h"

#include <stdexcept>

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> base)
    : base_(std::move(base)) {
    // Graph(), Version() and Clip() dereference base_ unchecked, which relies on this throw.
    if (!base_) throw std::invalid_argument("AnimatorOverrideController: the base controller is empty");
}

void AnimatorOverrideController::Override(std::string_view originalClipName,
                                          std::shared_ptr<const AnimationClip> replacement) {
    ++version_;
    // Keeps at most one entry per name, so the loop can return right after the erase that
    // invalidates its iterator.
    for (auto it = overrides_.begin(); it != overrides_.end(); ++it) {
        if (it->original != originalClipName) continue;
        if (replacement)
            it->replacement = std::move(replacement);
        else
            overrides_.erase(it);
        return;
    }
    if (replacement) overrides_.push_back({std::string(originalClipName), std::move(replacement)});
}

const AnimationClip* AnimatorOverrideController::Clip(int stateIndex) const {
    const AnimationClip* original = base_->Clip(stateIndex);
    if (!original) return nullptr;
    for (const Entry& e : overrides_)
        if (e.original == original->Name()) return e.replacement.get();
    return original;
}

} // namespace engine
