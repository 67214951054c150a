/*
 * Switches one player between three control schemes by enabling one controller and disabling the
 * other two. Keys, taps and a fall below the start all end in Select, which resets the player's
 * body before the chosen controller's Start sets it up again.
 */
#include "content/demo/DemoScheme.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Text.h"
#include "game/controllers/PlayerBlocksBusterController.h"
#include "game/controllers/PlayerCollectCubesController.h"
#include "game/controllers/PlayerHoleIoController.h"

namespace content::demo {

namespace {
constexpr const char* kHelp[3] = {
    "1/3 Runner: drag sideways",
    "2/3 Trackpad: drag to move",
    "3/3 Joystick: hold and pull",
};
} // namespace

void DemoScheme::Start() {
    Select(0);
}

void DemoScheme::Update() {
    // The remainder wraps round: from scheme 2, (2 + 1) % 3 gives 0.
    if (engine::Input::GetKeyDown(engine::KeyCode::Tab)) Select((scheme + 1) % 3);
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) Select(0);
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2)) Select(1);
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha3)) Select(2);
    // Selecting the current scheme again works as a restart; with start.y 0 and fallDepth 3 it
    // happens below y = -3.
    if (player && player->GetTransform().Position().y < start.y - fallDepth) Select(scheme);
}

void DemoScheme::OnPointerDown(const engine::PointerEventData&) {
    Select((scheme + 1) % 3);
}

// index must be 0 to 2, since it indexes kHelp directly. The label changes even when there is no
// player.
void DemoScheme::Select(int index) {
    scheme = index;
    if (label) label->text = std::string(kHelp[index]) + "\nTab or tap here: next scheme";
    engine::SceneObject* p = player.Get();
    if (!p) return;
    p->GetTransform().SetPositionAndRotation(start, engine::Quaternion::Identity());
    if (auto* body = p->GetComponent<engine::RigidBody>()) {
        // Each scheme sets the body up for itself at its start; undo the others' settings first.
        body->SetUseGravity(true);
        body->SetConstraints(engine::RigidBodyConstraints::None);
        body->SetVelocity(engine::Vector3::Zero());
        body->SetPosition(start);
    }
    auto* runner = p->GetComponent<PlayerBlocksBusterController>();
    auto* pad = p->GetComponent<PlayerCollectCubesController>();
    auto* stick = p->GetComponent<PlayerHoleIoController>();
    if (runner) {
        runner->dis = start.x;
        runner->isPlaying = true;
        runner->SetEnabled(index == 0);
        // Start is called by hand so that a scheme chosen again sets itself up anew. It has to
        // follow the body reset, which would otherwise undo its settings.
        if (index == 0) runner->Start();
    }
    if (pad) {
        pad->SetEnabled(index == 1);
        if (index == 1) pad->Start();
    }
    if (stick) {
        stick->SetEnabled(index == 2);
        if (index == 2) stick->Start();
    }
}

} // namespace content::demo
