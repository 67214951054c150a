#pragma once

#include <functional>

namespace engine {

// The social network's kit, local: initialising succeeds at once (the completion callback runs
// inside Init), and app activations are counted and written to the log. The kit has no
// interface of its own, so the hide callback only runs when ShowOwnInterface simulates one.
class SocialKit {
public:
    static bool IsInitialized();

    // onInitComplete runs when initialisation ends (successful or not); onHide(false) when the
    // kit's interface hides the game, onHide(true) when the game is shown again.
    static void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide);

    static void ActivateApp();
    static int Activations();

    // Simulation: the next Init ends without initialising.
    static void FailNextInit();
    // Simulation: the kit's interface covers (false) or uncovers (true) the game.
    static void ShowOwnInterface(bool gameShown);
};

} // namespace engine
