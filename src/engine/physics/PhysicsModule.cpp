/*
 * Ties PhysicsSystem to the engine's module hooks: construction resets it and each fixed step
 * advances it by the fixed delta.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

PhysicsModule::PhysicsModule() {
    PhysicsSystem::Get().Reset();
}

PhysicsModule::~PhysicsModule() = default;

void PhysicsModule::PhysicsStep() {
    PhysicsSystem::Get().Step(Time::FixedDeltaTime());
}

} // namespace engine
