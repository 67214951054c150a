// Physics-heavy workloads of the runner game, through the components:
// - one level: 5 floors, 10 kinematic trigger pick-ups, 5 swinging kinematic saws, 7 static
//   obstacles, 20 enemies with 10-part cone-twist ragdolls killed and revived, 4 bots moved by
//   ray sweeps, a player with a swaying stack, 3 trigger zones; 3600 frames at 60 Hz (physics at
//   50 Hz); the counter `frame_us` is the mean frame. Argument 0 plays runs: the player runs the
//   track again and again (about 24 s a run), kills each enemy as it passes it and every enemy
//   comes back for the next run. Argument 1 is a stress case: every enemy dies every 10 s and
//   lies for 5 s, whatever the player does;
// - 100 rays in one frame among 2000 static colliders, one body moved before them: movement
//   casts (argument 0) or long rays across the field (argument 1);
// - 8000 destroys carried out in one frame: delayed destroys of roots that fall due together
//   (argument 0) and the children of one parent (argument 1).
#include "engine/app/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Physics;
using engine::Quaternion;
using engine::RigidBody;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Separate layers let BuildLevel switch off contacts between ragdoll parts and the enemies'
// standing capsules.
constexpr int kRagdollLayer = 8;
constexpr int kEnemyLayer = 9;
// Equals the five 40-unit floors that BuildLevel lays with its own numbers, so a change to one
// needs a change to the other.
constexpr int kTrackLength = 200;

// The position is local to the parent, or in world space without one. The box has no rigid body,
// so it stays a static collider unless the caller passes it to Kinematic.
SceneObject* Box(const char* name, Vector3 pos, Vector3 size, Transform* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->GetTransform().SetLocalPosition(pos);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
}

RigidBody* Kinematic(SceneObject* o) {
    auto* rb = o->AddComponent<RigidBody>();
    rb->SetKinematic(true);
    return rb;
}

// Swings between -60 and 60 degrees about z at 2 radians per second, a period of about 3.14 s.
// Using the fixed clock ties the pose to the physics step and not to the frame.
struct Spinner : engine::Behaviour {
    float phase = 0;
    void FixedUpdate() override {
        float a = 60.0f * std::sin(engine::Time::FixedTime() * 2.0f + phase);
        GetTransform().SetLocalRotation(Quaternion::Euler({0, 0, a}));
    }
};

int g_runs = 0; // runs started: enemies come back at each

struct Player : engine::Behaviour {
    int pickups = 0;
    std::vector<Transform*> stack;
    void Update() override {
        Transform& t = GetTransform();
        Vector3 p = t.Position();
        p.z += 8.0f * engine::Time::DeltaTime();
        // The wrap comes at z = 190, after 190 / 8 = 23.75 s, so a 60 s benchmark starts two
        // further runs. Raising g_runs is what tells dead enemies to revive.
        if (p.z > kTrackLength - 10) {
            p.z = 0;
            ++g_runs;
        }
        p.x = 2.0f * std::sin(engine::Time::Now());
        t.SetPosition(p);
        // Each piece trails the one below by 0.3 radians, so the sway travels up the stack as a
        // wave. The tenth sits at 2.2 + 0.4 * 9 = 5.8.
        for (std::size_t i = 0; i < stack.size(); ++i) {
            float sway = 0.15f * std::sin(engine::Time::Now() * 3.0f - 0.3f * float(i));
            stack[i]->SetLocalPosition({sway, 2.2f + 0.4f * float(i), -0.6f});
        }
    }
    // The collider is not examined, so entering a zone counts just like entering a pick-up.
    void OnTriggerEnter(engine::Collider&) override { ++pickups; }
};

// Casts down, ahead and aside every frame and walks along x between two walls.
struct Bot : engine::Behaviour {
    float dir = 1;
    int hits = 0;
    void Update() override {
        Transform& t = GetTransform();
        const Vector3 p = t.Position();
        engine::RaycastHit hit;
        if (Physics::Raycast(p, Vector3::Down(), hit, 3.0f)) ++hits;
        // A hit reverses dir before the step below uses it, so the bot already moves away in this
        // frame.
        if (Physics::Raycast(p + Vector3(0, 0.5f, 0), Vector3(dir, 0, 0), hit, 1.0f)) dir = -dir;
        if (Physics::Raycast(p + Vector3(0, 0.5f, 0), Vector3::Forward(), hit, 2.0f)) ++hits;
        Vector3 next = p + Vector3(dir * 3.0f * engine::Time::DeltaTime(), 0, 0);
        // The walls' inner faces are at x = 4.9 and -4.9, so the one-unit side ray normally turns
        // the bot near 3.9. This limit applies if it gets further.
        if (std::abs(next.x) > 4.0f) dir = -dir;
        t.SetPosition(next);
    }
};

