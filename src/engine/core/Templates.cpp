/*
 * Maps resource paths to builder functions and caches the root object each builder makes. Load
 * looks up the path, points the runtime's build target at the template store while the builder
 * runs, then restores the target, checks the result and remembers it. LoadAll goes through Load
 * for each path with a matching prefix, so it builds what has not been built yet.
 */
#include "engine/core/Templates.h"
#include "engine/core/EngineState.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <map>

namespace engine {

namespace {
struct Entry {
    Templates::Builder builder;
    Ref<SceneObject> built; // empties itself when the engine that held it is torn down
};

struct Registry_ {
    std::map<std::string, Entry, std::less<>> entries;
};
std::map<std::string, Entry, std::less<>>& Registry() {
    return EngineState::Get<Registry_>().entries;
}
} // namespace

void Templates::Register(std::string path, Builder builder) {
    // Registering a path again replaces the whole entry, including the remembered root, so the
    // next Load runs the new builder.
    Registry()[std::move(path)] = Entry{std::move(builder), {}};
}

bool Templates::IsRegistered(std::string_view path) {
    return Registry().find(path) != Registry().end();
}

SceneObject* Templates::Load(std::string_view path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Log::Error("Templates: no template at '" + std::string(path) + "'");
        return nullptr;
    }
    Entry& e = it->second;
    if (SceneObject* built = e.built.Get()) return built;
    Runtime& rt = Runtime::Get();
    // Builders may load other templates; saving the target lets the inner Load hand the store back
    // to the outer builder.
    Scene* outer = rt.BuildTarget();
    rt.SetBuildTarget(&rt.TemplateStore());
    SceneObject* root = nullptr;
    try {
        root = e.builder ? e.builder() : nullptr;
    } catch (const std::exception& ex) {
        Log::Exception(ex);
    }
    rt.SetBuildTarget(outer);
    if (!root) {
        Log::Error("Templates: the builder of '" + std::string(path) + "' made nothing");
        return nullptr;
    }
    if (root->GetScene() != &rt.TemplateStore()) {
        Log::Error("Templates: the builder of '" + std::string(path) +
                   "' returned an object outside the store");
        return nullptr;
    }
    // An unnamed root takes the last path segment: "Main/Bot" gives "Bot". Without a slash, npos +
    // 1 wraps to 0 and the whole path is used.
    root->SetName(root->Name().empty() ? std::string(path.substr(path.rfind('/') + 1)) : root->Name());
    e.built = Ref<SceneObject>(root);
    return root;
}

std::vector<SceneObject*> Templates::LoadAll(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "Shop" from matching "Shopping/Cart". An empty folder stays an empty prefix
    // and matches all paths.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<SceneObject*> out;
    for (auto& [path, e] : Registry()) {
        if (path.compare(0, prefix.size(), prefix) != 0) continue;
        if (SceneObject* o = Load(path)) out.push_back(o);
    }
    return out;
}

void Templates::LogMissingComponent(std::string_view path) {
    Log::Error("Templates: the template at '" + std::string(path) + "' lacks the asked component");
}

} // namespace engine
