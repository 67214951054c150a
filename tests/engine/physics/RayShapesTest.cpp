#include "engine/physics/RayShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace rs = engine::ray_shapes;

namespace {

struct Hit {
    float fraction;
    btVector3 normal;
    int child;
};

// Every hit, as RaycastAll takes them: the closest fraction stays 1.
struct Recorder : btCollisionWorld::RayResultCallback {
    std::vector<Hit> hits;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        EXPECT_TRUE(normalInWorld);
        hits.push_back({r.m_hitFraction, r.m_hitNormalLocal,
                        r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1});
        return m_closestHitFraction;
    }
};

std::vector<Hit> Ours(const btCollisionObject& o, const btVector3& from, const btVector3& to) {
    Recorder r;
    rs::RayTestObject(from, to, &o, r);
    return r.hits;
}

std::vector<Hit> Bullets(btCollisionObject& o, const btVector3& from, const btVector3& to) {
    Recorder r;
    btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                    btTransform(btMatrix3x3::getIdentity(), to), &o, o.getCollisionShape(),
                                    o.getWorldTransform(), r);
    return r.hits;
}

// The shapes as the physics world makes them (boxes keep their full half extents whatever the
// margin), each with a grown and a shrunk copy to tell grazing rays from real disagreements.
struct Case {
    std::string name;
    std::unique_ptr<btCollisionShape> shape, grown, shrunk;
};

std::unique_ptr<btCollisionShape> MakeBox(btVector3 h, float by) {
    h += btVector3(by, by, by);
    auto box = std::make_unique<btBoxShape>(h);
    box->setMargin(std::min(0.04f, 0.5f * h[h.minAxis()]));
    return box;
}

std::unique_ptr<btCollisionShape> MakeCapsule(int axis, float r, float cyl) {
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
    return std::make_unique<btCapsuleShape>(r, cyl);
}

std::vector<Case> Cases() {
    const float g = 0.015f;
    std::vector<Case> cases;
    auto box = [&](const char* name, btVector3 h) {
        cases.push_back({name, MakeBox(h, 0), MakeBox(h, g), MakeBox(h, -g)});
    };
    box("box", btVector3(1.0f, 0.5f, 2.0f));
    box("thin box", btVector3(0.03f, 1.0f, 1.0f)); // thinner than the default margin
    cases.push_back({"sphere", std::make_unique<btSphereShape>(0.7f),
                     std::make_unique<btSphereShape>(0.7f + g), std::make_unique<btSphereShape>(0.7f - g)});
    for (int axis = 0; axis < 3; ++axis)
        cases.push_back({"capsule axis " + std::to_string(axis), MakeCapsule(axis, 0.4f, 1.2f),
                         MakeCapsule(axis, 0.4f + g, 1.2f), MakeCapsule(axis, 0.4f - g, 1.2f)});
    return cases;
}

std::vector<btTransform> Poses() {
    return {btTransform(btQuaternion::getIdentity(), btVector3(1, 2, 3)),
            btTransform(btQuaternion(btVector3(1, 1, 0).normalized(), 0.7f), btVector3(-2, 0.5f, 1)),
            btTransform(btQuaternion(btVector3(0, 1, 0), 1.5707963f), btVector3(0, 0, -4))};
}

// A small fixed sequence of numbers in [-1, 1].
struct Numbers {
    std::uint32_t s = 12345;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1u << 23) - 1.0f;
    }
    btVector3 Vec() { return btVector3(Next(), Next(), Next()); }
};

} // namespace

