/*
 * Drives a slash state by hand, without running the animator: OnStateEnter finds the character
 * above the animated rig, then OnStateUpdate is called with chosen times and the character's shift
 * is measured.
 */
#include "ForgingFixture.h"

#include "game/forging/SlashState.h"

namespace {

using engine::Vector3;

class SlashStateTest : public ForgingFixture {};

TEST_F(SlashStateTest, ASlashMovesOnlyStrictlyInsideItsWindow) {
    Load();
    engine::SceneObject* character = engine::SceneObject::Create("Character");
    character->GetTransform().SetPosition({0, 0.5f, 2});
    support::AnimationRig rig;
    rig.root->GetTransform().SetParent(&character->GetTransform(), false);
    SlashState slash;
    // Both keys hold 2 with flat tangents, so the curve gives 2 at whatever time it is read, and
    // only the window decides the result.
    slash.curve = engine::Curve({{0, 2, 0, 0}, {1, 2, 0, 0}});
    engine::AnimatorStateInfo info;
    slash.OnStateEnter(*rig.animator, info, 0);
    ASSERT_EQ(slash.parentTransform.Get(), &character->GetTransform());

    const Vector3 unit = Vector3(0, 0.5f, 7).Normalized();
    const struct {
        float t;
        // The window runs from 0.2 to 0.5 and both ends are outside it: 0.2 stays put, 0.21 moves.
        bool moves;
    } cases[] = {{0.2f, false}, {0.5f, false}, {0.1f, false}, {0.9f, false}, {0.35f, true}, {0.21f, true}};
    for (const auto& c : cases) {
        character->GetTransform().SetPosition({0, 0.5f, 2});
        info.normalizedTime = c.t;
        slash.OnStateUpdate(*rig.animator, info, 0);
        const Vector3 moved = character->GetTransform().Position() - Vector3(0, 0.5f, 2);
        const Vector3 expected = c.moves ? unit * (engine::Time::FixedDeltaTime() * 2 * 3) : Vector3::Zero();
        EXPECT_NEAR((moved - expected).Magnitude(), 0, 1e-6f) << "t = " << c.t;
    }
}

} // namespace