// A standing enemy whose 10 ragdoll parts are kinematic until it is killed, then dynamic until
// it is revived with its parts back in place.
struct Enemy : engine::Behaviour {
    // The rest pose is relative to the transform parent, which is the preceding body part for all
    // but the hips, not the enemy's root.
    struct Part {
        RigidBody* body;
        Vector3 localPos;
        Quaternion localRot;
    };
    std::vector<Part> parts;
    Transform* player = nullptr;
    bool stress = false;
    int offset = 0;
    int run = 0;
    bool dead = false;
    void Update() override {
        if (stress) {
            // The offset shifts each enemy's place in a 600-frame cycle. With offset 30 it dies
            // when the frame count modulo 600 is 570 and revives 300 frames later, at 270.
            const int f = int((engine::Time::FrameCount() + std::uint64_t(offset)) % 600);
            if (!dead && f == 0)
                Die();
            else if (dead && f == 300)
                Revive();
            return;
        }
        // An enemy killed in this run has run equal to g_runs and stays down; once the player
        // wraps, the numbers differ and it gets up.
        if (dead && run != g_runs) Revive();
        // Only the distance along z counts. The player moves about 0.13 units a frame, so it
        // cannot jump over this two-unit window.
        if (!dead && std::abs(player->Position().z - GetTransform().Position().z) < 1.0f) Die();
    }
    // The parts must be dynamic before the push, because a kinematic body does not respond to
    // forces. The push goes to the hips, the first part, and the joints carry it to the rest;
    // VelocityChange ignores mass.
    void Die() {
        dead = true;
        run = g_runs;
        for (auto& p : parts) p.body->SetKinematic(false);
        parts.front().body->AddForce({0, 2, 4}, engine::ForceMode::VelocityChange);
    }
    // Parts turn kinematic first so that the simulation stops driving them, then return to their
    // rest pose. The root stayed kinematic and in place, so the body stands where it fell.
    void Revive() {
        dead = false;
        for (auto& p : parts) {
            p.body->SetKinematic(true);
            p.body->GetTransform().SetLocalPositionAndRotation(p.localPos, p.localRot);
        }
    }
};

void BuildEnemy(Vector3 at, int offset, Transform* player, bool stress) {
    SceneObject* root = SceneObject::Create("Enemy");
    root->SetLayer(kEnemyLayer);
    root->GetTransform().SetPosition(at);
    auto* capsule = root->AddComponent<CapsuleCollider>();
    capsule->SetCenter({0, 1, 0});
    Kinematic(root);
    auto* enemy = root->AddComponent<Enemy>();
    enemy->offset = offset;
    enemy->player = player;
    enemy->stress = stress;
    struct Spec {
        const char* name;
        // Index of an earlier row, or -1 for the enemy's root. Parents must come first, since the
        // loop looks them up in made while filling it.
        int parent;
        // Offset from the parent part, so heights add up along the chain: the head is at 1.0 +
        // 0.35 + 0.45 = 1.8.
        Vector3 pos;
        float radius, height;
        int axis;
    };
    const Spec specs[10] = {
        {"Hips", -1, {0, 1.0f, 0}, 0.18f, 0.5f, 0},      {"Chest", 0, {0, 0.35f, 0}, 0.2f, 0.6f, 1},
        {"Head", 1, {0, 0.45f, 0}, 0.15f, 0.3f, 1},      {"ArmL", 1, {-0.3f, 0.2f, 0}, 0.07f, 0.4f, 0},
        {"ForearmL", 3, {-0.35f, 0, 0}, 0.06f, 0.4f, 0}, {"ArmR", 1, {0.3f, 0.2f, 0}, 0.07f, 0.4f, 0},
        {"ForearmR", 5, {0.35f, 0, 0}, 0.06f, 0.4f, 0},  {"LegL", 0, {-0.12f, -0.1f, 0}, 0.09f, 0.5f, 1},
        {"ShinL", 7, {0, -0.45f, 0}, 0.07f, 0.5f, 1},    {"LegR", 0, {0.12f, -0.1f, 0}, 0.09f, 0.5f, 1},
    };
    std::vector<SceneObject*> made;
    for (const Spec& s : specs) {
        Transform* parent =
            s.parent < 0 ? &root->GetTransform() : &made[std::size_t(s.parent)]->GetTransform();
        SceneObject* part = SceneObject::Create(s.name, parent);
        part->SetLayer(kRagdollLayer);
        part->GetTransform().SetLocalPosition(s.pos);
        auto* c = part->AddComponent<CapsuleCollider>();
        c->SetRadius(s.radius);
        c->SetHeight(s.height);
        c->SetDirection(s.axis);
        auto* rb = Kinematic(part);
        rb->SetMass(s.parent < 0 ? 3.0f : 1.0f);
        // The hips get no joint, so once dynamic the ragdoll is not tied to the root. The other
        // nine parts each join to their parent's body, which already exists.
        if (s.parent >= 0) {
            auto* j = part->AddComponent<engine::Joint>();
            j->SetConnectedBody(made[std::size_t(s.parent)]->GetComponent<RigidBody>());
            j->SetLimits(30, 30, 20);
        }
        // Only the position was set on the new part, so its rest rotation is the identity.
        enemy->parts.push_back({rb, s.pos, Quaternion::Identity()});
        made.push_back(part);
    }
}

