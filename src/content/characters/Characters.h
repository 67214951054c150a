#pragma once

namespace engine {
class SceneObject;
}
class Player;

namespace content {

// The runners: the player of "Main" and the templates "Main/Bot", "Main/FollowName" (a name
// label that follows its character and faces the camera), "Main/AddScore" (a score pop-up) and
// "Main/Effect" (a puff whose colour the caller sets).
struct Characters {
    static void RegisterTemplates();
    // The player at the start line: capsule body on the root (feet at y = 0, rotations frozen),
    // the model as child 0 with its animator, the stack on its back, the hand for the sword.
    static Player* BuildPlayer();
    // An enemy: the same model in the enemies' colours, a dynamic root with rotations frozen,
    // the chest point for a thrown sword and the puff played when it is thrown.
    static engine::SceneObject* BuildEnemy(float x, float z, bool boss);
};

} // namespace content
