#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {

enum class LightType { Directional };
enum class LightShadows { None, Hard, Soft };

// A directional light shining along its transform's +z. The renderer uses the brightest live
// one (ties: the first) for lighting and its shadow map.
class Light : public Component {
public:
    Light() = default;
    Light(const Light&) = default;
    ~Light() override;

    LightType type = LightType::Directional;
    Color color{1, 0.96f, 0.84f, 1};
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 1.0f;

    static const std::vector<Light*>& All();
    // The light the renderer uses, or null.
    static Light* Sun();

protected:
    void OnEnabledInHierarchy() override;
    void OnDisabledInHierarchy() override;
};

} // namespace engine
