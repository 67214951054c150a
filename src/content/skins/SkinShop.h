#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace engine

namespace content {

// The skin screen, opened from the start menu: the coins, a card per skin with its colours, its
// name and its price (or OWNED, or ON for the chosen one), and BACK. A press on a card buys the
// skin when the coins cover it and chooses it when it is owned; the runner behind the screen
// shows the choice at once (SkinLook). The screen's object carries the game's SkinController.
class SkinShop : public engine::Behaviour {
public:
    // Builds the screen (hidden) on the canvas and its way in on the start menu.
    static SkinShop* Build(engine::RectTransform* canvas, engine::RectTransform* menu);

    void Open();
    void Close();
    // What a press on skin i's card does: buy it or choose it. False when it did neither.
    bool Pick(int skin);

    void Update() override;

private:
    struct Card {
        engine::Ref<engine::Image> frame;
        engine::Ref<engine::Text> status;
    };
    void Refresh();

    engine::Ref<engine::SceneObject> menu_;
    engine::Ref<engine::Text> coins_;
    std::vector<Card> cards_;
    int shownCoins_ = -1, shownSkin_ = -1; // what the texts show
};

} // namespace content
