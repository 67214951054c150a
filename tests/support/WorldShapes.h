/*
 * Fills in PhysicsWorld descriptions for tests. The shape helpers return plain values with only
 * the type and its own dimensions set, leaving other fields at their defaults; AddCollider
 * combines such a shape with a body, pose, trigger flag and layer, and returns the id the world
 * gives it.
 */
#pragma once

// Shapes and colliders for tests that drive the physics world directly.
#include "engine/physics/PhysicsWorld.h"

namespace support {

// Takes half extents: Box(0.5, 0.5, 0.5) is a cube with sides of length 1.
inline engine::PhysicsWorld::Shape Box(float hx, float hy, float hz) {
    engine::PhysicsWorld::Shape s;
    s.type = engine::PhysicsWorld::ShapeType::Box;
    s.halfExtents = btVector3(hx, hy, hz);
    return s;
}

inline engine::PhysicsWorld::Shape Sphere(float r) {
    engine::PhysicsWorld::Shape s;
    s.type = engine::PhysicsWorld::ShapeType::Sphere;
    s.radius = r;
    return s;
}

inline engine::PhysicsWorld::Shape Capsule(float r, float height, int axis) {
    engine::PhysicsWorld::Shape s;
    s.type = engine::PhysicsWorld::ShapeType::Capsule;
    s.radius = r;
    s.height = height;
    s.axis = axis;
    return s;
}

inline engine::PhysicsWorld::Id AddCollider(engine::PhysicsWorld& w, engine::PhysicsWorld::Id body,
                                            const engine::PhysicsWorld::Shape& shape, const btTransform& pose,
                                            bool trigger = false, int layer = 0) {
    engine::PhysicsWorld::ColliderDesc d;
    d.shape = shape;
    d.body = body;
    d.pose = pose;
    d.trigger = trigger;
    d.layer = layer;
    return w.AddCollider(d);
}

} // namespace support
