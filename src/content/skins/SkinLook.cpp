/*
 * Dresses the runner in the chosen skin: body and limb colours, a hat built from simple shapes,
 * and the colour of the sword's trails. Start applies the skin once, and Update then compares the
 * chosen skin and the number of held blades with the last ones applied, so work is done only on a
 * change. Dress ends in TrailColour, which also runs alone when only the blade count differs.
 */
#include "content/skins/SkinLook.h"

#include "content/art/Art.h"
#include "content/level/Layers.h"
#include "content/skins/Skins.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Trail.h"
#include "game/forging/Sword.h"
#include "game/player/Player.h"
#include "toolkit/ExtensionEntity.h"

#include <memory>

namespace content {

namespace {
using engine::Color;
using engine::Vector3;
using H = Skins::Hat;

// Used twice in Dress, for the hat's scale and for how far it is lowered, so that the two stay in
// step.
constexpr float kHatScale = 1.4f;

// The hat's mesh, sitting on the head's top (the head's ball is centred 0.15 up, radius 0.17).
std::shared_ptr<engine::Mesh> HatMesh(H hat, const Color& c, const Color& trim) {
    // The colours are put into the mesh parts before merging, so a hat of two colours is still one
    // mesh and Dress can give it a plain white material. Without a hat the result is null, which
    // Dress takes as nothing to attach.
    switch (hat) {
    case H::Cap:
        return art::Merged(
            {art::Tinted(art::Ball(0.175f, Vector3(0, 0.2f, 0)), c),
             art::Tinted(art::Box(Vector3(0.26f, 0.03f, 0.2f), Vector3(0, 0.24f, 0.15f)), trim)});
    case H::Crest:
        return art::Merged({art::Tinted(art::Baked(art::Spike(0.05f, 0.22f), Vector3(0, 0.3f, 0.08f)), c),
                            art::Tinted(art::Baked(art::Spike(0.05f, 0.26f), Vector3(0, 0.32f, -0.02f)), c),
                            art::Tinted(art::Baked(art::Spike(0.05f, 0.2f), Vector3(0, 0.29f, -0.12f)), c)});
    case H::Crown:
        return art::Merged(
            {art::Tinted(art::Rod(0.15f, 0.08f, Vector3(0, 0.33f, 0)), c),
             art::Tinted(art::Baked(art::Spike(0.035f, 0.1f), Vector3(0.1f, 0.38f, 0.06f)), c),
             art::Tinted(art::Baked(art::Spike(0.035f, 0.1f), Vector3(-0.1f, 0.38f, 0.06f)), c),
             art::Tinted(art::Baked(art::Spike(0.035f, 0.1f), Vector3(0, 0.38f, -0.11f)), c),
             art::Tinted(art::Ball(0.03f, Vector3(0, 0.34f, 0.15f)), trim)});
    case H::Horns:
        return art::Merged({art::Tinted(art::Baked(art::Spike(0.045f, 0.2f), Vector3(0.13f, 0.28f, 0),
                                                   engine::Quaternion::Euler(0, 0, -30)),
                                        c),
                            art::Tinted(art::Baked(art::Spike(0.045f, 0.2f), Vector3(-0.13f, 0.28f, 0),
                                                   engine::Quaternion::Euler(0, 0, 30)),
                                        c)});
    case H::TopHat:
        return art::Merged({art::Tinted(art::Rod(0.22f, 0.025f, Vector3(0, 0.3f, 0)), c),
                            art::Tinted(art::Rod(0.13f, 0.24f, Vector3(0, 0.42f, 0)), c),
                            art::Tinted(art::Rod(0.135f, 0.04f, Vector3(0, 0.34f, 0)), trim)});
    case H::Halo:
        return art::Tinted(art::Rod(0.16f, 0.02f, Vector3(0, 0.45f, 0)), c);
    case H::None:
        break;
    }
    return nullptr;
}

void Paint(engine::SceneObject* model, const char* path, const Color& c) {
    engine::SceneObject* part = ExtensionEntity::FindGo(model, path);
    // A model that lacks this part, or has no renderer on it, is left as it is.
    if (!part) return;
    if (auto* r = part->GetComponent<engine::Renderer>()) r->SetSharedMaterial(art::Lit(c));
}
} // namespace

void SkinLook::Start() {
    player_ = engine::Ref<Player>(GetComponent<Player>());
    Dress(Skins::Chosen());
}

void SkinLook::Update() {
    const int skin = Skins::Chosen();
    if (skin != shown_) Dress(skin);
    const Player* p = player_.Get();
    // No player or no sword counts as zero blades, so letting go of the sword is a change too.
    const int blades = p && p->grabbingSword ? static_cast<int>(p->grabbingSword->Blades.size()) : 0;
    if (blades != blades_) TrailColour(skin);
}

void SkinLook::Dress(int skin) {
    shown_ = skin;
    // The skin is used directly as an index, so it must lie within Skins::All().
    const Skins::Skin& s = Skins::All()[static_cast<std::size_t>(skin)];
    engine::Transform& t = GetTransform();
    if (t.ChildCount() == 0) return;
    // The model has to be the first child, since the part paths below start from it.
    engine::SceneObject* model = &t.GetChild(0)->GetSceneObject();
    for (const char* path : {"Hips/Spine", "Hips/Spine/ArmL", "Hips/Spine/ArmR"}) Paint(model, path, s.body);
    for (const char* path : {"Hips", "Hips/LegL", "Hips/LegL/ShinL", "Hips/LegR", "Hips/LegR/ShinR"})
        Paint(model, path, s.limbs);
    // The old hat goes before the new one is made, and the reference is cleared so that a skin
    // without a hat keeps none.
    if (hat_) engine::Object::Destroy(hat_);
    hat_ = {};
    engine::Transform* head = ExtensionEntity::Find(model, "Hips/Spine/Head");
    if (auto mesh = HatMesh(s.hat, s.trail, s.limbs); mesh && head) {
        // Larger than life, so that it reads from the camera behind the runner; scaled about the
        // head's centre and lowered so that it still sits on the head's top (0.32 up).
        engine::SceneObject* hat = art::Part(head, "Hat", std::move(mesh), art::Lit(Color::White()),
                                             Vector3(0, -0.32f * (kHatScale - 1), 0));
        hat->GetTransform().SetLocalScale(Vector3::One() * kHatScale);
        hat->SetLayer(GetSceneObject().Layer());
        hat_ = engine::Ref<engine::SceneObject>(hat);
    }
    TrailColour(skin);
}

void SkinLook::TrailColour(int skin) {
    const Player* p = player_.Get();
    const Sword* sword = p ? p->grabbingSword.Get() : nullptr;
    // Noted before the early return, so that Update does not call again every frame without a
    // sword. When a sword of three blades is let go this becomes 0, and picking it up again makes
    // 3 differ from 0 and colours the trails anew.
    blades_ = sword ? static_cast<int>(sword->Blades.size()) : 0;
    if (!sword) return;
    const Color c = Skins::All()[static_cast<std::size_t>(skin)].trail;
    for (const auto& blade : sword->Blades) {
        if (!blade) continue;
        engine::Transform& bt = blade->GetTransform();
        // Looks only at the blade's direct children; a trail deeper down keeps its colour.
        for (std::size_t i = 0; i < bt.ChildCount(); ++i)
            if (auto* trail = bt.GetChild(i)->GetSceneObject().GetComponent<engine::Trail>()) {
                trail->startColor = Color(c.r, c.g, c.b, 0.9f);
                // The same colour with zero alpha, so the trail fades out without shifting in hue.
                trail->endColor = Color(c.r, c.g, c.b, 0);
            }
    }
}

} // namespace content
