#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"

#include "engine/core/Time.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"

namespace engine {

RenderModule::RenderModule() {
    Graphics::DiscardPending();
    // The settings are static fields the game writes; each engine's renderer starts them over.
    RenderSettings::ambientLight = Color(0.21f, 0.23f, 0.26f, 1);
    RenderSettings::fog = false;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = Color(0.5f, 0.5f, 0.5f, 1);
    RenderSettings::fogStartDistance = 0;
    RenderSettings::fogEndDistance = 300;
    RenderSettings::fogDensity = 0.01f;
    RenderSettings::shadowDistance = 60;
}

void RenderModule::Render() {
    Graphics::Render(Time::DeltaTime());
}

void RenderModule::GuiEnd() {
    Graphics::FinishFrame();
}

// Debug lines belong to the scene that drew them.
void RenderModule::SceneUnloading(Scene&) {
    DebugLines::Clear();
}

} // namespace engine
