/*
 * Builds two humanoids in one scene with different looks and compares the mesh and material held
 * by matching body parts. The checks go from sharing between characters, through sharing between
 * left and right limbs, to the copy made when one character asks for an editable mesh. That last
 * step changes character a, so it has to come after the sharing checks.
 */
#include "content/characters/Humanoid.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using HumanoidTest = support::EngineFixture;

// Characters share their body's meshes (a look is colours and a scale) and still draw each with
// its own colours; a character that edits a part's mesh gets its own copy.
TEST_F(HumanoidTest, CharactersShareTheirMeshesAndKeepTheirColours) {
    auto* a = engine::SceneObject::Create("A");
    auto* b = engine::SceneObject::Create("B");
    content::Humanoid::Look red{engine::Color(1, 0, 0, 1), engine::Color(0.5f, 0, 0, 1),
                                engine::Color(1, 0.8f, 0.6f, 1)};
    // The two looks differ in each colour, and this one also sets a scale of 1.3, so the sharing
    // checked below has to hold across sizes as well as colours.
    content::Humanoid::Look blue{engine::Color(0, 0, 1, 1), engine::Color(0, 0, 0.5f, 1),
                                 engine::Color(0.6f, 0.4f, 0.3f, 1), 1.3f};
    content::Humanoid::Build(a->GetTransform(), red);
    content::Humanoid::Build(b->GetTransform(), blue);
    // The paths start at the character's root object and reach down to the outer limb parts, so
    // the nesting of the skeleton is checked along with the meshes.
    const char* parts[] = {"Model/Hips",
                           "Model/Hips/Spine",
                           "Model/Hips/Spine/Head",
                           "Model/Hips/Spine/ArmL",
                           "Model/Hips/Spine/ArmR/ForeArmR",
                           "Model/Hips/LegL/ShinL"};
    for (const char* path : parts) {
        engine::Transform* pa = a->GetTransform().Find(path);
        engine::Transform* pb = b->GetTransform().Find(path);
        ASSERT_NE(pa, nullptr) << path;
        ASSERT_NE(pb, nullptr) << path;
        auto* fa = pa->GetSceneObject().GetComponent<engine::MeshFilter>();
        auto* fb = pb->GetSceneObject().GetComponent<engine::MeshFilter>();
        ASSERT_NE(fa->SharedMesh(), nullptr) << path;
        EXPECT_EQ(fa->SharedMesh(), fb->SharedMesh()) << path;
        // Equal pointers alone would also be satisfied by one empty mesh, so the shared mesh must
        // have vertices.
        EXPECT_GT(fa->SharedMesh()->VertexCount(), 0u) << path;
        auto* ra = pa->GetSceneObject().GetComponent<engine::MeshRenderer>();
        auto* rb = pb->GetSceneObject().GetComponent<engine::MeshRenderer>();
        ASSERT_NE(ra, nullptr) << path;
        ASSERT_NE(rb, nullptr) << path;
        EXPECT_TRUE(ra->IsEnabled() && rb->IsEnabled()) << path;
        EXPECT_NE(ra->SharedMaterial(), rb->SharedMaterial()) << path; // each its own colours
    }
    // Left and right limbs of one kind are one mesh.
    auto mesh = [&](engine::SceneObject* o, const char* path) {
        // Nothing is checked for null here. ArmR and LegL are known to exist because the loop
        // above found ForeArmR and ShinL beneath them.
        return o->GetTransform()
            .Find(path)
            ->GetSceneObject()
            .GetComponent<engine::MeshFilter>()
            ->SharedMesh();
    };
    EXPECT_EQ(mesh(a, "Model/Hips/Spine/ArmL"), mesh(a, "Model/Hips/Spine/ArmR"));
    EXPECT_NE(mesh(a, "Model/Hips/Spine/ArmL"), mesh(a, "Model/Hips/LegL"));
    // An edit through GetMesh() stays with that character.
    auto* head =
        a->GetTransform().Find("Model/Hips/Spine/Head")->GetSceneObject().GetComponent<engine::MeshFilter>();
    // Taken before GetMesh(), which gives this head a mesh of its own; afterwards the common one
    // could no longer be read from character a.
    const auto shared = head->SharedMesh();
    EXPECT_NE(head->GetMesh(), shared);
    EXPECT_EQ(mesh(b, "Model/Hips/Spine/Head"), shared);
}

} // namespace
