/*
 * Builds the end of the level beyond the boss: a strip of tagged segments with plates and number
 * texts, walls on three sides of it, and a chest and a cube further on. Everything is measured
 * from z0, where the strip begins, and from its length len, so a change to the layout constants
 * moves it all together. The segments hang under one root, which also carries the Finish component
 * with their colour range.
 */
#include "content/finish/Finish.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "content/level/Layers.h"
#include "content/level/Layout.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Text3D.h"
#include "game/forging/Chest.h"
#include "game/forging/Finish.h"

#include <string>

namespace content {

namespace {
using engine::Color;
using engine::Vector3;
} // namespace

void FinishLine::Build(float bossZ) {
    using layout::FinishSegment;
    const float z0 = bossZ + layout::FinishOffset;
    const float len = FinishSegment * static_cast<float>(layout::FinishSegments);
    auto* root = art::Empty(nullptr, "Finish", Vector3(0, 0, z0));
    for (int i = 0; i < layout::FinishSegments; ++i) {
        // The origin of a segment is its middle. The half step puts the near edge of the first one
        // exactly at the root, and the last one ends at len.
        auto* seg = art::Empty(&root->GetTransform(), "Segment",
                               Vector3(0, 0, FinishSegment * (static_cast<float>(i) + 0.5f)));
        seg->SetTag("Finish");
        seg->SetLayer(layers::Finish);
        // The collider has the segment's full length, so neighbours meet without a gap, while the
        // plate is 0.15 shorter and leaves a visible seam.
        art::BoxCol(*seg, Vector3(14, 0.3f, FinishSegment), Vector3(0, 0.15f, 0), true);
        auto* plate = art::Part(&seg->GetTransform(), "Plate",
                                art::Box(Vector3(13.6f, 0.04f, FinishSegment - 0.15f), Vector3::Zero()),
                                art::Lit(Color::White()), Vector3(0, 0.02f, 0));
        plate->GetComponent<engine::MeshRenderer>()->castShadows = false;
        // Lying on the plate, upright for the camera behind.
        auto* number = art::Empty(&seg->GetTransform(), "Number", Vector3(0, 0.06f, 0), Vector3(90, 0, 0));
        // The text lies at 0.06, just above the plate's top at 0.04 (0.02 plus half its
        // thickness), so the two surfaces do not flicker through each other.
        auto* text = number->AddComponent<engine::Text3D>();
        text->SetSize(2.2f);
        text->SetFontPixelSize(96);
        text->SetColor(Color::White());
        text->castShadows = false;
    }
    // Added after the loop, when the segments already hang under the root.
    auto* finish = root->AddComponent<Finish>();
    // The first list places colours from 0 to 1, green through yellow, orange and red to purple;
    // the second keeps the alpha at 1 throughout.
    finish->gradient = engine::Gradient({{palette::Rgb(129, 199, 132), 0},
                                         {palette::Rgb(255, 238, 88), 0.3f},
                                         {palette::Rgb(255, 167, 38), 0.6f},
                                         {palette::Rgb(239, 83, 80), 0.85f},
                                         {palette::Rgb(171, 71, 188), 1}},
                                        {{1, 0}, {1, 1}});

    // Walls so the boss stays in.
    auto* walls = art::Empty(nullptr, "FinishWalls", Vector3(0, 0, z0));
    for (float side : {-1.0f, 1.0f}) {
        // At 7.25 with a thickness of 0.5, the inner faces stand at 7 on either side, flush with
        // the 14 wide segments. Mesh and collider are shifted by half their height and length, so
        // a wall rises from the ground and starts at z0.
        auto* w = art::Part(&walls->GetTransform(), side < 0 ? "WallL" : "WallR",
                            art::Box(Vector3(0.5f, 2.5f, len), Vector3(0, 1.25f, len / 2)),
                            art::Lit(palette::Wall), Vector3(side * 7.25f, 0, 0));
        art::BoxCol(*w, Vector3(0.5f, 2.5f, len), Vector3(0, 1.25f, len / 2));
    }
    // Half its thickness is added to len, so the near face sits right at the strip's end. The
    // width of 15 reaches the outer faces of the side walls at 7.5, closing the corners.
    auto* end = art::Part(&walls->GetTransform(), "WallEnd", art::Box(Vector3(15, 4, 0.6f), Vector3(0, 2, 0)),
                          art::Lit(palette::Gold), Vector3(0, 0, len + 0.3f));
    art::BoxCol(*end, Vector3(15, 4, 0.6f), Vector3(0, 2, 0));

    // A chest with a lid, and the cube beside it: nothing in a normal run pushes the cube.
    const float cz = z0 + len + 8;
    // Body, lid and lock are merged into one mesh. Each box brings its own tint, so the shared
    // material is white.
    auto* chest = art::Part(
        nullptr, "Chest",
        art::Merged(
            {art::Tinted(art::Box(Vector3(2.4f, 1.3f, 1.5f), Vector3(0, 0.65f, 0)), palette::Wood),
             art::Tinted(art::Box(Vector3(2.5f, 0.45f, 1.6f), Vector3(0, 1.5f, 0)), palette::WoodDark),
             art::Tinted(art::Box(Vector3(0.35f, 0.45f, 0.1f), Vector3(0, 1.2f, -0.8f)), palette::Gold)}),
        art::Lit(Color::White()), Vector3(0, 0, cz));
    // One box covers body and lid: its top is at 0.87 + 0.875 = 1.745, just above the lid's at
    // 1.725. Resize it together with the boxes above.
    art::BoxCol(*chest, Vector3(2.4f, 1.75f, 1.5f), Vector3(0, 0.87f, 0));
    chest->AddComponent<Chest>();
    auto* cube = art::Part(nullptr, "Cube", art::Box(Vector3(1, 1, 1), Vector3(0, 0.5f, 0)),
                           art::Lit(palette::Player), Vector3(3.5f, 0, cz - 1));
    art::BoxCol(*cube, Vector3(1, 1, 1), Vector3(0, 0.5f, 0));
    // The cube is given a rigid body so that a push can move it; the walls get colliders only.
    cube->AddComponent<engine::RigidBody>()->SetMass(1);
}

} // namespace content
