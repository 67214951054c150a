/*
 * Hangs a thin disc on the player and scales it to the reach of the spinning sword. Build creates
 * it with the renderer off; Update switches the renderer when a spin starts or ends and widens the
 * disc with the time spent spinning.
 */
#include "content/feel/SpinTrail.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/forging/Sword.h"
#include "game/player/Player.h"

#include <algorithm>

namespace content {

namespace {
constexpr float kHeight = 1.1f; // the sword's height in the spin
} // namespace

SpinTrail* SpinTrail::Build(Player& player) {
    auto* disc = art::Part(&player.GetTransform(), "SpinTrail", art::Rod(1.0f, 0.02f),
                           art::Faded(engine::Color(1, 0.93f, 0.6f, 0.35f)), engine::Vector3(0, kHeight, 0));
    auto* renderer = disc->GetComponent<engine::MeshRenderer>();
    renderer->castShadows = false;
    renderer->SetEnabled(false);
    auto* trail = disc->AddComponent<SpinTrail>();
    trail->player = engine::Ref<Player>(&player);
    return trail;
}

void SpinTrail::Update() {
    const Player* p = player.Get();
    // A sword without blades counts as no spin, which also keeps Blades.back() below valid.
    const bool spinning = p && p->Spin && p->grabbingSword && !p->grabbingSword->Blades.empty();
    if (spinning != shown_) {
        shown_ = spinning;
        if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(spinning);
    }
    if (!spinning) {
        // Back to zero, so the next spin opens from the starting share again.
        spun_ = 0;
        return;
    }
    spun_ += engine::Time::DeltaTime();
    // The reach: from the runner's axis to the outermost segment, flat.
    engine::Vector3 d =
        p->grabbingSword->Blades.back()->GetTransform().Position() - p->GetTransform().Position();
    // Drops the height difference, which would otherwise widen the flat disc.
    d.y = 0;
    const float reach = std::max(0.5f, d.Magnitude() + 0.3f);
    // With a reach of 2, the radius is 1 at the start, 1.5 after half a second and 2 from one
    // second on.
    const float r = reach * (kStartShare + (1 - kStartShare) * std::min(1.0f, spun_ / kGrowTime));
    GetTransform().SetLocalScale(engine::Vector3(r, 1, r));
}

} // namespace content
