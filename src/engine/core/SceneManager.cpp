/*
 * Maps scene names to builder functions and turns load requests into a new active scene. A request
 * is left with the Runtime until the end of the frame or, when no callback is running, goes
 * straight to BuildScene, which unloads the old scene, runs the builder and only then lets the new
 * objects go live. Lookups by name or tag share one walk over the active and then the surviving
 * scene.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/EngineState.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <map>

namespace engine {

namespace {
struct Registry_ {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
};
std::map<std::string, SceneManager::Builder, std::less<>>& Registry() {
    return EngineState::Get<Registry_>().builders;
}
} // namespace

void SceneManager::Register(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    Registry()[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

void SceneManager::LoadScene(std::string_view name) {
    if (!IsRegistered(name)) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
        return;
    }
    Runtime::Get().RequestLoad(std::string(name));
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    Runtime& rt = Runtime::Get();
    if (rt.MustDefer()) {
        // Tearing the scene down under a running callback would free the caller: defer instead.
        if (!IsRegistered(name)) {
            Log::Error("LoadScene: no scene named '" + std::string(name) + "'");
            return false;
        }
        LoadScene(name);
        if (rt.InFrame()) {
            Log::Warning("LoadSceneNow: called during a frame; '" + std::string(name) + "' loads at its end");
        } else {
            Log::Warning("LoadSceneNow: called while a scene is built or unloaded; '" + std::string(name) +
                         "' loads when that is done");
            // Outside a frame there is no frame end to wait for, so this flag tells the outer
            // LoadSceneNow to run the load once its own build returns.
            rt.LoadSoon();
        }
        return true;
    }
    bool ok = rt.BuildScene(std::string(name));
    // BuildScene has released its hold on sceneWork by now, so a load asked for during the build
    // can run. The result still speaks for the first scene only.
    if (rt.IsLoadSoon()) rt.RunPendingLoads();
    return ok;
}

bool SceneManager::IsLoadPending() noexcept {
    return Runtime::Get().IsLoadPending();
}

Scene& SceneManager::ActiveScene() {
    return Runtime::Get().Active();
}

Scene& SceneManager::SurvivingScene() {
    return Runtime::Get().Survivor();
}

void SceneManager::SurviveLoads(SceneObject* obj) {
    if (!obj || !obj->IsAlive()) return;
    Runtime& rt = Runtime::Get();
    if (obj->Parent()) {
        Log::Warning("SurviveLoads: only a root object can survive loads ('" + obj->Name() +
                     "' has a parent)");
        return;
    }
    Scene* from = obj->GetScene();
    Scene& to = rt.Survivor();
    if (from == &to) return;
    if (!from || from == &rt.TemplateStore()) {
        Log::Error("SurviveLoads: '" + obj->Name() + "' is not in a loaded scene");
        return;
    }
    auto own = from->ReleaseRoot(*obj);
    to.AdoptRoot(std::move(own), to.RootCount());
    // The two scenes may differ in IsLive: an object moved out of a scene still being built can go
    // live here, ahead of its former siblings.
    obj->ReconcileSubtree();
}

void SceneManager::VisitActiveObjects(const std::function<bool(SceneObject&)>& fn) {
    Runtime& rt = Runtime::Get();
    for (Scene* s : {&rt.Active(), &rt.Survivor()}) {
        if (!s->IsLive()) continue;
        for (std::size_t i = 0; i < s->RootCount(); ++i) {
            bool go = s->Root(i)->VisitSubtree(
                false, [&](const SceneObject& o) { return fn(const_cast<SceneObject&>(o)); });
            if (!go) return;
        }
    }
}

SceneObject* SceneManager::Find(std::string_view name) {
    SceneObject* found = nullptr;
    VisitActiveObjects([&](SceneObject& o) {
        if (o.Name() == name) found = &o;
        return found == nullptr;
    });
    return found;
}

SceneObject* SceneManager::FindWithTag(std::string_view tag) {
    SceneObject* found = nullptr;
    VisitActiveObjects([&](SceneObject& o) {
        if (o.CompareTag(tag)) found = &o;
        return found == nullptr;
    });
    return found;
}

bool Runtime::BuildScene(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("LoadScene: no scene named '" + name + "'");
        return false;
    }
    // A copy, so the running function stays valid even if the builder registers its own name
    // again.
    SceneManager::Builder builder = it->second;
    ++sceneWork;
    // Drops the count on every way out, exceptions included; a count left above zero would make
    // MustDefer hold back all later loads.
    struct Done {
        int& n;
        ~Done() { --n; }
    } done{sceneWork};
    if (active_) {
        UnloadScene(*active_);
        active_.reset();
    }
    active_ = std::make_unique<Scene>(name);
    Scene& scene = *active_;
    // Keeps IsLive false while the builder runs, so no component goes live in a half-filled scene.
    scene.built_ = false;
    Scene* outer = buildTarget;
    buildTarget = &scene;
    try {
        builder(scene);
    } catch (const std::exception& e) {
        // What the builder made before throwing is kept: the scene still goes live and the load
        // returns true.
        Log::Exception(e);
    }
    buildTarget = outer;
    scene.built_ = true;
    // Pass order of a built scene is its scene order, whatever order the builder made things in.
    std::vector<Ref<SceneObject>> roots;
    // Handles, because callbacks in the last loop may destroy roots that are still to come.
    for (auto& r : scene.roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        r->VisitSubtree(true, [&](const SceneObject& o) {
            // With nextOrder at 10, root A with child B, then root C, one behaviour each, get 10,
            // 11 and 12 even if C was made first.
            for (std::size_t i = 0; i < o.ComponentCount(); ++i)
                if (auto* b = dynamic_cast<Behaviour*>(o.ComponentAt(i))) b->order_ = nextOrder++;
            return true;
        });
    // Creation and enable in scene order; start-ups come with the next passes.
    for (auto& r : roots)
        if (r) r->ReconcileSubtree();
    // Runs with sceneWork still held, so a load requested by this hook waits too.
    if (onSceneLoaded) onSceneLoaded(scene);
    return true;
}

void Runtime::RunPendingLoads() {
    // A scene whose builder always asks for another load must not spin forever.
    for (int round = 0; round < 8 && loadPending && !MustDefer(); ++round) {
        // Cleared before the build, so that a request set afterwards is known to come from this
        // round.
        loadPending = false;
        loadSoon = false;
        std::string name = std::move(pendingLoad);
        pendingLoad.clear();
        BuildScene(name);
    }
    // Reached with a request left after eight builds, which is dropped; if MustDefer stopped the
    // loop instead, the request stays for a later call.
    if (loadPending && !MustDefer()) {
        Log::Error("LoadScene: scene builders keep asking for loads; '" + pendingLoad + "' is dropped");
        loadPending = loadSoon = false;
        pendingLoad.clear();
    }
}

} // namespace engine
