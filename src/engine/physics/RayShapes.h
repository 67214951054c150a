#pragma once

// Closed-form ray tests against the shapes the physics world makes (box, sphere, capsule, and
// compounds of them), in place of Bullet's iterative convex cast, which stops up to about 1 cm
// short of the surface and costs thousands of instructions even for a box.
//
// A ray hits a shape where it first enters it at a distance t with 0 < t < maxT: a ray starting
// inside a shape (or on its surface) does not hit it, as with Bullet's cast.
#include <btBulletCollisionCommon.h>

namespace engine::ray_shapes {

// The entry of the ray from + t * dir (dir of unit length) into the shape in its own frame:
// the distance and the outward normal there.
bool Box(const btVector3& halfExtents, const btVector3& from, const btVector3& dir, float maxT, float& t,
         btVector3& normal);
bool Sphere(float radius, const btVector3& from, const btVector3& dir, float maxT, float& t,
            btVector3& normal);
// Capsule along its local axis (0 x, 1 y, 2 z): the centre segment spans +-halfHeight.
bool Capsule(float radius, float halfHeight, int axis, const btVector3& from, const btVector3& dir,
             float maxT, float& t, btVector3& normal);

// Whether Convex() knows the shape's kind (Bullet's box, sphere and capsules).
bool Supported(const btCollisionShape& shape);
// The entry into a supported convex shape at its world pose; normal in world space.
bool Convex(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
            const btVector3& dir, float maxT, float& t, btVector3& normal);

// Stands in for btCollisionWorld::rayTestSingle on a ray from `from` to `to`: reports to the
// callback the hits nearer than its closest hit fraction, compound children in child order with
// their child index in the local shape info, normals in world space. Shapes it does not know go
// to Bullet's own test.
void RayTestObject(const btVector3& from, const btVector3& to, const btCollisionObject* object,
                   btCollisionWorld::RayResultCallback& callback);

} // namespace engine::ray_shapes