void BuildLevel(bool stress) {
    // The parts stand inside their enemy's own capsule; without this the two would collide as soon
    // as the parts turn dynamic.
    Physics::IgnoreLayerCollision(kRagdollLayer, kEnemyLayer);
    // Centres at z = 20, 60, 100, 140 and 180 with a length of 40 cover 0 to 200 without gaps, and
    // the top face lies at y = 0.
    for (int i = 0; i < 5; ++i) Box("Floor", {0, -0.5f, 20.0f + 40.0f * float(i)}, {12, 1, 40});
    for (int i = 0; i < 10; ++i) {
        SceneObject* p =
            Box("Pickup", {float(i % 3) - 1.0f, 0.5f, 12.0f + 17.0f * float(i)}, {0.5f, 0.5f, 0.5f});
        p->GetComponent<BoxCollider>()->SetTrigger(true);
        Kinematic(p);
    }
    for (int i = 0; i < 5; ++i) {
        SceneObject* saw = Box("Saw", {3.0f, 1.0f, 30.0f + 35.0f * float(i)}, {0.2f, 2.0f, 2.0f});
        Kinematic(saw);
        saw->AddComponent<Spinner>()->phase = float(i);
    }
    // Sides alternate between x = -3.5 and 3.5. The inner faces at 3 leave room for the player,
    // whose x stays within 2 of the centre.
    for (int i = 0; i < 7; ++i)
        Box("Obstacle", {-3.5f + float(i % 2) * 7.0f, 0.5f, 20.0f + 25.0f * float(i)}, {1, 1, 1});
    for (int i = 0; i < 4; ++i) {
        SceneObject* bot = SceneObject::Create("Bot");
        bot->GetTransform().SetPosition({0, 1.0f, 25.0f + 45.0f * float(i)});
        bot->AddComponent<CapsuleCollider>();
        Kinematic(bot);
        bot->AddComponent<Bot>();
        Box("Wall", {-5.0f, 1.0f, 25.0f + 45.0f * float(i)}, {0.2f, 2, 2});
        Box("Wall", {5.0f, 1.0f, 25.0f + 45.0f * float(i)}, {0.2f, 2, 2});
    }
    SceneObject* player = SceneObject::Create("Player");
    player->GetTransform().SetPosition({0, 0, 0});
    player->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
    Kinematic(player);
    auto* pl = player->AddComponent<Player>();
    // The heights repeat the formula in Player::Update, so the pieces start where the first update
    // will put them, apart from the sway.
    for (int i = 0; i < 10; ++i)
        pl->stack.push_back(
            &Box("Iron", {0, 2.2f + 0.4f * float(i), -0.6f}, {0.6f, 0.3f, 0.3f}, &player->GetTransform())
                 ->GetTransform());
    for (int i = 0; i < 3; ++i) {
        SceneObject* zone = Box("Zone", {0, 1, 60.0f + 50.0f * float(i)}, {10, 2, 4});
        zone->GetComponent<BoxCollider>()->SetTrigger(true);
    }
    // Enemies come after the player because each keeps a pointer to its transform. They stand from
    // z = 40 to 173, short of the wrap at 190, so every run passes them all; offsets 30 frames
    // apart spread the stress deaths evenly over the cycle.
    for (int i = 0; i < 20; ++i)
        BuildEnemy({float(i % 4) * 2.0f - 3.0f, 0, 40.0f + 7.0f * float(i)}, i * 30, &player->GetTransform(),
                   stress);
}

