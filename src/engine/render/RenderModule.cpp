#include "engine/render/RenderModule.h"

#include "engine/core/Time.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"

namespace engine {

RenderModule::RenderModule() { Graphics::DiscardPending(); }

void RenderModule::Render() { Graphics::Render(Time::DeltaTime()); }

void RenderModule::GuiEnd() { Graphics::FinishFrame(); }

// Debug lines belong to the scene that drew them.
void RenderModule::SceneUnloading(Scene&) { DebugLines::Clear(); }

} // namespace engine
