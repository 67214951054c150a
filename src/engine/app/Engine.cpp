#include "engine/app/Engine.h"
#include "engine/core/Guarded.h"

#include "engine/animation/AnimationModule.h"
#include "engine/app/FrameTimeSampler.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/PrefsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"

#include <algorithm>

namespace engine {

namespace {
// The engines alive, the current one (the latest) last.
std::vector<Engine*>& Alive() {
    static std::vector<Engine*> alive;
    return alive;
}
} // namespace

Engine::Engine() : state_(std::make_unique<EngineState>()) {
    // What was set up before the engine (a data folder, a seed) is taken over; objects made with
    // no engine are torn down.
    state_->Attach();
    state_->Drop<Runtime>();
    Alive().push_back(this);
    Runtime& rt = Runtime::Get();
    rt.SetSceneHooks([this](Scene& s) { EachModule([&](EngineModule& m) { m.SceneUnloading(s); }); },
                     [this](Scene& s) { EachModule([&](EngineModule& m) { m.SceneLoaded(s); }); });
    // Every engine has input and prefs: the snapshot comes before any other module's
    // FrameBegin, the prefs write after any other module's FrameEnd.
    AddModule(std::make_unique<InputModule>(), -1000000);
    AddModule(std::make_unique<PrefsModule>(), 1000000);
    // Animators evaluate in every engine (frame step 5); the module has no outside dependencies.
    AddModule(std::make_unique<AnimationModule>());
    // Every engine draws (the null backend unless a window installed the GL one); particles,
    // trails and debug lines advance headless too. Late, so GUI hooks queue 2D first.
    AddModule(std::make_unique<RenderModule>(), RenderModule::kOrder);
    // Every engine has physics, with a fresh world.
    AddModule(std::make_unique<PhysicsModule>());
    // Every engine routes the pointer to its canvases and runs the GUI pass.
    AddModule(std::make_unique<UiModule>(), UiModule::kOrder);
    // Every engine mixes sound (through the null device unless the program opened a real one).
    AddModule(std::make_unique<AudioModule>());
}

Engine::~Engine() {
    state_->MakeCurrent();
    state_->Drop<Runtime>(); // tear the objects down while the modules still exist
    modules_.clear();
    state_->Detach(); // every subsystem's state goes with the engine
    std::erase(Alive(), this);
}

Engine* Engine::Current() noexcept {
    return Alive().empty() ? nullptr : Alive().back();
}

void Engine::AddModuleImpl(std::unique_ptr<EngineModule> module, int order) {
    auto at = std::upper_bound(modules_.begin(), modules_.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    modules_.insert(at, Entry{std::move(module), order});
}

void Engine::RemoveModule(EngineModule* module) {
    std::erase_if(modules_, [module](const Entry& e) { return e.module.get() == module; });
}

template <class Fn> void Engine::EachModule(Fn&& fn) {
    for (std::size_t i = 0; i < modules_.size(); ++i) {
        EngineModule& m = *modules_[i].module;
        Guarded([&] { fn(m); });
    }
}

void Engine::Frame(float realDelta) {
    if (quit_) return;
    Runtime& rt = Runtime::Get();
    if (rt.IsQuitPending() && !rt.MustDefer()) return Quit();
    if (!(realDelta > 0)) realDelta = 0; // also NaN
    rt.SetInFrame(true);
    // Without a sampler (everywhere but the browser page) the timing is a null test.
    const double begin = updateTimes_ ? FrameTimeSampler::NowMs() : 0;

    // 1. time, input
    rt.AdvanceTime(realDelta);
    EachModule([](EngineModule& m) { m.FrameBegin(); });

    // 2. fixed steps
    while (rt.BeginFixedStep()) {
        rt.FlushStarts();
        rt.RunPass(detail::kFixedPass);
        EachModule([](EngineModule& m) { m.PhysicsStep(); });
        rt.ResumeFixedWaiters();
        rt.EndFixedStep();
    }

    // 3. update
    rt.FlushStarts();
    rt.RunPass(detail::kUpdatePass);
    // 4. routines and delayed calls
    rt.RoutinePass();
    // 5. animation
    EachModule([](EngineModule& m) { m.Animate(); });
    // 6. late update
    rt.FlushStarts();
    rt.RunPass(detail::kLatePass);
    // 7. rendering, GUI
    const double drawBegin = updateTimes_ ? FrameTimeSampler::NowMs() : 0;
    EachModule([](EngineModule& m) { m.Render(); });
    EachModule([](EngineModule& m) { m.GuiBegin(); });
    rt.RunPass(detail::kGuiPass);
    EachModule([](EngineModule& m) { m.GuiEnd(); });
    const double drawEnd = updateTimes_ ? FrameTimeSampler::NowMs() : 0;
    // 8. end of frame
    rt.ProcessDestroys();
    rt.SetInFrame(false);
    rt.RunPendingLoads();
    EachModule([](EngineModule& m) { m.FrameEnd(); });
    if (updateTimes_) updateTimes_->Add((drawBegin - begin) + (FrameTimeSampler::NowMs() - drawEnd));
    if (rt.IsQuitPending()) Quit();
}

void Engine::Quit() {
    if (quit_) return;
    Runtime& rt = Runtime::Get();
    if (rt.MustDefer()) {
        // From a callback: unloading now would free the caller. The frame (or the next one) quits.
        rt.SetQuitPending(true);
        quitRequested_ = true;
        return;
    }
    rt.SetQuitPending(false);
    quit_ = true;
    std::vector<Ref<Behaviour>> all;
    SceneManager::VisitActiveObjects([&](SceneObject& o) {
        for (std::size_t i = 0; i < o.ComponentCount(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(o.ComponentAt(i)); b && b->IsLive()) all.emplace_back(b);
        return true;
    });
    for (auto& b : all)
        if (b) Guarded([&] { b->OnQuit(); });
    rt.HoldLoads(); // loads and quits asked for by OnQuit/OnDestroy wait for good
    for (Scene* s : {&rt.Active(), &rt.Survivor()}) rt.UnloadScene(*s);
    rt.ReleaseLoads();
    rt.CancelLoads();
    EachModule([](EngineModule& m) { m.Quit(); });
}

} // namespace engine
