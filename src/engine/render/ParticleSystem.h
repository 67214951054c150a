#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace engine {

enum class ParticleStop { StopEmitting, StopEmittingAndClear };
enum class ParticleSpace { Local, World };

// Camera-facing particles emitted from a cone around the object's +z. Particles have their own
// random stream (seeded per system) so effects never disturb the game's random sequence.
class ParticleSystem : public Renderer {
public:
    struct Burst {
        float time = 0; // seconds after Play
        int count = 10;
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    // Settings (read when particles are born or drawn; changes apply at once).
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1.5f;
    float startSpeed = 4.0f;
    float startSize = 0.4f;
    Color startColor{1, 1, 1, 1};
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    ParticleSpace simulationSpace = ParticleSpace::World;
    float rateOverTime = 10.0f; // particles per second while emitting
    std::vector<Burst> bursts;
    float coneAngle = 25.0f; // degrees around +z
    float coneRadius = 0.2f; // emission disc radius
    bool colorOverLifetime = false;
    Color colorAtEnd{1, 1, 1, 0}; // multiplied with the start colour, blended over the life
    float sizeAtEnd = 1.0f;       // size multiplier reached at the end of the life

    void Play();
    void Stop(ParticleStop how = ParticleStop::StopEmitting);
    void Clear();
    void Emit(int count);
    // True from Play until it stops emitting (a non-looping system stops after `duration`).
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    std::size_t ParticleCount() const { return particles_.size(); }
    float Time() const { return time_; }
    void SetSeed(std::uint32_t seed) { rng_.seed(seed); }

    // Runs the simulation by dt seconds (the render step calls it once per frame).
    void Advance(float dt) override;
    Bounds WorldBounds() const override;
    void Collect(RenderCollector& out) override;

protected:
    void OnEnabledInHierarchy() override;

private:
    struct Particle {
        Vector3 position, velocity;
        float age = 0, lifetime = 1, size = 1;
        Color color;
    };
    void Spawn(int count);
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool started_ = false; // playOnAwake applied
    float time_ = 0;
    float emitDebt_ = 0;
    std::size_t nextBurst_ = 0;
    std::mt19937 rng_;
    std::shared_ptr<Mesh> mesh_;
};

} // namespace engine
