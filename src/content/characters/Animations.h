#pragma once

#include <memory>

namespace engine {
class AnimatorController;
class AnimatorOverrideController;
} // namespace engine

namespace content {

// The runners' animation, written as curves on the child paths of Humanoid. States answer
// every parameter the characters set: "speed" (Idle/Run), "spin" (Spin), and the triggers
// "jump", "slash", "combo", "throw", "fly", "die", "grab". The slash states carry SlashState.
struct Animations {
    // Shared by every character; built once.
    static std::shared_ptr<engine::AnimatorController> Character();
    // The set that replaces the character's clips while a sword is held: the arm forward with
    // the blade, wide sword slashes, the spin with the arm out.
    static std::shared_ptr<engine::AnimatorOverrideController> Sword();
};

} // namespace content
