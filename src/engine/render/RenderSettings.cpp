/*
 * Defines the shared lighting and fog settings; the RenderModule constructor assigns the same
 * values again, so change both together.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

Color RenderSettings::ambientLight{0.21f, 0.23f, 0.26f, 1};
bool RenderSettings::fog = false;
FogMode RenderSettings::fogMode = FogMode::Linear;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1};
float RenderSettings::fogStartDistance = 0;
float RenderSettings::fogEndDistance = 300;
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::shadowDistance = 60;

} // namespace engine
