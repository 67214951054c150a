/*
 * Folds the state of a run, or the content of a built scene, into one 64-bit number, so that two
 * runs can be compared by comparing numbers. State and Fingerprint both start a fresh Hasher and
 * feed it value after value. The order of those calls is part of the result: moving, adding or
 * dropping one changes the hashes, and recorded ones no longer match.
 */
#include "content/run/ReplayHashes.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/GameController.h"

#include <cstring>
#include <string>
#include <typeinfo>

namespace content {

namespace {

// FNV-1a over raw bytes, wrapping modulo 2^64. Value hashes an object's memory as it lies, so it
// suits types without padding or pointers.
struct Hasher {
    std::uint64_t h = 14695981039346656037ull;
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ull;
        }
    }
    template <class T> void Value(const T& v) { Bytes(&v, sizeof v); }
    void Text(const std::string& s) {
        // The length goes in first to keep neighbours apart: "ab", "c" and "a", "bc" hash
        // differently.
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    void Floats(const float* f, int n) { Bytes(f, sizeof(float) * std::size_t(n)); }
};

void Pose(Hasher& h, const engine::Vector3& p, const engine::Quaternion& q) {
    const float v[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
    h.Floats(v, 7);
}

void Build(Hasher& h, const engine::Transform& t) {
    const engine::SceneObject& o = t.GetSceneObject();
    h.Text(o.Name());
    h.Value(o.IsActiveSelf());
    Pose(h, t.LocalPosition(), t.LocalRotation());
    const engine::Vector3& s = t.LocalScale();
    const float scale[3] = {s.x, s.y, s.z};
    h.Floats(scale, 3);
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
        const engine::Component& c = *o.ComponentAt(i);
        // The dynamic type's name is spelled differently by different compilers, so fingerprints
        // are comparable within one toolchain.
        h.Text(typeid(c).name());
    }
    // The count records the tree's shape; without it a child and a following sibling could hash
    // alike.
    h.Value(t.ChildCount());
    for (std::size_t i = 0; i < t.ChildCount(); ++i) Build(h, *t.GetChild(i));
}

} // namespace

std::uint64_t ReplayHashes::State() {
    Hasher h;
    h.Value(engine::Random::GetState());
    h.Value(engine::Time::FrameCount());
    h.Value(engine::Time::Now());
    h.Text(engine::SceneManager::ActiveScene().Name());
    h.Value(GameController::State);
    h.Value(GameController::Score);
    h.Value(GameController::Level);
    h.Value(GameController::Kills);
    h.Value(GameController::Coin);
    h.Value(GameController::Diamond);
    h.Value(GameController::Life);
    engine::SceneManager::VisitActiveObjects([&](engine::SceneObject& o) {
        h.Text(o.Name());
        const engine::Transform& t = o.GetTransform();
        Pose(h, t.Position(), t.Rotation());
        return true;
    });
    return h.h;
}

std::uint64_t ReplayHashes::Fingerprint(engine::Scene& scene) {
    Hasher h;
    h.Text(scene.Name());
    for (std::size_t i = 0; i < scene.RootCount(); ++i) Build(h, scene.Root(i)->GetTransform());
    return h.h;
}

} // namespace content
