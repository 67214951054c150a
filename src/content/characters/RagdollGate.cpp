/*
 * Polls each frame and switches ragdoll pieces on in two one-way steps, bodies then joints, after
 * which it disables itself.
 */
#include "content/characters/RagdollGate.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"

namespace content {

void RagdollGate::Bodies() {
    for (const auto& b : bodies)
        if (b) b->SetEnabled(true);
    bodiesIn_ = true;
}

void RagdollGate::Update() {
    if (!bodiesIn_ && runner &&
        engine::Vector3::Distance(runner->Position(), GetTransform().Position()) < wakeDistance)
        Bodies();
    if (!animator || animator->IsEnabled()) return;
    // With no runner near, the bodies come in here, so the joints find them enabled.
    if (!bodiesIn_) Bodies();
    for (const auto& j : joints)
        if (j) j->SetEnabled(true);
    SetEnabled(false);
}

} // namespace content
