#include "toolkit/Hpm.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "toolkit/M.h"
#include "toolkit/Q.h"
#include "toolkit/V3.h"

using engine::Vector3;

namespace {

// g of the engine's gravity setting, read at every use so that a changed setting counts.
float Gravity() {
    return engine::Physics::Gravity().y;
}

} // namespace

namespace Hpm {

Vector3 Pnt(const Vector3& a, const Vector3& v0, float time) {
    return a + v0 * time + V3::u * Gravity() * (time * time) / 2.0f;
}

std::vector<Vector3> Pnts(const Vector3& a, const Vector3& v0, float time, int n) {
    std::vector<Vector3> out{a};
    for (int i = 1; i <= n; ++i)
        out.push_back(Pnt(a, v0, static_cast<float>(i) * time / static_cast<float>(n)));
    return out;
}

float V0H(const Vector3& v0) {
    return v0.y * v0.y / (-2.0f * Gravity());
}

float V0Ang(const Vector3& v0) {
    const Vector3 flat{v0.x, 0.0f, v0.z};
    // The angle to the horizontal part; straight up or down has no horizontal part to measure
    // from (the plain angle would call it 0), so it is a full 90 degrees.
    const float ang = flat.Magnitude() <= 0.00001f && std::fabs(v0.y) > 0.00001f ? 90.0f : V3::Ang(v0, flat);
    return v0.y < 0.0f ? -ang : ang;
}

Vector3 H(const Vector3& a, const Vector3& b, float h) {
    float time, ang;
    return H(a, b, h, time, ang);
}

Vector3 H(const Vector3& a, const Vector3& b, float h, float& time, float& ang) {
    const float g = Gravity();
    const float rise = std::sqrt(-2.0f * h / g);
    const float fall = std::sqrt(2.0f * (b.y - a.y - h) / g);
    time = rise + fall;
    const float w = std::sqrt(-2.0f * g * h);
    // No horizontal way to go needs no horizontal speed, even in no time (a == b with h = 0).
    auto across = [time](float d) { return d == 0.0f ? 0.0f : d / time; };
    const Vector3 v0{across(b.x - a.x), w, across(b.z - a.z)};
    ang = V0Ang(v0);
    return v0;
}

Vector3 Ang(const Vector3& a, const Vector3& b, float ang) {
    float time, h;
    return Ang(a, b, ang, time, h);
}

Vector3 Ang(const Vector3& a, const Vector3& b, float ang, float& time, float& h) {
    const float g = Gravity();
    const Vector3 flat{b.x - a.x, 0.0f, b.z - a.z};
    const float dis = flat.Magnitude();
    const float k = M::Tan(ang);
    const float dy = b.y - a.y;
    const float u = std::sqrt(g * dis * dis / (2.0f * (dy - dis * k)));
    const Vector3 v0 = Q::LookRot(flat) * Vector3{0.0f, k * u, u};
    h = v0.y * v0.y / (-2.0f * g);
    const float rise = std::sqrt(-2.0f * h / g);
    const float fall = std::sqrt(2.0f * (dy - h) / g);
    // Launched downwards, the apex h lies before the launch (on the mirrored arc): the flight is
    // the fall from that apex less the rise to it, not their sum.
    time = v0.y < 0.0f ? fall - rise : rise + fall;
    return v0;
}

} // namespace Hpm
