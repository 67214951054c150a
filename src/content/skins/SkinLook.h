#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
class Player;

namespace content {

// Dresses the player in the chosen skin (PlayerSkinIdx): the body and limb colours, the hat on
// its head and the colour of its sword's trail. It follows a change of the choice at once (the
// skin screen), and a newly held sword takes the trail colour.
class SkinLook : public engine::Behaviour {
public:
    // The skin shown now (-1 before the first).
    int Shown() const { return shown_; }

    void Start() override;
    void Update() override;

private:
    void Dress(int skin);
    void TrailColour(int skin);

    int shown_ = -1;
    int blades_ = 0; // of the sword whose trails were coloured
    engine::Ref<engine::SceneObject> hat_;
    engine::Ref<Player> player_; // on the same object
};

} // namespace content
