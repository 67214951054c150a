#pragma once

namespace engine {

class Scene;

// A subsystem plugged into the frame (physics, animation, rendering, GUI, input, prefs). Core
// knows none of them: each overrides the hooks it needs and is added with Engine::AddModule.
// Modules run in ascending `order` (ties: the order they were added) at every hook.
//
// The frame (Engine::Frame):
//   1. time advances, then FrameBegin()           - input takes its snapshot here
//   2. per fixed step: starts, FixedUpdate on all, then PhysicsStep() - step the world, deliver
//      trigger events, then collision events - then routines waiting for the fixed step
//   3. starts, Update on all
//   4. routine pass (next-frame waits, due seconds waits, due delayed calls)
//   5. Animate()                                   - state machines evaluate and write poses
//   6. starts, LateUpdate on all
//   7. Render(), then GuiBegin(), OnGui of every enabled behaviour, GuiEnd()
//   8. due destroys, a requested scene load (SceneUnloading / SceneLoaded), then FrameEnd()
//      - prefs are flushed here
// Quit(): OnQuit on all behaviours, every object disabled and destroyed, then Quit() on modules.
class EngineModule {
public:
    virtual ~EngineModule() = default;

    virtual void FrameBegin() {}
    virtual void PhysicsStep() {}
    virtual void Animate() {}
    virtual void Render() {}
    virtual void GuiBegin() {}
    virtual void GuiEnd() {}
    virtual void FrameEnd() {}
    // Before the objects of a scene are destroyed by a load / after a scene was built (its
    // Awake/OnEnable calls done).
    virtual void SceneUnloading(Scene&) {}
    virtual void SceneLoaded(Scene&) {}
    // Last call at quit, after every object is gone (prefs write here too).
    virtual void Quit() {}
};

} // namespace engine
