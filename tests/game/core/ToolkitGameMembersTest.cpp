/*
 * Checks two helpers that act later than they are called: a delayed write to a VarTime field found
 * by name, and an effect object that removes itself after a while. Both tests start in the empty
 * scene after one frame, then step frames to either side of the moment when something should
 * happen.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/core/Crt.h"
#include "game/core/VarTime.h"
#include "toolkit/ExtensionEntity.h"

#include <gtest/gtest.h>

namespace {

class Debounced : public engine::Behaviour {
public:
    VarTime<float> level{0, 0};
    static void RegisterFields(engine::ClassFields<Debounced>& fields) {
        // The delayed set is given the field by this string, so it must match the name used in the
        // calls.
        fields.Add("level", &Debounced::level);
    }
};

class ToolkitGameMembers : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::SceneManager::LoadSceneNow("Empty");
        Frame();
    }
};

TEST_F(ToolkitGameMembers, DelayedSetWritesOnlyTheLastRequest) {
    Debounced* d = engine::SceneObject::Create("d")->AddComponent<Debounced>();
    VarTime<float>::Set(*d, "level", 1.0f, 0.5f);
    Frame(15); // 0.25 s: a second request before the first is due
    const float stamp = float(engine::Time::Now());
    VarTime<float>::Set(*d, "level", 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(d->level.time, stamp); // re-stamped at once, value kept
    EXPECT_EQ(d->level.value, 0.0f);
    Frame(24); // 0.4 s after the second: the first would have landed by now
    EXPECT_EQ(d->level.value, 0.0f);
    // Now 24 + 12 = 36 frames have passed since the second request, more than the 30 that 0.5 s
    // take.
    Frame(12);
    EXPECT_EQ(d->level.value, 2.0f);
}

TEST_F(ToolkitGameMembers, EffectIsAColouredShortLivedChildOfTheController) {
    // A template already registered under this path is used as it is.
    if (!engine::Templates::IsRegistered("Main/Effect"))
        engine::Templates::Register("Main/Effect", [] {
            engine::SceneObject* o = engine::SceneObject::Create("Effect");
            o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create());
            return o;
        });
    Crt::Effect(engine::Vector3(1, 2, 3), engine::Color(0, 1, 0, 1));
    engine::Transform& gc = A::GC().GetTransform();
    ASSERT_EQ(gc.ChildCount(), 1u);
    // The reference turns false once the object is destroyed, which the last check relies on.
    engine::Ref<engine::SceneObject> fx = &gc.GetChild(0)->GetSceneObject();
    EXPECT_EQ(fx->GetTransform().Position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(ExtensionEntity::RenMatCol(fx), engine::Color(0, 1, 0, 1));
    // 55 frames are 0.92 s and 65 are 1.08 s, which brackets a life of about one second.
    Frame(55);
    EXPECT_TRUE(fx);
    Frame(10);
    EXPECT_FALSE(fx);
}

} // namespace
