#pragma once

// Internal: the live state behind the object model (scenes, pass lists, start queue, destroy
// requests, routine scheduler, time). Engine drives it; other modules use the public classes.

#include "engine/core/Assert.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {

struct InvokeState {
    Ref<Behaviour> owner;
    Behaviour::Method method = nullptr;
    std::string name;
    double rate = 0;
    bool cancelled = false;
};

// The behaviours visited by one per-frame pass, in pass order. Additions wait in `pending` until
// the next pass begins; removals leave a hole; so a pass may change the list while it runs.
class PassList {
public:
    explicit PassList(Pass p) : pass_(p) {}
    void Add(Behaviour* b);
    void Remove(Behaviour* b);
    void Commit();
    template <class Fn> void Run(Fn&& fn) {
        Commit();
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (Behaviour* b = items_[i]) fn(b);
    }
    std::size_t Size() const noexcept { return items_.size() + pending_.size(); }
    void Clear();

private:
    Pass pass_;
    std::vector<Behaviour*> items_;
    std::vector<Behaviour*> pending_;
    std::size_t holes_ = 0;
};

struct TimeState {
    double time = 0, fixedTime = 0, unscaledTime = 0;
    double frameTime = 0; // `time` of the frame, restored after fixed steps
    float delta = 0, frameDelta = 0, unscaledDelta = 0;
    float fixedDelta = 0.02f, maxDelta = 1.0f / 3.0f;
    float timeScale = 1, pendingScale = 1;
    bool inFixed = false;
    std::uint64_t frame = 0;
    int targetFrameRate = 60;
};

struct WaitEntry {
    double due = 0;
    std::uint64_t seq = 0;
    std::uint64_t frame = 0; // frame in which the wait began: never due in that frame
    std::shared_ptr<RoutineState> routine;
    std::uint32_t token = 0;
    std::shared_ptr<InvokeState> invoke;
};

// Heap order: earliest due first, then start order.
inline bool WaitLater(const WaitEntry& a, const WaitEntry& b) noexcept {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

} // namespace detail

class Runtime {
public:
    // The current engine's runtime (the loose one with no engine alive).
    static Runtime& Get();
    // Made and destroyed by the engine's state store; destroying tears every object down (with
    // callbacks).
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Time tolerance for "is due": rounding in summed deltas must not cost a frame.
    static constexpr double kEpsilon = 1e-5;

    // --- the clock ---
    detail::TimeState& Clock() noexcept { return time; }
    // Frame step 1: the real delta (>= 0) moves game and real time on.
    void AdvanceTime(float realDelta) noexcept;
    // Frame step 2: true while another fixed step is due, then inside it (fixed time and delta).
    bool BeginFixedStep() noexcept;
    void EndFixedStep() noexcept;

    // --- scenes ---
    Scene& Active();
    Scene& Survivor();
    Scene& TemplateStore();
    Scene& CreationTarget();
    // Where new objects go while a template is built (null: the active scene).
    Scene* BuildTarget() const noexcept { return buildTarget; }
    void SetBuildTarget(Scene* s) noexcept { buildTarget = s; }
    void RequestLoad(std::string name);
    bool IsLoadPending() const noexcept { return loadPending; }
    // A load asked for "now" while a build or unload ran: carried out once that work returns.
    void LoadSoon() noexcept { loadSoon = true; }
    bool IsLoadSoon() const noexcept { return loadSoon; }
    void CancelLoads() noexcept { loadPending = loadSoon = false; }
    bool InFrame() const noexcept { return inFrame; }
    void SetInFrame(bool in) noexcept { inFrame = in; }
    // Scene work on the stack (builds, unloads, a quit): loads and quits wait until it returns.
    void HoldLoads() noexcept { ++sceneWork; }
    void ReleaseLoads() noexcept {
        FR_ASSERT(sceneWork > 0, "scene work released that was never held");
        --sceneWork;
    }
    // A quit asked for while it could not run (inside a frame, a build or an unload).
    void SetQuitPending(bool pending) noexcept { quitPending = pending; }
    bool IsQuitPending() const noexcept { return quitPending; }
    // Loading or quitting now would free a callback that is still running.
    bool MustDefer() const noexcept { return inFrame || sceneWork > 0; }
    void SetSceneHooks(std::function<void(Scene&)> unloading, std::function<void(Scene&)> loaded);
    void UnloadScene(Scene& s);
    bool BuildScene(const std::string& name);
    // Carries out the requested load (and loads those requested by its builders), a few rounds at most.
    void RunPendingLoads();

