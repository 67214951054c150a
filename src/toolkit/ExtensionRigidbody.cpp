/*
 * Sets constraints, velocity and gravity on a rigid body, skipping a null one. The constraint
 * functions each pass a complete mask built from one bit per axis.
 */
#include "toolkit/ExtensionRigidbody.h"

#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RigidBody.h"

namespace ExtensionRigidbody {

void Constraints(engine::RigidBody* a, bool isFrzPosX, bool isFrzPosY, bool isFrzPosZ, bool isFrzRotX,
                 bool isFrzRotY, bool isFrzRotZ) {
    if (!a) return;
    // Starts from 0, not from the body's current mask, so an axis passed as false is left out.
    int flags = 0;
    if (isFrzPosX) flags |= 2;
    if (isFrzPosY) flags |= 4;
    if (isFrzPosZ) flags |= 8;
    if (isFrzRotX) flags |= 16;
    if (isFrzRotY) flags |= 32;
    if (isFrzRotZ) flags |= 64;
    a->SetConstraints(flags);
}

void FreezeAll(engine::RigidBody* a) {
    // 126 is all six bits: 2 + 4 + 8 + 16 + 32 + 64.
    if (a) a->SetConstraints(126);
}
void FreezePos(engine::RigidBody* a) {
    // The position bits, 2 + 4 + 8.
    if (a) a->SetConstraints(14);
}
void FreezeRot(engine::RigidBody* a) {
    // The rotation bits, 16 + 32 + 64.
    if (a) a->SetConstraints(112);
}
void None(engine::RigidBody* a) {
    if (a) a->SetConstraints(0);
}
void V0(engine::RigidBody* a) {
    if (a) a->SetVelocity(engine::Vector3::Zero());
}
void UseG(engine::RigidBody* a, bool useGravity) {
    if (a) a->SetUseGravity(useGravity);
}
void NoG(engine::RigidBody* a) {
    UseG(a, false);
}

} // namespace ExtensionRigidbody
