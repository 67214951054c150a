/*
 * Keeps two lists of overlap answers: Find searches last step's sorted list while Remember appends
 * to this step's unsorted one, and EndStep sorts and swaps them. An answer lasts one step, so a
 * pair answered by Find must be remembered again to be found next time.
 */
#include "engine/physics/OverlapCache.h"

#include "engine/physics/BulletMath.h"

#include <algorithm>

namespace engine {

namespace {
// Orders by the first id, then the second: (3, 9) comes before (4, 1), and (3, 2) before (3, 9).
// The pair (a, b) is a different key from (b, a), so callers must keep one order.
bool Before(std::uint64_t a0, std::uint64_t b0, std::uint64_t a1, std::uint64_t b1) {
    return a0 != a1 ? a0 < a1 : b0 < b1;
}
} // namespace

bool OverlapCache::Find(const Side& a, const Side& b, bool& overlap) const {
    auto it = std::lower_bound(previous_.begin(), previous_.end(), a, [&](const Entry& e, const Side& s) {
        return Before(e.a, e.b, s.collider, b.collider);
    });
    // lower_bound gives the first entry not before the key, which may belong to another pair. On
    // any miss `overlap` is left untouched.
    if (it == previous_.end() || it->a != a.collider || it->b != b.collider) return false;
    if (it->serialA != a.shapeSerial || it->serialB != b.shapeSerial) return false;
    if (!bullet::SameBits(*a.pose, it->poseA) || !bullet::SameBits(*b.pose, it->poseB)) return false;
    overlap = it->overlap;
    return true;
}

void OverlapCache::Remember(const Side& a, const Side& b, bool overlap) {
    Entry& e = current_.emplace_back();
    e.a = a.collider;
    e.b = b.collider;
    e.serialA = a.shapeSerial;
    e.serialB = b.shapeSerial;
    // The poses are copied, so the pointers in Side need to be valid only during the call.
    e.poseA = *a.pose;
    e.poseB = *b.pose;
    e.overlap = overlap;
}

void OverlapCache::EndStep() {
    std::sort(current_.begin(), current_.end(),
              [](const Entry& x, const Entry& y) { return Before(x.a, x.b, y.a, y.b); });
    previous_.swap(current_);
    current_.clear();
}

} // namespace engine
