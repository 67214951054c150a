#include "engine/physics/OverlapCache.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {
bool Before(std::uint64_t a0, std::uint64_t b0, std::uint64_t a1, std::uint64_t b1) {
    return a0 != a1 ? a0 < a1 : b0 < b1;
}
} // namespace

void OverlapCache::Store(const btTransform& t, btVector3 (&out)[4]) {
    for (int r = 0; r < 3; ++r) out[r] = t.getBasis()[r];
    out[3] = t.getOrigin();
}

// Bit patterns, not values: -0 and 0 may not give GJK the same path, and NaN never matches.
bool OverlapCache::Same(const btTransform& t, const btVector3 (&stored)[4]) {
    for (int r = 0; r < 4; ++r) {
        const btVector3& v = r < 3 ? t.getBasis()[r] : t.getOrigin();
        if (std::memcmp(v.m_floats, stored[r].m_floats, 3 * sizeof(btScalar)) != 0) return false;
    }
    return true;
}

bool OverlapCache::Find(const Side& a, const Side& b, bool& overlap) const {
    auto it = std::lower_bound(previous_.begin(), previous_.end(), a, [&](const Entry& e, const Side& s) {
        return Before(e.a, e.b, s.collider, b.collider);
    });
    if (it == previous_.end() || it->a != a.collider || it->b != b.collider) return false;
    if (it->serialA != a.shapeSerial || it->serialB != b.shapeSerial) return false;
    if (!Same(*a.pose, it->poseA) || !Same(*b.pose, it->poseB)) return false;
    overlap = it->overlap;
    return true;
}

void OverlapCache::Remember(const Side& a, const Side& b, bool overlap) {
    Entry& e = current_.emplace_back();
    e.a = a.collider;
    e.b = b.collider;
    e.serialA = a.shapeSerial;
    e.serialB = b.shapeSerial;
    Store(*a.pose, e.poseA);
    Store(*b.pose, e.poseB);
    e.overlap = overlap;
}

void OverlapCache::EndStep() {
    std::sort(current_.begin(), current_.end(),
              [](const Entry& x, const Entry& y) { return Before(x.a, x.b, y.a, y.b); });
    previous_.swap(current_);
    current_.clear();
}

void OverlapCache::Clear() {
    previous_.clear();
    current_.clear();
}

} // namespace engine