    // --- lifecycle ---
    std::uint64_t NextOrder() noexcept { return nextOrder++; }
    std::uint64_t NextSeq() noexcept { return nextSeq++; }
    void AddToPass(Behaviour* b, detail::Pass p) { passes[p].Add(b); }
    void RemoveFromPass(Behaviour* b, detail::Pass p) { passes[p].Remove(b); }
    void QueueStart(Behaviour* b);
    void FlushStarts();
    void RunPass(detail::Pass p);
    // Called before each OnGui call while set (the GUI pass resets its tint and matrix).
    void SetBeforeGuiCall(void (*call)()) noexcept { beforeGuiCall = call; }

    // --- destroy ---
    struct DestroyRequest {
        Ref<Object> obj;
        double due;
    };
    // Destroys `obj` at the end of the first frame at least `delay` game seconds on.
    void RequestDestroy(Object* obj, double delay);
    void ProcessDestroys();
    void DestroyTree(SceneObject& root); // callbacks, then free

    // --- routines and delayed calls ---
    void Wait(detail::RoutineState* s, int kind, double seconds);
    // A delayed call due `delay` game seconds from the frame's time.
    void QueueInvoke(std::shared_ptr<detail::InvokeState> invoke, double delay);
    void RoutinePass();
    void ResumeFixedWaiters();
    // The caller keeps `s` alive through the call.
    static void Resume(const std::shared_ptr<detail::RoutineState>& s);
    static void Kill(detail::RoutineState* s);
    static void Finish(detail::RoutineState* s);
    static void DetachFromOwner(detail::RoutineState* s);
    std::size_t WaitingCount() const noexcept;

private:
    void TearDown();
    // Many trees at once: callbacks for each, then one pass over each parent's list of children.
    void DestroyTrees(std::vector<DestroyRequest>& requests);
    static void PushHeap(std::vector<detail::WaitEntry>& heap, detail::WaitEntry e);
    // Disable and destroy callbacks of the objects objs[from..] (a subtree), then, separately,
    // every handle to them tests empty.
    static void RunDestroyCallbacks(std::vector<Ref<SceneObject>>& objs, std::size_t from);
    static void MarkTreeDead(std::vector<Ref<SceneObject>>& objs, std::size_t from, std::size_t to);

    std::unique_ptr<Scene> active_, survivor_, templates_;
    Scene* buildTarget = nullptr;
    std::string pendingLoad;
    bool loadPending = false;
    bool inFrame = false;
    int sceneWork = 0; // scene builds and unloads on the stack: tearing a scene down frees its caller
    bool loadSoon = false;
    bool quitPending = false;
    std::function<void(Scene&)> onSceneUnloading, onSceneLoaded;

    detail::PassList passes[detail::kPassCount] = {
        detail::PassList(detail::kFixedPass), detail::PassList(detail::kUpdatePass),
        detail::PassList(detail::kLatePass), detail::PassList(detail::kGuiPass)};
    std::vector<Ref<Behaviour>> startQueue;
    std::uint64_t nextOrder = 1;
    std::uint64_t nextSeq = 1;
    void (*beforeGuiCall)() = nullptr;

    std::vector<DestroyRequest> destroyQueue;
    std::vector<DestroyRequest> destroyDue; // scratch of ProcessDestroys

    std::vector<detail::WaitEntry> nextFrame;  // NextFrame and Seconds(0)-like waits
    std::vector<detail::WaitEntry> gameHeap;   // by due game time (Seconds, Invoke)
    std::vector<detail::WaitEntry> realHeap;   // by due unscaled time
    std::vector<detail::WaitEntry> fixedWaits; // after the next physics step
    std::vector<detail::WaitEntry> due;        // scratch of the routine pass
    std::vector<detail::WaitEntry> fixedScratch;

    detail::TimeState time;
};

} // namespace engine
