/*
 * Checks that a Ref goes empty once its target is destroyed, still equals other Refs to the same
 * target, and may outlive the engine itself.
 */
#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using engine::Ref;
using engine::SceneObject;

namespace {

struct Tag : engine::Behaviour {};

using RefTest = support::EngineFixture;

TEST_F(RefTest, HandlesEmptyOnDestroyAndCompareByIdentity) {
    SceneObject* a = SceneObject::Create("a");
    SceneObject* b = SceneObject::Create("b");
    Tag* tag = a->AddComponent<Tag>();
    Ref<SceneObject> ra(a), ra2(a), rb(b), none;
    Ref<engine::Component> asComponent = Ref<Tag>(tag);
    EXPECT_TRUE(ra == ra2);
    EXPECT_FALSE(ra == rb);
    EXPECT_TRUE(none == nullptr);
    EXPECT_EQ(asComponent.As<Tag>().Get(), tag);
    EXPECT_EQ(tag->GetComponent<engine::Transform>(), &a->GetTransform());
    // As to a type the target is not gives an empty Ref.
    EXPECT_FALSE(asComponent.As<engine::Transform>());

    engine::Object::Destroy(a);
    // Destroy takes effect at the end of a frame, so the Refs go empty only after this Step.
    Step();
    EXPECT_FALSE(ra);
    EXPECT_TRUE(ra == nullptr);
    EXPECT_FALSE(asComponent);
    EXPECT_TRUE(ra == ra2); // identity survives the target
    EXPECT_TRUE(rb);
    // A handle taken from a dead object's pointer is never made: destroyed objects are freed.
}

TEST(RefOutsideTest, HandlesOutliveTheEngine) {
    // Declared outside the block so that it is still there after the engine's destructor has run.
    Ref<SceneObject> kept;
    {
        engine::Engine e;
        kept = SceneObject::Create("x");
        EXPECT_TRUE(kept);
    }
    EXPECT_FALSE(kept);
}

} // namespace
