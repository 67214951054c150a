/*
 * Intersects rays with boxes, spheres and capsules by solving for the entry distance directly, and
 * feeds the hits to a Bullet ray callback. RayTestObject splits the segment into a unit direction
 * and a length, Convex carries that ray into the frame of one shape and picks the test by shape
 * type, and the distance comes back as a fraction of the segment. The tests share no state: the
 * callback's closest hit fraction is the bound that limits later tests. On a miss, t and normal
 * keep their old values, so callers read them only after true.
 */
#include "engine/physics/RayShapes.h"

#include <algorithm>
#include <cmath>

namespace engine::ray_shapes {

namespace {

btVector3 AxisVector(int axis, float value) {
    btVector3 v(0, 0, 0);
    v[axis] = value;
    return v;
}

// Entry into the sphere of `radius` around `centre` (the origin is known to be outside it).
bool SphereAt(const btVector3& centre, float radius, const btVector3& from, const btVector3& dir, float maxT,
              float& t, btVector3& normal) {
    // With dir of unit length, |o + dir * t| = radius becomes t² + 2bt + c = 0, whose smaller root
    // is the entry. Radius 1, from (-3, 0, 0) along +x: b = -3, c = 8, disc = 1, hit = 2.
    const btVector3 o = from - centre;
    const float b = o.dot(dir);
    const float c = o.length2() - radius * radius;
    if (c <= 0.0f || b >= 0.0f) return false; // inside, or heading away
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    const float hit = -b - std::sqrt(disc);
    if (!(hit > 0.0f) || hit >= maxT) return false;
    t = hit;
    normal = (o + dir * hit) / radius;
    return true;
}

} // namespace

bool Box(const btVector3& h, const btVector3& from, const btVector3& dir, float maxT, float& t,
         btVector3& normal) {
    // The ray is inside the box while it is inside all three slabs: near is the latest entry, far
    // the earliest exit. Half extents 1, from (-3, 0, 0) along +x: near = 2, far = 4, normal (-1,
    // 0, 0).
    float near = -BT_LARGE_FLOAT, far = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Dividing by zero here could give 0 * infinity, a NaN, for an origin exactly on a face
        // plane.
        if (dir[i] == 0.0f) {
            if (std::abs(from[i]) > h[i]) return false; // parallel to the slab, outside it
            continue;
        }
        const float inv = 1.0f / dir[i];
        float t0 = (-h[i] - from[i]) * inv, t1 = (h[i] - from[i]) * inv;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > near) {
            near = t0;
            axis = i;
        }
        far = std::min(far, t1);
        if (near > far) return false;
    }
    if (axis < 0 || !(near > 0.0f) || near >= maxT) return false; // starts inside, or too far
    t = near;
    normal = AxisVector(axis, dir[axis] > 0.0f ? -1.0f : 1.0f);
    return true;
}

bool Sphere(float radius, const btVector3& from, const btVector3& dir, float maxT, float& t,
            btVector3& normal) {
    return SphereAt(btVector3(0, 0, 0), radius, from, dir, maxT, t, normal);
}

bool Capsule(float radius, float halfHeight, int axis, const btVector3& from, const btVector3& dir,
             float maxT, float& t, btVector3& normal) {
    const float r2 = radius * radius;
    // Starting inside (within radius of the centre segment): no hit.
    const btVector3 nearest = AxisVector(axis, std::clamp(from[axis], -halfHeight, halfHeight));
    if ((from - nearest).length2() <= r2) return false;
    // The side: the infinite cylinder, where its entry lies along the segment. The capsule lies
    // within that cylinder, so such an entry is the capsule's.
    const btVector3 o = from - AxisVector(axis, from[axis]);
    // d is not of unit length, so the quadratic keeps its factor a; hit is still a distance along
    // dir.
    const btVector3 d = dir - AxisVector(axis, dir[axis]);
    const float a = d.length2();
    // A ray almost parallel to the axis would divide by nearly zero; it can only enter through a
    // cap.
    if (a > 1.0e-12f) {
        const float b = o.dot(d), c = o.length2() - r2;
        const float disc = b * b - a * c;
        if (disc < 0.0f) return false; // misses the cylinder, so the capsule too
        const float hit = (-b - std::sqrt(disc)) / a;
        const float along = from[axis] + dir[axis] * hit;
        // c <= 0 is an origin within the infinite cylinder but beyond an end, where this root lies
        // behind the ray; the caps decide then.
        if (c > 0.0f && std::abs(along) <= halfHeight) {
            if (!(hit > 0.0f) || hit >= maxT) return false;
            t = hit;
            normal = (o + d * hit) / radius;
            return true;
        }
    }
    // Otherwise it enters through a cap: the nearer entry of the two end spheres.
    float best = maxT;
    // Passing best as the limit lets the second sphere win only with a nearer entry. The check at
    // the top already ruled out an origin inside either sphere, as SphereAt requires.
    bool found = false;
    for (float end : {-halfHeight, halfHeight}) {
        float ht;
        btVector3 hn;
        if (SphereAt(AxisVector(axis, end), radius, from, dir, best, ht, hn)) {
            best = ht;
            normal = hn;
            found = true;
        }
    }
    if (found) t = best;
    return found;
}