// Rays from every side, aimed near and past the shapes at every pose: the exact entry agrees with
// Bullet's cast within its centimetre, except for rays that graze the surface within that centimetre.
TEST(RayShapes, AgreeWithBulletsCastOnEveryShape) {
    Numbers rnd;
    int hitsCompared = 0, missesCompared = 0, bandCases = 0, normalsAgree = 0, bulletStrays = 0;
    for (const Case& c : Cases()) {
        for (const btTransform& pose : Poses()) {
            btCollisionObject object, grown, shrunk;
            object.setCollisionShape(c.shape.get());
            grown.setCollisionShape(c.grown.get());
            shrunk.setCollisionShape(c.shrunk.get());
            for (btCollisionObject* o : {&object, &grown, &shrunk}) o->setWorldTransform(pose);
            for (int i = 0; i < 300; ++i) {
                btVector3 from = rnd.Vec();
                from = pose.getOrigin() + from.normalized() * (3.0f + 2.0f * rnd.Next());
                const btVector3 aim = pose.getOrigin() + rnd.Vec() * 1.6f;
                const btVector3 to = from + (aim - from) * 3.0f;
                SCOPED_TRACE(c.name + " ray " + std::to_string(i));
                const std::vector<Hit> ours = Ours(object, from, to), bullets = Bullets(object, from, to);
                ASSERT_LE(ours.size(), 1u);
                if (ours.size() != bullets.size()) {
                    if (ours.empty()) {
                        // Bullet's cast now and then reports a hit far off the shape.
                        btVector3 lo, hi;
                        c.grown->getAabb(pose, lo, hi);
                        const btVector3 p = from.lerp(to, bullets[0].fraction);
                        if (!TestPointAgainstAabb2(lo, hi, p)) {
                            ++bulletStrays;
                            continue;
                        }
                    }
                    // Only where Bullet's centimetre decides: a ray grazing the surface, or
                    // starting just inside or outside it (the grown and shrunk shapes differ).
                    EXPECT_NE(Ours(grown, from, to).size(), Ours(shrunk, from, to).size());
                    ++bandCases;
                    continue;
                }
                if (ours.empty()) {
                    ++missesCompared;
                    continue;
                }
                ++hitsCompared;
                const float length = (to - from).length();
                const btVector3 dir = (to - from) / length;
                const float d = (ours[0].fraction - bullets[0].fraction) * length;
                // Bullet stops within a centimetre of the surface (never beyond it): along the
                // ray, that is a centimetre over the cosine of the angle of incidence.
                const float incidence = -ours[0].normal.dot(dir);
                EXPECT_GT(incidence, 0.0f);
                EXPECT_GE(d, -1.0e-3f);
                EXPECT_LE(d * incidence, 0.0105f);
                EXPECT_NEAR(ours[0].normal.length(), 1.0f, 1e-4f);
                // Bullet's normal is taken where it stopped: near an edge it leans.
                EXPECT_GT(ours[0].normal.dot(bullets[0].normal), 0.0f);
                if (ours[0].normal.dot(bullets[0].normal) > 0.99f) ++normalsAgree;
                // The point lies on the surface: the grown shape is entered just before it.
                const std::vector<Hit> outer = Ours(grown, from, to);
                if (outer.empty()) continue; // starts within the grown shape
                const float before = (ours[0].fraction - outer[0].fraction) * length;
                EXPECT_GT(before, 0.0f);
                EXPECT_LT(before * incidence, 0.0155f);
            }
        }
    }
    // The table is not empty on either side.
    EXPECT_GT(hitsCompared, 500);
    EXPECT_GT(missesCompared, 500);
    EXPECT_LT(bandCases, 30);
    EXPECT_LT(bulletStrays, 10);
    EXPECT_GT(normalsAgree, hitsCompared * 9 / 10);
}

// Rays that start inside a shape do not hit it (as Bullet's cast); from outside, each face.
TEST(RayShapes, FacesFromEachSideAndNoHitFromInside) {
    const btVector3 h(1.0f, 0.5f, 2.0f);
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            btVector3 from(0.2f, 0.1f, -0.3f), dir(0, 0, 0);
            from[axis] = side * 5.0f;
            dir[axis] = -side;
            float t;
            btVector3 n;
            ASSERT_TRUE(rs::Box(h, from, dir, 100, t, n));
            EXPECT_FLOAT_EQ(t, 5.0f - h[axis]);
            EXPECT_FLOAT_EQ(n[axis], side);
            EXPECT_FALSE(rs::Box(h, from, dir, 5.0f - h[axis], t, n)); // the limit is exclusive
            EXPECT_FALSE(rs::Box(h, from, -dir, 100, t, n));           // pointing away
            ASSERT_TRUE(rs::Capsule(0.5f, 1.0f, axis, from, dir, 100, t, n));
            // Through the cap: its sphere (centre 1 along the axis) met off its centre line.
            const float offAxis2 = from.length2() - from[axis] * from[axis];
            EXPECT_NEAR(t, 4.0f - std::sqrt(0.25f - offAxis2), 1e-5f);
            EXPECT_NEAR(n[axis], side * std::sqrt(0.25f - offAxis2) / 0.5f, 1e-5f);
        }
    const std::vector<Case> cases = Cases();
    for (const Case& c : cases) {
        btCollisionObject o;
        o.setCollisionShape(c.shape.get());
        o.setWorldTransform(btTransform(btQuaternion(btVector3(0, 0, 1), 0.3f), btVector3(1, 1, 1)));
        for (const btVector3& d : {btVector3(1, 0, 0), btVector3(0, -1, 0), btVector3(0.3f, 0.4f, -0.8f)}) {
            SCOPED_TRACE(c.name);
            const btVector3 from(1.01f, 0.99f, 1.0f);
            EXPECT_TRUE(Ours(o, from, from + d.normalized() * 10).empty());
            EXPECT_TRUE(Bullets(o, from, from + d.normalized() * 10).empty());
        }
    }
}
