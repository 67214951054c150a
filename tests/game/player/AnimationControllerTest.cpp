/*
 * Checks how AnimationController switches to a ragdoll, pushes the spine on damage and passes
 * parameters to the animator. SetUp registers a scene whose builder fills anim, animator and
 * parts, then loads it and runs one frame, so a test begins with the ragdoll parts already
 * switched off.
 */
#include "game/player/AnimationController.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/GameFixture.h"
#include "support/AnimationRig.h"

#include <vector>

namespace {

// An animated figure with two ragdoll parts; the spine floats (no gravity) so only hit forces
// move it.
class AnimationControllerTest : public GameFixture {
protected:
    // Set by the scene builder, so null until LoadSceneNow has run it.
    AnimationController* anim = nullptr;
    engine::Animator* animator = nullptr;
    std::vector<engine::BoxCollider*> parts;

    void SetUp() override {
        GameFixture::SetUp();
        engine::SceneManager::Register("Ragdoll", [this](engine::Scene&) {
            support::AnimationRig rig;
            animator = rig.animator;
            anim = rig.root->AddComponent<AnimationController>();
            for (engine::Transform* t : {rig.body, rig.arm}) {
                engine::SceneObject& o = t->GetSceneObject();
                auto* body = o.AddComponent<engine::RigidBody>();
                body->SetUseGravity(false);
                parts.push_back(o.AddComponent<engine::BoxCollider>());
                // The parts are listed before the first frame, after which they are expected to be
                // disabled and kinematic.
                anim->ragdollCollisers.emplace_back(parts.back());
            }
            // The rig's body is the spine, so the damage test reads the push from parts[0].
            anim->spineCollider = parts[0];
        });
        engine::SceneManager::LoadSceneNow("Ragdoll");
        Frame();
    }
    static engine::RigidBody* Body(engine::BoxCollider* c) {
        return c->GetSceneObject().GetComponent<engine::RigidBody>();
    }
};

TEST_F(AnimationControllerTest, RagdollStartsOffAndSwitchesOnOnce) {
    EXPECT_EQ(anim->animator.Get(), animator);
    for (auto* c : parts) {
        EXPECT_FALSE(c->IsEnabled());
        EXPECT_TRUE(Body(c)->IsKinematic());
    }
    // The animator has to stop here, or it would go on posing the bones that physics now moves.
    anim->EnableRagdoll();
    EXPECT_FALSE(animator->IsEnabled());
    for (auto* c : parts) {
        EXPECT_TRUE(c->IsEnabled());
        EXPECT_FALSE(Body(c)->IsKinematic());
        EXPECT_EQ(c->GetSceneObject().Layer(), 7);
    }
}

TEST_F(AnimationControllerTest, DamageDirectionPushesTheSpineForOneStep) {
    // Needed first: a kinematic body does not respond to forces.
    anim->EnableRagdoll();
    anim->DamageDirection(engine::Vector3(0, 0, 1), 2);
    Frame(3); // at least one physics step
    // A force of 4000 on mass 1 for one 0.02 s step, then no more.
    EXPECT_NEAR(Body(parts[0])->Velocity().z, 4000 * 0.02f, 1e-2f);
    // A force still applied would add another 80 per step, so an unchanged velocity shows that it
    // acted once.
    Frame(3);
    EXPECT_NEAR(Body(parts[0])->Velocity().z, 4000 * 0.02f, 1e-2f);
}

TEST_F(AnimationControllerTest, ParametersGoToTheAnimatorByTheirNames) {
    anim->SetSpeed(0.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
    anim->Spin();
    EXPECT_TRUE(animator->GetBool("spin"));
    anim->Spin(false);
    EXPECT_FALSE(animator->GetBool("spin"));
    anim->Jump();
    anim->Slash();
    anim->Combo();
    anim->Throw();
    anim->Fly();
    anim->Die();
    anim->Grab();
    anim->ResetAll();
    // Most of these calls leave nothing else to check, so any logged line counts as a failure and
    // is printed.
    for (const std::string& line : logLines) ADD_FAILURE() << "unexpected log: " << line;
}

} // namespace
