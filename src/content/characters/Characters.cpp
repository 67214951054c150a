/*
 * Assembles the runners out of a Humanoid model, the shared rigging helpers and game components,
 * either behind template paths or directly for the player. Registration hands over builder
 * functions by path; each one makes a root object, hangs its parts on it and returns it. The
 * character builders follow one order: the model and whatever hangs on it, then the layer for the
 * whole tree, then the root's physics, then the behaviours. BuildPlayer also links those
 * behaviours to one another by hand before it returns.
 */
#include "content/characters/Characters.h"
#include "content/feel/Pop.h"
#include "content/screens/Markers.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "content/characters/Animations.h"
#include "content/characters/Humanoid.h"
#include "content/characters/Rigging.h"
#include "content/characters/SteeringFit.h"
#include "content/level/Layers.h"
#include "content/skins/SkinLook.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Text3D.h"
#include "game/camera/CamRot.h"
#include "game/camera/Follow.h"
#include "game/player/AnimationController.h"
#include "game/player/Bot.h"
#include "game/player/BotRandomMoveController.h"
#include "game/player/Character.h"
#include "game/player/Inventory.h"
#include "game/player/Movement.h"
#include "game/player/Player.h"

namespace content {

namespace {
using namespace rig;
using engine::Color;
using engine::Vector3;

engine::SceneObject* BotTemplate() {
    auto* root = engine::SceneObject::Create("Bot");
    root->SetLayer(layers::Bot);
    Humanoid h = Humanoid::Build(root->GetTransform(), {palette::Bot, palette::PlayerDark, palette::Skin, 1});
    Animate(h)->SetSpeed(1);
    // Runs after the model is built, because the limbs made by Humanoid::Build are separate
    // objects and need the layer as well as the root.
    art::SetLayerDeep(*root, layers::Bot);
    UprightBody(*root, 1);
    Capsule(*root, 0.35f);
    root->AddComponent<Bot>();
    root->AddComponent<BotRandomMoveController>();
    Markers::Mark(*root);
    return root;
}

// The root does the following and the child label does the turning, so the two don't share one
// transform. The label hangs 2.4 above the root, clear of a 1.8 high character.
engine::SceneObject* FollowNameTemplate() {
    auto* root = engine::SceneObject::Create("FollowName");
    root->AddComponent<Follow>();
    auto* label = art::Empty(&root->GetTransform(), "Label", Vector3(0, 2.4f, 0));
    auto* t = label->AddComponent<engine::Text3D>();
    t->SetSize(0.45f);
    t->SetFontPixelSize(48);
    t->castShadows = false;
    label->AddComponent<CamRot>();
    return root;
}

engine::SceneObject* AddScoreTemplate() {
    auto* root = engine::SceneObject::Create("AddScore");
    auto* label = art::Empty(&root->GetTransform(), "Text", Vector3(0, 2.6f, 0));
    auto* t = label->AddComponent<engine::Text3D>();
    t->SetSize(0.7f);
    t->SetColor(palette::Gold);
    t->castShadows = false;
    label->AddComponent<CamRot>();
    Pop::Dress(*label, Pop::Style::Gain);
    return root;
}

engine::SceneObject* EffectTemplate() {
    auto* root = engine::SceneObject::Create("Effect");
    auto* ps = root->AddComponent<engine::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.2f;
    ps->rateOverTime = 0;
    // With a rate of 0 the burst is the sole source: 16 particles at time 0, living 0.6 seconds,
    // so the puff outlasts the 0.2 second duration.
    ps->bursts = {{0, 16}};
    ps->startLifetime = 0.6f;
    ps->startSpeed = 4;
    ps->startSize = 0.3f;
    ps->coneAngle = 90;
    ps->colorOverLifetime = true;
    ps->castShadows = false;
    ps->SetSharedMaterial(art::Faded(Color::White()));
    return root;
}
} // namespace

void Characters::RegisterTemplates() {
    engine::Templates::Register("Main/Bot", BotTemplate);
    engine::Templates::Register(Character::kFollowNamePath, FollowNameTemplate);
    engine::Templates::Register(Character::kAddScorePath, AddScoreTemplate);
    engine::Templates::Register("Main/Effect", EffectTemplate);
}

Player* Characters::BuildPlayer() {
    auto* root = engine::SceneObject::Create("Player");
    Humanoid h =
        Humanoid::Build(root->GetTransform(), {palette::Player, palette::PlayerDark, palette::Skin, 1});
    AnimationController* ac = Animate(h);

    // The backpack is hidden once a sword is held; the stack rises from just above it.
    auto* pack =
        art::Part(&h.back->GetTransform(), "Backpack",
                  art::Merged({art::Box(Vector3(0.36f, 0.42f, 0.16f), Vector3(0, 0, -0.02f)),
                               art::Tinted(art::Box(Vector3(0.3f, 0.12f, 0.05f), Vector3(0, -0.08f, -0.11f)),
                                           palette::Gold)}),
                  art::Lit(palette::Wood));
    // The pack's main box is 0.42 high and centred on the back point, so its top is at 0.21; the
    // stack starts at 0.26, leaving 0.05 between them.
    auto* stack = art::Empty(&h.back->GetTransform(), "Inventory", Vector3(0, 0.26f, -0.12f));
    auto* inventory = stack->AddComponent<Inventory>();
    art::SetLayerDeep(*root, layers::Player);
    root->SetTag("Player");

    UprightBody(*root, 1);
    // Zero friction keeps walls and ground from braking the capsule while it slides along them.
    Capsule(*root, 0.35f)->SetFriction(0);
    // Before the movement, so the sensitivity is the frame's own: a drag across the whole screen
    // crosses the corridor at any window width.
    auto* fit = root->AddComponent<SteeringFit>();
    auto* movement = root->AddComponent<Movement>();
    // Fit gives up without recording a width while this link is empty, so if Awake ran earlier,
    // the next Update still fits the sensitivity.
    fit->movement = engine::Ref<Movement>(movement);
    movement->animationController = engine::Ref<AnimationController>(ac);
    movement->speedX = 10;
    auto* player = root->AddComponent<Player>();
    root->AddComponent<SkinLook>(); // after the player: it reads the held sword
    player->Inventory = engine::Ref<::Inventory>(inventory);
    player->hand = engine::Ref<engine::SceneObject>(h.hand);
    player->uurgewch = engine::Ref<engine::SceneObject>(pack);
    return player;
}

} // namespace content
