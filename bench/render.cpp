// Frames per second of the test scene (floor, lit cube, sphere, 3D text, one shadowing light)
// through SDL's offscreen driver, at the landscape and portrait window sizes.
#include "engine/app/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlBackend.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderModule.h"
#include "engine/text/Text3D.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using engine::Color;
using engine::Vector3;

// Builds into the engine that SceneFrames has just created, so it runs after the backend and the
// screen size are set.
void BuildScene() {
    engine::SceneObject* camObj = engine::SceneObject::Create("Main Camera");
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClear::SolidColor;
    camObj->GetTransform().SetPosition(Vector3(2.5f, 3.0f, -7.0f));
    // LookAt works from the camera's current position, so the position has to be set first.
    camObj->GetTransform().LookAt(Vector3(0, 0.75f, 0));
    engine::SceneObject* sun = engine::SceneObject::Create("Sun");
    sun->AddComponent<engine::Light>();
    sun->GetTransform().SetRotation(engine::Quaternion::Euler(45, 35, 0));
    engine::Primitives::Create(engine::PrimitiveType::Plane, "Floor");
    auto* cube = engine::Primitives::Create(engine::PrimitiveType::Cube, "Cube");
    cube->GetTransform().SetPosition(Vector3(-1.5f, 0.5f, 0));
    auto* sphere = engine::Primitives::Create(engine::PrimitiveType::Sphere, "Sphere");
    sphere->GetTransform().SetPosition(Vector3(1.2f, 0.6f, 0.5f));
    sphere->GetComponent<engine::MeshRenderer>()->GetMaterial()->SetColor(Color(0.9f, 0.1f, 0.1f, 1));
    auto* label = engine::SceneObject::Create("Label");
    label->AddComponent<engine::Text3D>()->SetText("FORGE");
    label->GetTransform().SetPosition(Vector3(0, 2.6f, 1.0f));
    // Copying the camera's rotation keeps the text parallel to the view plane. It has to follow
    // LookAt, which sets that rotation.
    label->GetTransform().SetRotation(camObj->GetTransform().Rotation());
}

// A runner's worth of objects: a long track of tinted floor tiles and pick-ups.
void BuildTrack(int count) {
    for (int i = 0; i < count; ++i) {
        auto* tile =
            engine::Primitives::Create(i % 2 ? engine::PrimitiveType::Cube : engine::PrimitiveType::Sphere);
        // Five objects to a row, rows one unit apart: i = 7 lands at x = 2 - 2 = 0 and z = 1, and
        // 500 objects reach z = 99.
        tile->GetTransform().SetPosition(
            Vector3(static_cast<float>(i % 5) - 2.0f, 0.5f, static_cast<float>(i / 5)));
        tile->GetTransform().SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
        // Red steps through seven values, 0.2 to 0.8, so neighbouring objects differ in material
        // colour.
        tile->GetComponent<engine::MeshRenderer>()->GetMaterial()->SetColor(
            Color(0.2f + (i % 7) * 0.1f, 0.5f, 0.6f, 1));
    }
}

// The arguments are the window's width, its height and the number of extra track objects.
void SceneFrames(benchmark::State& state) {
    // The last argument, 0, keeps a driver already set in the environment. SDL picks its video
    // driver at initialisation, so this precedes opening the window.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowSettings ws;
    ws.width = static_cast<int>(state.range(0));
    ws.height = static_cast<int>(state.range(1));
    ws.hidden = true;
    auto opened = engine::Window::Open(ws);
    if (!opened) {
        state.SkipWithError(opened.Error().c_str());
        return;
    }
    // Held outside the inner block so that the window outlives the engine and is still open when
    // the backend is cleared.
    std::unique_ptr<engine::Window> window = std::move(opened).Value();
    {
        engine::Engine engine;
        auto backend = engine::GlBackend::Create();
        engine::Graphics::SetBackend(backend ? std::move(backend).Value() : nullptr);
        engine::Screen::SetSize(window->Width(), window->Height());
        BuildScene();
        BuildTrack(static_cast<int>(state.range(2)));
        // One frame before the loop keeps first-frame work out of the measurement.
        engine.Frame(1.0f / 60.0f);
        for (auto _ : state) {
            engine.Frame(1.0f / 60.0f);
            window->Present(); // swapping waits for the frame to be finished
        }
        // kIsRate divides the count by the elapsed time, which is wall-clock time under
        // UseRealTime: 300 iterations in 2 s give 150.
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        engine.Quit();
    }
    engine::Graphics::SetBackend(nullptr);
}

// The test scene alone at both sizes, then with 500 more objects in view or behind the camera.
BENCHMARK(SceneFrames)
    ->Args({1280, 720, 0})
    ->Args({720, 1280, 0})
    ->Args({720, 1280, 500})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
