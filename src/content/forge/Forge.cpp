/*
 * Builds the sword template and the forge table that uses it. Registration only stores the sword's
 * builder under SwordPath, and Build loads that path into the table, so registering has to come
 * first. The sword is a hilt, one blade segment and an inactive tip; its Sword component holds
 * references to the pieces, and the BladeClip beside it goes through the same Blades list to hide
 * what reaches into a wall. The table's markers, fire, hammer and hot block hang under one root,
 * and ForgeTable receives them by reference.
 */
#include "content/forge/Forge.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "content/characters/Animations.h"
#include "content/forge/BladeClip.h"
#include "content/level/Layers.h"
#include "content/level/Layout.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/Trail.h"
#include "game/forging/ForgeTable.h"
#include "game/forging/Sword.h"
#include "game/forging/SwordEdge.h"

namespace content {

namespace {
using engine::Color;
using engine::Vector3;

// The blade's mesh, collider and Edge marker all derive from this length, so a copy moved by
// kSegment along z starts where the one before it ends. BladeClip looks 1 unit past the outermost
// segment's start, which covers that segment only while this value stays below 1.
constexpr float kSegment = 0.32f; // length of one blade segment

// A segment: its mesh and collider, the edge marker as child 0 and its trail as child 1.
engine::SceneObject* Segment(engine::Transform* parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                             float length, const Vector3& pos) {
    // A segment's origin is its inner end: the collider is centred at length / 2 and so runs from
    // z = 0 to z = length, where the Edge marker sits.
    auto* seg = art::Part(parent, name, std::move(mesh), art::Lit(palette::Steel), pos);
    art::BoxCol(*seg, Vector3(0.2f, 0.14f, length), Vector3(0, 0, length / 2));
    // The order of these two calls fixes the child indices, so a child added before or between
    // them would shift the marker or the trail.
    art::Empty(&seg->GetTransform(), "Edge", Vector3(0, 0, length));
    auto* trailObj = art::Empty(&seg->GetTransform(), "Trail", Vector3(0, 0, length / 2));
    auto* trail = trailObj->AddComponent<engine::Trail>();
    trail->time = 0.35f;
    trail->startWidth = 0.22f;
    trail->startColor = Color(1, 0.95f, 0.7f, 0.9f);
    trail->endColor = Color(1, 0.5f, 0.1f, 0);
    trail->castShadows = false;
    trail->SetSharedMaterial(art::Faded(Color::White()));
    // The trail starts switched off; SwordEdge gets a reference to its object below.
    trailObj->SetActive(false);
    auto* edge = seg->AddComponent<SwordEdge>();
    edge->trail = engine::Ref<engine::SceneObject>(trailObj);
    return seg;
}

engine::SceneObject* SwordTemplate() {
    auto* root = engine::SceneObject::Create("Sword");
    root->SetTag("Sword");
    engine::Transform* t = &root->GetTransform();
    // The grip lies along z (the rod primitive stands along y), the guard across it.
    auto grip =
        art::Merged({art::Tinted(art::Baked(art::Rod(0.045f, 0.34f), Vector3::Zero(),
                                            engine::Quaternion::Euler(90, 0, 0)),
                                 palette::WoodDark),
                     art::Tinted(art::Box(Vector3(0.42f, 0.07f, 0.08f), Vector3(0, 0, 0.17f)), palette::Gold),
                     art::Tinted(art::Ball(0.065f, Vector3(0, 0, -0.19f)), palette::Gold)});
    art::Part(t, "Hilt", grip, art::Lit(Color::White()));

    // The flat is 0.012 shorter than the segment, 0.308 centred at 0.16, so it spans z = 0.006 to
    // 0.314 and a thin groove shows between neighbours. The ridge has the full length and runs
    // through without a break.
    auto blade =
        art::Merged({art::Box(Vector3(0.22f, 0.05f, kSegment - 0.012f), Vector3(0, 0, kSegment / 2)),
                     art::Tinted(art::Box(Vector3(0.05f, 0.075f, kSegment), Vector3(0, 0, kSegment / 2)),
                                 Color(0.72f, 0.76f, 0.84f, 1))});
    // The guard is centred at z = 0.17 and 0.08 deep, so its front face is at 0.21, where the
    // blade begins.
    auto* first = Segment(t, "Blade", blade, kSegment, Vector3(0, 0, 0.21f));
    // A flat square turned by 45 degrees gives the point: its diagonal is 0.2 · √2, about 0.283,
    // so around z = 0.13 it reaches from about -0.01 to 0.27, slightly overlapping the piece it
    // joins.
    auto tipMesh = art::Baked(art::Box(Vector3::One()), Vector3(0, 0, 0.13f),
                              engine::Quaternion::Euler(0, 45, 0), Vector3(0.2f, 0.05f, 0.2f));
    auto* tip = Segment(t, "Tip", tipMesh, 0.26f, Vector3(0, 0, 0.21f));
    tip->SetActive(false);
    // This comes after all parts are attached, because it has to reach the segments with their
    // colliders as well as the root. The sword's layer does not meet the player's, which also
    // keeps BladeClip's rays from hitting the blade itself.
    art::SetLayerDeep(*root, layers::Sword);

    root->AddComponent<engine::RigidBody>()->SetKinematic(true);
    auto* sword = root->AddComponent<Sword>();
    root->AddComponent<BladeClip>();
    sword->Blade = engine::Ref<engine::SceneObject>(first);
    sword->LastBlade = engine::Ref<engine::SceneObject>(tip);
    // The list starts with the one segment; the tip is handed over separately as LastBlade and is
    // not in it.
    sword->Blades = {engine::Ref<engine::SceneObject>(first)};
    // In the hand the grip sits in the fist and the blade points out along the forearm.
    sword->HandPosition = Vector3(0, -0.03f, 0);
    sword->HandRotation = Vector3(90, 0, 0);
    sword->swordAnimation = Animations::Sword();
    return root;
}
} // namespace

void Forge::RegisterTemplates() {
    engine::Templates::Register(SwordPath, SwordTemplate);
}

void Forge::Build() {
    using layout::ForgeX;
    using layout::ForgeZ;
    auto* root = art::Empty(nullptr, "ForgeTable", Vector3(ForgeX, 0, ForgeZ));
    root->SetLayer(layers::Zone);
    engine::Transform* t = &root->GetTransform();
    // The zone: the whole road from ZoneStart to ZoneEnd.
    float len = layout::ForgeZoneEnd - layout::ForgeZoneStart;
    // The root stands beside the road at x = 7.4, z = 175, so the centre is given relative to it:
    // -7.4 brings it back to the centre line, and (112 + 178) / 2 - 175 = -30 puts it at world z =
    // 145. With a length of 66 the box spans 112 to 178, and its width of 15 reaches past the
    // track's half width of 7.
    art::BoxCol(*root, Vector3(15, 3, len),
                Vector3(-ForgeX, 1.5f, (layout::ForgeZoneStart + layout::ForgeZoneEnd) / 2 - ForgeZ), true);

    // Hearth, chimney, anvil; the hot block glows while the table works.
    auto body = art::Merged(
        {art::Tinted(art::Box(Vector3(3.2f, 1.1f, 2.6f), Vector3(0.6f, 0.55f, 0)), palette::Stone),
         art::Tinted(art::Box(Vector3(1.2f, 4.5f, 1.2f), Vector3(1.6f, 2.25f, -0.6f)), palette::Stone),
         art::Tinted(art::Box(Vector3(1.4f, 0.25f, 0.8f), Vector3(-0.6f, 1.45f, 0.5f)),
                     Color(0.22f, 0.22f, 0.25f, 1)),
         art::Tinted(art::Box(Vector3(0.6f, 0.35f, 0.5f), Vector3(-0.6f, 1.2f, 0.5f)),
                     Color(0.3f, 0.3f, 0.33f, 1)),
         art::Tinted(art::Box(Vector3(2.8f, 0.12f, 2.2f), Vector3(0.6f, 1.14f, 0)), palette::WoodDark)});
    art::Part(t, "Table", body, art::Lit(Color::White()));
    // The block is a part of its own, not merged into the table's mesh, so that ForgeTable can be
    // given its renderer alone. Its underside is at 1.66 - 0.08 = 1.58, just above the anvil's top
    // at 1.575, so the two faces do not coincide.
    auto* hot = art::Part(t, "Hot", art::Box(Vector3(0.9f, 0.16f, 0.4f), Vector3::Zero()),
                          art::Lit(Color::Gray()), Vector3(-0.6f, 1.66f, 0.5f));
    // The table moves the hammer's local position to (0, y, 0): it hangs under a mount over the anvil.
    auto* mount = art::Empty(t, "HammerMount", Vector3(-0.6f, 1.55f, 0.3f));
    auto* pivot = art::Empty(&mount->GetTransform(), "Hammer", Vector3(0, 0.5f, 0));
    auto* hammer = art::Part(
        &pivot->GetTransform(), "Head",
        art::Merged(
            {art::Tinted(art::Box(Vector3(0.5f, 0.28f, 0.3f), Vector3::Zero()), Color(0.3f, 0.3f, 0.34f, 1)),
             art::Tinted(art::Box(Vector3(0.08f, 0.08f, 1.1f), Vector3(0, 0, -0.6f)), palette::Wood)}),
        art::Lit(Color::White()));
    // Turned by -90 degrees about x, the cone points upwards. At 40 particles a second living 0.8
    // seconds, about 32 are alive at once, and they fade to zero alpha instead of vanishing
    // abruptly.
    auto* fireObj = art::Empty(t, "Fire", Vector3(0.9f, 1.25f, 0), Vector3(-90, 0, 0));
    auto* fire = fireObj->AddComponent<engine::ParticleSystem>();
    fire->playOnAwake = false;
    fire->rateOverTime = 40;
    fire->startLifetime = 0.8f;
    fire->startSpeed = 2.2f;
    fire->startSize = 0.45f;
    fire->coneAngle = 18;
    fire->coneRadius = 0.6f;
    fire->startColor = palette::Fire;
    fire->colorOverLifetime = true;
    fire->colorAtEnd = Color(1, 0.2f, 0, 0);
    fire->sizeAtEnd = 0.2f;
    fire->castShadows = false;
    fire->SetSharedMaterial(art::Faded(Color::White()));

    auto* swordPos = art::Empty(t, "SwordPos", Vector3(-0.6f, 1.7f, 0.5f));
    auto* insPos = art::Empty(t, "SwordInsPos", Vector3(-2.2f, 1.3f, 1.0f));
    // Undoes the root's offset: the marker lands at world x = 0, z = 172, inside the zone and 8
    // units before the gap at 180.
    auto* comePos = art::Empty(t, "ComePos", Vector3(-ForgeX, 0, layout::ComeZ - ForgeZ));

    auto* table = root->AddComponent<ForgeTable>();
    table->Sword = engine::Ref<engine::SceneObject>(engine::Templates::Load(SwordPath));
    table->SwordPos = engine::Ref<engine::Transform>(&swordPos->GetTransform());
    table->SwordInsPos = engine::Ref<engine::Transform>(&insPos->GetTransform());
    table->ComePos = engine::Ref<engine::Transform>(&comePos->GetTransform());
    table->lantuu = engine::Ref<engine::Transform>(&pivot->GetTransform());
    table->fire = engine::Ref<engine::ParticleSystem>(fire);
    table->ulaanRendered = engine::Ref<engine::MeshRenderer>(hot->GetComponent<engine::MeshRenderer>());
    (void)hammer;
}

} // namespace content
