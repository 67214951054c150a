/*
 * Update polls the animator, enables the joints once it is off, then disables itself.
 */
#include "content/RagdollJoints.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Joint.h"

void RagdollJoints::Update() {
    if (!animator || animator->IsEnabled()) return;
    for (const auto& j : joints)
        if (j) j->SetEnabled(true);
    SetEnabled(false);
}
