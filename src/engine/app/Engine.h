#pragma once

#include "engine/core/EngineModule.h"

#include <memory>
#include <vector>

namespace engine {

class EngineState;
class FrameTimeSampler;

// Owns the frame and all engine state: each module its subsystem's, the rest in one store that
// the static facades (Time, Input, Prefs, ...) reach. One engine exists at a time: constructing it
// is the reset: it starts from an empty world (an empty active scene, time 0, fresh input, prefs,
// kits, scene and template registrations), keeping only what was set up while no engine was alive
// (a data folder, a seed); destroying it tears every object down (disable, destroy), then every
// subsystem's state.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine alive now, or null.
    static Engine* Current() noexcept;

    // Runs exactly one frame with the given real delta (seconds; negative counts as 0).
    void Frame(float realDelta);
    // From now on each frame adds to `sampler` the time of its own work, its drawing (the
    // render step and the GUI pass) left out. Null (the default) stops the timing.
    void SetUpdateTimes(FrameTimeSampler* sampler) noexcept { updateTimes_ = sampler; }
    // Quit callbacks on all, then every object is disabled and destroyed, then modules' Quit().
    // Runs once; later calls do nothing. Called from a callback (inside a frame, a scene build or
    // an unload) it only requests: the quit happens at the end of that frame, or at the next
    // Frame() call when no frame was running.
    void Quit();
    bool HasQuit() const noexcept { return quit_; }
    // Asks the loop driving the engine to stop (the loop calls Quit()).
    void RequestQuit() noexcept { quitRequested_ = true; }
    bool IsQuitRequested() const noexcept { return quitRequested_; }

    // Adds a module (owned by the engine) and returns it.
    template <class M> M& AddModule(std::unique_ptr<M> module, int order = 0) {
        M& ref = *module;
        AddModuleImpl(std::move(module), order);
        return ref;
    }
    // The first module of type M, or null.
    template <class M> M* GetModule() const {
        for (auto& e : modules_)
            if (auto* m = dynamic_cast<M*>(e.module.get())) return m;
        return nullptr;
    }
    void RemoveModule(EngineModule* module);

private:
    struct Entry {
        std::unique_ptr<EngineModule> module;
        int order;
    };
    void AddModuleImpl(std::unique_ptr<EngineModule> module, int order);
    template <class Fn> void EachModule(Fn&& fn);

    std::unique_ptr<EngineState> state_; // first made, last destroyed
    std::vector<Entry> modules_;
    bool quit_ = false;
    bool quitRequested_ = false;
    FrameTimeSampler* updateTimes_ = nullptr;
};

} // namespace engine
