/*
 * Keeps a registry of the lights enabled in the hierarchy, from which the brightest is picked for
 * rendering; enabling adds a light, disabling or destroying removes it.
 */
#include "engine/render/Light.h"
#include "engine/core/EngineState.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Light*>& Registry() {
    struct All {
        std::vector<Light*> list;
    };
    return EngineState::Get<All>().list;
}
} // namespace

Light::~Light() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Light::OnEnabledInHierarchy() {
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void Light::OnDisabledInHierarchy() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Light*>& Light::All() {
    return Registry();
}

Light* Light::Sun() {
    Light* best = nullptr;
    // The strict comparison keeps the first of equals: intensities 1, 2, 2 give the second light.
    for (Light* l : Registry())
        if (!best || l->intensity > best->intensity) best = l;
    return best;
}

} // namespace engine
