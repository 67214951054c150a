#pragma once

namespace engine {
class RigidBody;
}

// Short forms of the rigid-body settings scripts change most. The constraint flags are the
// engine's: freeze position x 2, y 4, z 8; freeze rotation x 16, y 32, z 64.
// A null body is left alone (the pointer forms exist for lookups that may find none).
namespace ExtensionRigidbody {

// The constraint set becomes exactly the flags given (all others cleared).
void Constraints(engine::RigidBody* a, bool isFrzPosX = false, bool isFrzPosY = false, bool isFrzPosZ = false,
                 bool isFrzRotX = false, bool isFrzRotY = false, bool isFrzRotZ = false);
void FreezeAll(engine::RigidBody* a); // 126
void FreezePos(engine::RigidBody* a); // 14
void FreezeRot(engine::RigidBody* a); // 112
void None(engine::RigidBody* a);      // 0
void V0(engine::RigidBody* a);        // velocity zero
void UseG(engine::RigidBody* a, bool useGravity = true);
void NoG(engine::RigidBody* a);

inline void Constraints(engine::RigidBody& a, bool isFrzPosX = false, bool isFrzPosY = false,
                        bool isFrzPosZ = false, bool isFrzRotX = false, bool isFrzRotY = false,
                        bool isFrzRotZ = false) {
    Constraints(&a, isFrzPosX, isFrzPosY, isFrzPosZ, isFrzRotX, isFrzRotY, isFrzRotZ);
}
inline void FreezeAll(engine::RigidBody& a) {
    FreezeAll(&a);
}
inline void FreezePos(engine::RigidBody& a) {
    FreezePos(&a);
}
inline void FreezeRot(engine::RigidBody& a) {
    FreezeRot(&a);
}
inline void None(engine::RigidBody& a) {
    None(&a);
}
inline void V0(engine::RigidBody& a) {
    V0(&a);
}
inline void UseG(engine::RigidBody& a, bool useGravity = true) {
    UseG(&a, useGravity);
}
inline void NoG(engine::RigidBody& a) {
    NoG(&a);
}

} // namespace ExtensionRigidbody