void BM_RunnerLevel3600Frames(benchmark::State& state) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    double frames = 0, seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto eng = std::make_unique<engine::Engine>();
        // This global outlives the engine, so it is reset before the new enemies start with run 0.
        g_runs = 0;
        BuildLevel(state.range(0) == 1);
        // An untimed first frame keeps start-up work out of the mean.
        eng->Frame(1.0f / 60.0f);
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        for (int f = 0; f < 3600; ++f) eng->Frame(1.0f / 60.0f);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        frames += 3600;
        state.PauseTiming();
        eng.reset();
        state.ResumeTiming();
    }
    // Taken from the separate clock around the frame loop: 1.8 s over 3600 frames would give 500.
    state.counters["frame_us"] = seconds / frames * 1e6;
}
BENCHMARK(BM_RunnerLevel3600Frames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Movement casts (argument 0: 34 characters casting down 2 m, ahead 1.5 m and aside 1 m, the
// kind a character controller makes) or 100 long rays across the whole field (argument 1).
void BM_HundredRaysAmongTwoThousandStaticColliders(benchmark::State& state) {
    engine::Engine eng;
    for (int i = 0; i < 2000; ++i) {
        // A grid of 50 columns and 40 rows, 2 units apart. Box 73 is in column 23 of row 1, at x =
        // -4 and z = -38.
        float x = float(i % 50) * 2.0f - 50.0f, z = float(i / 50) * 2.0f - 40.0f;
        Box("Static", {x, float(i % 3) * 0.5f, z}, {0.8f, 0.8f, 0.8f});
    }
    SceneObject* mover = Box("Mover", {0, 3, 0}, {1, 1, 1});
    Kinematic(mover);
    eng.Frame(1.0f / 60.0f);
    engine::RaycastHit hit;
    int hits = 0;
    float t = 0;
    const bool longRays = state.range(0) == 1;
    for (auto _ : state) {
        t += 0.01f;
        // Moving a body before the rays makes every batch query a world that has just changed. At
        // y = 3 the mover stays above the static boxes, which reach 1.4.
        mover->GetTransform().SetPosition({std::sin(t) * 10.0f, 3, 0});
        for (int r = 0; r < 100; ++r) {
            if (longRays) {
                // Starts 5 units before the first row. At height 0.3 the ray can meet boxes
                // centred at 0 and 0.5 but passes under those centred at 1.
                Vector3 origin(float(r % 10) * 9.0f - 45.0f, 0.3f, -45.0f);
                if (Physics::Raycast(origin, Vector3(0.1f * float(r % 7), 0, 1), hit, 100.0f)) ++hits;
                continue;
            }
            // Three rays per character: ray 40 belongs to character 13 and points forward for 1.5
            // units. Ray 99 is the only one of character 33. The growing t shifts the origins a
            // little each iteration.
            const int who = r / 3;
            Vector3 at(float(who % 12) * 7.3f - 45.0f + t, 1.6f, float(who / 12) * 21.0f - 35.0f);
            const Vector3 dirs[3] = {Vector3::Down(), Vector3::Forward(), Vector3::Right()};
            const float lengths[3] = {2.0f, 1.5f, 1.0f};
            if (Physics::Raycast(at, dirs[r % 3], hit, lengths[r % 3])) ++hits;
        }
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_HundredRaysAmongTwoThousandStaticColliders)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

struct Doomed : engine::Behaviour {
    int* destroyed = nullptr;
    void OnDestroy() override { ++*destroyed; }
};

void BM_EightThousandDestroysInOneFrame(benchmark::State& state) {
    engine::Engine eng;
    int destroyed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // With a parent the objects are its children and are destroyed without delay; otherwise
        // they are roots whose delay equals one frame step.
        SceneObject* parent = state.range(0) == 1 ? SceneObject::Create("Parent") : nullptr;
        for (int i = 0; i < 8000; ++i) {
            SceneObject* o = SceneObject::Create("o", parent ? &parent->GetTransform() : nullptr);
            o->AddComponent<Doomed>()->destroyed = &destroyed;
            // Delayed destroys that fall due together in the next frame.
            engine::Object::Destroy(o, state.range(0) == 0 ? 1.0f / 60.0f : 0.0f);
        }
        state.ResumeTiming();
        eng.Frame(1.0f / 60.0f);
        state.PauseTiming();
        // The parent is not among the 8000, so it is removed here, untimed, before the next
        // iteration creates another.
        if (parent) engine::Object::DestroyImmediate(parent);
        state.ResumeTiming();
    }
    // Each OnDestroy adds one, so ten iterations must end at exactly 80000.
    if (destroyed != int(state.iterations()) * 8000) state.SkipWithError("not every object was destroyed");
}
BENCHMARK(BM_EightThousandDestroysInOneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
