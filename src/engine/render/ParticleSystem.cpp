/*
 * Simulates particles on the CPU and turns them into one camera-facing quad each. Advance() moves
 * and retires live particles, then, while playing, works out how many are due from bursts and the
 * steady rate and passes the counts to Spawn(). Collect() sorts the survivors by distance from the
 * camera, rebuilds the system's own mesh from them in world space and submits it once per
 * material. Stopping ends emission only, so remaining particles go on moving and drawing until
 * their lifetime runs out.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/core/EngineState.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

// A soft round dot, the default particle picture, shared by every system of the engine.
std::shared_ptr<Material> MakeDefaultMaterial() {
    {
        const int n = 32;
        auto tex = Texture::Create(n, n, "Particle");
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                // Sampling at pixel centres keeps the dot symmetric: x = 0 gives -0.969 and x = 31
                // gives 0.969.
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                // Smooth falloff from centre to rim: halfway out a = 0.5 gives alpha 0.5, while a
                // corner at distance 1.37 is clamped to 0.
                tex->SetPixel(x, y, Color(1, 1, 1, a * a * (3 - 2 * a)));
            }
        tex->SetWrap(WrapMode::Clamp);
        auto m = Material::Create("Particles/Standard Unlit");
        m->SetName("Default-Particle");
        m->SetMainTexture(tex);
        return m;
    }
}

struct Shared {
    std::shared_ptr<Material> material = MakeDefaultMaterial();
    std::uint32_t seed = 12345; // each system's random stream starts from the next one
};

const std::shared_ptr<Material>& DefaultMaterial() {
    return EngineState::Get<Shared>().material;
}

std::uint32_t NextSeed() {
    // Advances the stored seed and returns the new value, so successive systems get different
    // streams. The unsigned sum wraps, and since the step is odd no seed repeats until all 32-bit
    // values have been used.
    return EngineState::Get<Shared>().seed += 0x9E3779B9u;
}

} // namespace

ParticleSystem::ParticleSystem() : rng_(NextSeed()), mesh_(Mesh::Create("Particles")) {
    castShadows = false;
    receiveShadows = false;
    SetSharedMaterial(DefaultMaterial());
}

// A copy gets the settings, not the running state or the particles.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Renderer(o), duration(o.duration), loop(o.loop), playOnAwake(o.playOnAwake),
      startLifetime(o.startLifetime), startSpeed(o.startSpeed), startSize(o.startSize),
      startColor(o.startColor), gravityModifier(o.gravityModifier), maxParticles(o.maxParticles),
      simulationSpace(o.simulationSpace), rateOverTime(o.rateOverTime), bursts(o.bursts),
      coneAngle(o.coneAngle), coneRadius(o.coneRadius), colorOverLifetime(o.colorOverLifetime),
      colorAtEnd(o.colorAtEnd), sizeAtEnd(o.sizeAtEnd), rng_(NextSeed()), mesh_(Mesh::Create("Particles")) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::OnEnabledInHierarchy() {
    Renderer::OnEnabledInHierarchy();
    // started_ limits playOnAwake to the first enable, so disabling and re-enabling does not
    // restart a stopped system. Play() sets it too, so a system started by hand earlier is not
    // started again here.
    if (!started_) {
        started_ = true;
        if (playOnAwake) Play();
    }
}

void ParticleSystem::Play() {
    // A call while playing changes nothing; to restart the cycle, call Stop() first. Particles
    // left from an earlier run are kept.
    if (playing_) return;
    started_ = true;
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
}

void ParticleSystem::Stop(ParticleStop how) {
    playing_ = false;
    if (how == ParticleStop::StopEmittingAndClear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Works whether or not the system is playing and leaves the clock, the bursts and the emission
    // debt alone; maxParticles still applies.
    Spawn(count);
}

float ParticleSystem::Random01() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
}

void ParticleSystem::Spawn(int count) {
    const Transform& t = GetTransform();
    Vector3 origin = t.Position();
    Quaternion rot = t.Rotation();
    // The clamp stops short of 90 degrees, where the tangent has no finite value.
    const float tanAngle = std::tan(std::clamp(coneAngle, 0.0f, 89.0f) * 3.14159265f / 180.0f);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // The square root spreads points evenly over the disc: half the radius encloses a quarter
        // of the area, and r falls below 0.5 for exactly the draws below 0.25.
        float a = Random01() * 6.2831853f, r = std::sqrt(Random01());
        Vector3 disc(std::cos(a) * r, std::sin(a) * r, 0);
        // The direction leans outward with distance from the axis: the centre goes straight along
        // +z, and at the rim with coneAngle 25 the sideways part is 0.466 against 1 forward, which
        // is 25 degrees.
        Vector3 localDir = Vector3(disc.x * tanAngle, disc.y * tanAngle, 1).Normalized();
        Particle p;
        Vector3 localPos = disc * coneRadius;
        // World particles are placed once and no longer follow the object. Local ones stay in its
        // frame, and WorldBounds() and Collect() apply the current matrix to them.
        if (simulationSpace == ParticleSpace::World) {
            p.position = origin + rot * localPos;
            p.velocity = rot * localDir * startSpeed;
        } else {
            p.position = localPos;
            p.velocity = localDir * startSpeed;
        }
        // The minimum keeps the division by lifetime in Collect() away from zero.
        p.lifetime = std::max(0.01f, startLifetime);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Advance(float dt) {
    if (dt < 0) dt = 0;
    const Vector3 gravity = Vector3(0, -9.81f, 0) * gravityModifier;
    // Velocity is updated before position, so gravity acts within the same step: from rest with
    // gravityModifier 1 and dt 0.1, a particle falls 0.0981. Spawning comes later in this method,
    // so new particles keep age 0 until the next call.
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!playing_) return;

    float before = time_;
    time_ += dt;
    if (time_ >= duration && !loop) {
        // Clamping limits the steady emission to the time left: from 4.9 with dt 0.3 and duration
        // 5, only 0.1 seconds count.
        time_ = duration;
        playing_ = false; // emits what is due up to the end, then stops
    }
    // The list is public and may be in any order, so a sorted copy is used; nextBurst_ indexes
    // that order. The stable sort keeps bursts with equal times in their listed order.
    std::vector<Burst> sorted = bursts;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Burst& a, const Burst& b) { return a.time < b.time; });
    while (nextBurst_ < sorted.size() && sorted[nextBurst_].time <= time_) Spawn(sorted[nextBurst_++].count);
    // Fractions of a particle carry over between frames. At rate 10 and dt 0.03 the debt runs 0.3,
    // 0.6, 0.9, 1.2; the fourth step spawns one and keeps 0.2. Particles refused by maxParticles
    // are still deducted, so no backlog builds up.
    emitDebt_ += std::max(0.0f, rateOverTime) * (time_ - before);
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Spawn(n);
    // Wrapping keeps the overshoot: 5.1 with duration 5 becomes 0.1, and bursts due by then, such
    // as one at time 0, fire in this same step. It must follow the rate calculation, which needs
    // the unwrapped time.
    if (loop && duration > 0 && time_ >= duration) {
        time_ = std::fmod(time_, duration);
        nextBurst_ = 0;
        while (nextBurst_ < sorted.size() && sorted[nextBurst_].time <= time_)
            Spawn(sorted[nextBurst_++].count);
    }
}

Bounds ParticleSystem::WorldBounds() const {
    Vector3 origin = GetTransform().Position();
    if (particles_.empty()) return Bounds(origin, Vector3(0, 0, 0));
    Matrix4x4 toWorld =
        simulationSpace == ParticleSpace::Local ? GetTransform().LocalToWorldMatrix() : Matrix4x4();
    Bounds b(toWorld.MultiplyPoint(particles_[0].position), Vector3(0, 0, 0));
    float grow = 0;
    for (const Particle& p : particles_) {
        b.Encapsulate(toWorld.MultiplyPoint(p.position));
        // A quad's corner lies about 0.71 of its size from the centre, so growing by the full size
        // covers any camera direction. The size factor runs between 1 and sizeAtEnd, so the larger
        // of the two is the peak.
        grow = std::max(grow, p.size * std::max(1.0f, sizeAtEnd));
    }
    b.extents += Vector3(grow, grow, grow);
    return b;
}

void ParticleSystem::Collect(RenderCollector& out) {
    if (particles_.empty() || !SharedMaterial()) return;
    Matrix4x4 toWorld =
        simulationSpace == ParticleSpace::Local ? GetTransform().LocalToWorldMatrix() : Matrix4x4();
    Vector3 cam = out.CameraPosition();
    std::vector<std::size_t> order(particles_.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<Vector3> world(particles_.size());
    for (std::size_t i = 0; i < particles_.size(); ++i)
        world[i] = toWorld.MultiplyPoint(particles_[i].position);
    // Far ones first, so blending looks right within the system.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // Squared distances sort in the same order as real ones and need no square root.
        return (world[a] - cam).SqrMagnitude() > (world[b] - cam).SqrMagnitude();
    });
    std::vector<Vector3> v;
    std::vector<Vector2> uv;
    std::vector<Color> c;
    std::vector<int> tris;
    v.reserve(order.size() * 4);
    Vector3 right = out.CameraRight(), up = out.CameraUp();
    for (std::size_t idx : order) {
        const Particle& p = particles_[idx];
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // The final 0.5 gives half the edge length, as corners are offset both ways from the
        // centre. Size 0.4 with sizeAtEnd 3 at half life gives 0.4, a quad 0.8 wide.
        float size = p.size * (1.0f + (sizeAtEnd - 1.0f) * t) * 0.5f;
        Color col = p.color;
        if (colorOverLifetime) {
            // Each channel's factor goes from 1 at birth to colorAtEnd at death: with an end alpha
            // of 0, a quarter of the way through life the alpha is 0.75 of its start value.
            col = Color(col.r * (1 + (colorAtEnd.r - 1) * t), col.g * (1 + (colorAtEnd.g - 1) * t),
                        col.b * (1 + (colorAtEnd.b - 1) * t), col.a * (1 + (colorAtEnd.a - 1) * t));
        }
        int base = static_cast<int>(v.size());
        Vector3 r = right * size, u = up * size;
        v.push_back(world[idx] - r - u);
        v.push_back(world[idx] - r + u);
        v.push_back(world[idx] + r + u);
        v.push_back(world[idx] + r - u);
        uv.insert(uv.end(), {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)});
        c.insert(c.end(), {col, col, col, col});
        // Corners run bottom left, top left, top right, bottom right, so both triangles are
        // clockwise as the camera sees them. The second particle has base 4 and uses 4, 5, 6 and
        // 4, 6, 7.
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh_->Clear();
    // Vertices go in before the other arrays, whose setters would refuse them against the empty
    // mesh that Clear() leaves.
    mesh_->SetVertices(std::move(v));
    mesh_->SetUv(std::move(uv));
    mesh_->SetColors(std::move(c));
    mesh_->SetTriangles(std::move(tris));
    // The vertices are already in world space, so the model matrix is the default one; using the
    // object's matrix would transform them twice.
    for (const auto& m : SharedMaterials())
        if (m) out.Add(mesh_->Geometry(), m->State(), Matrix4x4(), GetTransform().Position(), false, false);
}

} // namespace engine