// Must list the same types as the switch in Convex, which reports a miss for others.
bool Supported(const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
    case SPHERE_SHAPE_PROXYTYPE:
    case CAPSULE_SHAPE_PROXYTYPE:
        return true;
    default:
        return false;
    }
}

bool Convex(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
            const btVector3& dir, float maxT, float& t, btVector3& normal) {
    // Vector * basis multiplies by the transpose, the inverse of a rotation; basis * n below turns
    // the normal back.
    const btMatrix3x3& basis = pose.getBasis();
    // Into the shape's frame: rotation only, so distances hold.
    const btVector3 o = (from - pose.getOrigin()) * basis;
    const btVector3 d = dir * basis;
    btVector3 n;
    bool hit = false;
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        hit = Box(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), o, d, maxT, t, n);
        break;
    case SPHERE_SHAPE_PROXYTYPE:
        hit = Sphere(static_cast<const btSphereShape&>(shape).getRadius(), o, d, maxT, t, n);
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        // getHalfHeight leaves out the caps, matching the centre segment Capsule expects.
        hit = Capsule(capsule.getRadius(), capsule.getHalfHeight(), capsule.getUpAxis(), o, d, maxT, t, n);
        break;
    }
    default:
        return false;
    }
    if (hit) normal = (basis * n).normalized();
    return hit;
}

void RayTestObject(const btVector3& from, const btVector3& to, const btCollisionObject* object,
                   btCollisionWorld::RayResultCallback& callback) {
    const btCollisionShape& shape = *object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    btVector3 dir = to - from;
    const float length = dir.length();
    if (!(length > 0.0f)) return;
    dir /= length;
    auto report = [&](const btTransform& at, const btCollisionShape& part,
                      btCollisionWorld::LocalShapeInfo* info) {
        float t;
        btVector3 normal;
        // On a segment of length 10 with closest fraction 0.4, only entries before 4 count; one at
        // 3 is reported as 0.3.
        if (!Convex(part, at, from, dir, callback.m_closestHitFraction * length, t, normal)) return;
        const float fraction = t / length;
        if (!(fraction < callback.m_closestHitFraction)) return;
        btCollisionWorld::LocalRayResult result(object, info, normal, fraction);
        callback.addSingleResult(result, true);
    };
    if (Supported(shape)) {
        report(pose, shape, nullptr);
        return;
    }
    const auto fallback = [&] {
        const btTransform fromPose(btMatrix3x3::getIdentity(), from), toPose(btMatrix3x3::getIdentity(), to);
        btCollisionWorld::rayTestSingle(fromPose, toPose, const_cast<btCollisionObject*>(object),
                                        object->getCollisionShape(), pose, callback);
    };
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return fallback();
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    const int count = compound.getNumChildShapes();
    // Checked before anything is reported, since the fallback tests the whole compound and would
    // repeat hits already given.
    for (int i = 0; i < count; ++i)
        if (!Supported(*compound.getChildShape(i))) return fallback();
    for (int i = 0; i < count; ++i) {
        // Lives only for this iteration, so a callback has to copy the child index during
        // addSingleResult.
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = -1;
        info.m_triangleIndex = i;
        report(pose * compound.getChildTransform(i), *compound.getChildShape(i), &info);
    }
}

} // namespace engine::ray_shapes
