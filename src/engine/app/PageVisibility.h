#pragma once

#include <functional>

namespace engine {

// Whether the player can see the game. In the browser the page is hidden by an app switch, a
// closed lid or the screen going off; the window loop then runs no frames and draws nothing.
// Going out of sight silences the sound output (voices keep their places), tells the listeners
// (the game pauses its run) and writes the stored progress at once. Elsewhere the game is
// always in sight unless a test says otherwise.
class PageVisibility {
public:
    using Listener = std::function<void(bool hidden)>;

    // In the browser: follow the page's visibility from now on. Elsewhere nothing.
    static void Install();

    static bool Hidden() noexcept;
    // The page's callback, and tests. A repeat of the current state does nothing.
    static void SetHidden(bool hidden);

    // Listeners hear each change, in the order they were added. Returns an id.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

} // namespace engine
