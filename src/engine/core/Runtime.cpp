/*
 * Drives the engine: it advances the clocks, runs queued starts and the ordered passes, carries
 * out destroys and resumes waiting routines. A tree is destroyed in three stages: callbacks while
 * its handles still work, then marking it dead, then freeing it. Waits are entries in lists and
 * heaps that carry the routine's token; resuming or ending a routine bumps the token, so an
 * outdated entry is recognised and skipped rather than searched for. Callbacks can re-enter this
 * code, which is why loops go by index, objects are held by handle and flags are set before a
 * call.
 */
#include "engine/core/Runtime.h"
#include "engine/core/EngineState.h"
#include "engine/core/Guarded.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

// --- pass lists -------------------------------------------------------------------------

namespace detail {

// slot_ is an index into items_, -1 when the behaviour is absent and -2 while it is pending.
// Adding one that is already listed or pending does nothing.
void PassList::Add(Behaviour* b) {
    if (b->slot_[pass_] != -1) return;
    b->slot_[pass_] = -2;
    pending_.push_back(b);
}

void PassList::Remove(Behaviour* b) {
    int s = b->slot_[pass_];
    if (s >= 0) {
        // Leaves a hole instead of erasing, so the indices kept in the other behaviours' slots
        // stay right until Commit renumbers them.
        items_[static_cast<std::size_t>(s)] = nullptr;
        ++holes_;
    } else if (s == -2) {
        std::erase(pending_, b);
    }
    b->slot_[pass_] = -1;
}

void PassList::Commit() {
    if (holes_ == 0 && pending_.empty()) return;
    if (holes_) {
        // Holes must go first: the ordering below reads order_ through the pointers in items_.
        std::erase(items_, nullptr);
        holes_ = 0;
    }
    if (!pending_.empty()) {
        auto byOrder = [](const Behaviour* a, const Behaviour* b) { return a->order_ < b->order_; };
        std::sort(pending_.begin(), pending_.end(), byOrder);
        // Newcomers that all sort after the present members simply stay at the end. Otherwise the
        // two sorted runs are merged: orders 1, 5 with pending 3, 7 become 1, 3, 5, 7. On equal
        // orders the merge keeps present members first.
        bool append = items_.empty() || items_.back()->order_ < pending_.front()->order_;
        std::size_t mid = items_.size();
        items_.insert(items_.end(), pending_.begin(), pending_.end());
        pending_.clear();
        if (!append)
            std::inplace_merge(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(mid),
                               items_.end(), byOrder);
    }
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->slot_[pass_] = static_cast<int>(i);
}

void PassList::Clear() {
    for (Behaviour* b : items_)
        if (b) b->slot_[pass_] = -1;
    for (Behaviour* b : pending_) b->slot_[pass_] = -1;
    items_.clear();
    pending_.clear();
    holes_ = 0;
}

} // namespace detail

// --- runtime ----------------------------------------------------------------------------

Runtime::Runtime() = default;

Runtime::~Runtime() {
    TearDown();
}

Runtime& Runtime::Get() {
    return EngineState::Get<Runtime>();
}

void Runtime::TearDown() {
    for (Scene* s : {active_.get(), survivor_.get(), templates_.get()}) {
        if (!s) continue;
        // Destroy callbacks may add or remove roots, so each turn looks at the back of the list
        // afresh.
        while (!s->roots_.empty()) {
            SceneObject* last = s->roots_.back().get();
            DestroyTree(*last);
            // A root already being destroyed (teardown from inside its own callbacks) is freed as is.
            if (!s->roots_.empty() && s->roots_.back().get() == last) s->roots_.pop_back();
        }
    }
    active_.reset();
    survivor_.reset();
    templates_.reset();
    for (auto& p : passes) p.Clear();
    startQueue.clear();
    destroyQueue.clear();
    nextFrame.clear();
    gameHeap.clear();
    realHeap.clear();
    fixedWaits.clear();
}

Scene& Runtime::Active() {
    if (!active_) active_ = std::make_unique<Scene>("");
    return *active_;
}

Scene& Runtime::Survivor() {
    if (!survivor_) survivor_ = std::make_unique<Scene>("SurviveLoads");
    return *survivor_;
}

Scene& Runtime::TemplateStore() {
    if (!templates_) templates_ = std::make_unique<Scene>("Templates", false);
    return *templates_;
}

Scene& Runtime::CreationTarget() {
    return buildTarget ? *buildTarget : Active();
}

// --- clock ------------------------------------------------------------------------------

void Runtime::AdvanceTime(float realDelta) noexcept {
    detail::TimeState& t = time;
    ++t.frame;
    t.timeScale = t.pendingScale;
    t.unscaledDelta = realDelta;
    t.unscaledTime += realDelta;
    // The cap applies before the scale: with maxDelta 0.1 and timeScale 0.5, a frame of 0.3 s
    // moves game time by 0.05, while unscaledTime gains the full 0.3.
    t.frameDelta = std::min(realDelta, t.maxDelta) * t.timeScale;
    t.time += t.frameDelta;
    t.frameTime = t.time;
    t.delta = t.frameDelta;
}

bool Runtime::BeginFixedStep() noexcept {
    detail::TimeState& t = time;
    // A step is due while it still fits into the frame's time. With fixedDelta 0.02, fixedTime
    // 0.10 and frameTime 0.15, steps run at 0.12 and 0.14; 0.16 does not fit, and the remainder
    // carries over to a later frame. The negated comparison also refuses a NaN, which would
    // otherwise never stop the caller's loop.
    if (!(t.fixedTime + t.fixedDelta <= t.frameTime + kEpsilon)) return false;
    t.fixedTime += t.fixedDelta;
    t.inFixed = true;
    t.time = t.fixedTime;
    t.delta = t.fixedDelta;
    return true;
}

void Runtime::EndFixedStep() noexcept {
    detail::TimeState& t = time;
    // Between the two calls time and delta show the fixed clock; this puts the frame's values
    // back.
    t.inFixed = false;
    t.time = t.frameTime;
    t.delta = t.frameDelta;
}

// --- starts and passes ------------------------------------------------------------------

void Runtime::QueueStart(Behaviour* b) {
    if (b->startQueued_) return;
    b->startQueued_ = true;
    startQueue.emplace_back(b);
}

void Runtime::FlushStarts() {
    // Start may queue further behaviours. They land at the end of this list and start in the same
    // flush, and indexing survives the vector growing.
    for (std::size_t i = 0; i < startQueue.size(); ++i) {
        Behaviour* b = startQueue[i].Get();
        if (!b) continue;
        // Cleared before the checks, so a behaviour dropped here because it is not live can be
        // queued again later.
        b->startQueued_ = false;
        if (!b->live_ || b->started_) continue;
        b->started_ = true;
        Guarded([&] { b->Start(); });
    }
    startQueue.clear();
}

void Runtime::RunPass(detail::Pass p) {
    passes[p].Run([this, p](Behaviour* b) {
        // Keeps a behaviour from being updated before its Start has been called.
        if (!b->started_) return;
        Guarded([&] {
            switch (p) {
            case detail::kFixedPass:
                b->FixedUpdate();
                break;
            case detail::kUpdatePass:
                b->Update();
                break;
            case detail::kLatePass:
                b->LateUpdate();
                break;
            case detail::kGuiPass:
                if (beforeGuiCall) beforeGuiCall();
                b->OnGui();
                break;
            default:
                break;
            }
        });
    });
}

// --- destroy ----------------------------------------------------------------------------

void Runtime::RequestDestroy(Object* obj, double delay) {
    // Counted from frameTime because time reads the fixed clock during a fixed step. A negative
    // delay counts as zero.
    destroyQueue.push_back({Ref<Object>(obj), time.frameTime + (delay > 0 ? delay : 0.0)});
}

void Runtime::ProcessDestroys() {
    const double now = time.frameTime + kEpsilon;
    // Callbacks may request more destroys, and those without a delay are due at once, so another
    // round picks them up. The limit stops callbacks that keep requesting forever; what remains
    // waits for the next call.
    for (int round = 0; round < 16 && !destroyQueue.empty(); ++round) {
        // One pass: due requests out (in request order), the others stay.
        std::vector<DestroyRequest>& todo = destroyDue;
        todo.clear();
        std::size_t keep = 0;
        for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
            if (destroyQueue[i].due <= now)
                todo.push_back(std::move(destroyQueue[i]));
            else if (keep != i)
                destroyQueue[keep++] = std::move(destroyQueue[i]);
            else
                ++keep;
        }
        destroyQueue.resize(keep);
        if (todo.empty()) break;
        DestroyTrees(todo);
        todo.clear();
    }
}

void Runtime::RunDestroyCallbacks(std::vector<Ref<SceneObject>>& objs, std::size_t from) {
    // The whole range is flagged before any callback runs, so a callback that destroys one of
    // these objects gets an immediate return from DestroyTree.
    for (std::size_t k = from; k < objs.size(); ++k) objs[k]->destroying_ = true;
    for (std::size_t k = from; k < objs.size(); ++k) {
        SceneObject* o = objs[k].Get();
        for (std::size_t i = 0; o && i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->dying_) continue;
            // Set before the calls below, so a nested destroy reaching this component does not run
            // its teardown twice.
            c->dying_ = true;
            c->Reconcile();
            c->Teardown();
            // The callback may have freed the object; the handle then gives null and the loop ends
            // without touching components_.
            o = objs[k].Get();
        }
    }
}

void Runtime::MarkTreeDead(std::vector<Ref<SceneObject>>& objs, std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) {
        SceneObject* o = objs[k].Get();
        if (!o) continue;
        for (auto& c : o->components_) c->MarkDead();
        o->MarkDead();
    }
}

void Runtime::DestroyTree(SceneObject& root) {
    if (root.destroying_) return;
    std::vector<Ref<SceneObject>> objs;
    root.CollectSubtree(objs);
    // Callbacks run with the whole subtree alive; only afterwards do all its handles turn empty
    // together, before the memory goes.
    RunDestroyCallbacks(objs, 0);
    MarkTreeDead(objs, 0, objs.size());
    // Free the subtree: it is owned by the parent's transform or by the scene.
    std::unique_ptr<SceneObject> own;
    if (Transform* p = root.transform_->Parent())
        own = p->ReleaseChild(root);
    else if (root.scene_)
        own = root.scene_->ReleaseRoot(root);
    own.reset();
}

void Runtime::DestroyTrees(std::vector<DestroyRequest>& requests) {
    // Callbacks first, tree by tree as single destroys run them; a callback may destroy more.
    std::vector<Ref<SceneObject>> objs;
    std::vector<std::size_t> starts;
    for (auto& r : requests) {
        Object* o = r.obj.Get();
        if (!o) continue;
        auto* so = dynamic_cast<SceneObject*>(o);
        if (!so) {
            Object::DestroyImmediate(o); // a component or an asset
            continue;
        }
        // Already handled by an earlier request of this batch, as a duplicate or as part of a
        // destroyed parent's tree, or being destroyed further up the call stack.
        if (so->destroying_) continue;
        // Each entry is where a tree begins in objs. Trees of 3 and 2 objects give 0 and 3, so
        // their ranges are [0, 3) and [3, 5).
        starts.push_back(objs.size());
        so->CollectSubtree(objs);
        RunDestroyCallbacks(objs, starts.back());
    }
    // Then every tree still there dies at once (no callbacks run from here on).
    std::vector<SceneObject*> roots;
    roots.reserve(starts.size());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // Must be read before MarkTreeDead, which empties this handle as well.
        SceneObject* root = objs[starts[i]].Get();
        if (!root) continue; // freed by a callback with an ancestor
        roots.push_back(root);
        root->detaching_ = true;
        MarkTreeDead(objs, starts[i], i + 1 < starts.size() ? starts[i + 1] : objs.size());
    }
    if (roots.empty()) return;
    // One pass over each list that holds some of them, not one search per object.
    std::vector<std::unique_ptr<SceneObject>> graveyard;
    graveyard.reserve(roots.size());
    // Moves every marked object of a list to the graveyard and closes the gaps. With B and D
    // marked in A, B, C, D, C moves to slot 1 and the list shrinks to A, C.
    auto sweep = [&](std::vector<std::unique_ptr<SceneObject>>& list) {
        std::size_t keep = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->detaching_) {
                list[i]->detaching_ = false;
                // The parent may lie in the graveyard too, so the child must not keep pointing at
                // it.
                list[i]->transform_->parent_ = nullptr;
                graveyard.push_back(std::move(list[i]));
            } else {
                if (keep != i) list[keep] = std::move(list[i]);
                ++keep;
            }
        }
        list.resize(keep);
    };
    for (SceneObject* so : roots) {
        if (!so->detaching_) continue; // swept with a sibling already
        if (Transform* parent = so->transform_->parent_)
            sweep(parent->children_);
        else if (so->scene_)
            sweep(so->scene_->roots_);
        so->detaching_ = false;
    }
    // Freed only now, because the loop above still reads detaching_ from objects that were swept
    // along with a sibling.
    graveyard.clear();
}

// --- scenes -----------------------------------------------------------------------------

void Runtime::SetSceneHooks(std::function<void(Scene&)> unloading, std::function<void(Scene&)> loaded) {
    onSceneUnloading = std::move(unloading);
    onSceneLoaded = std::move(loaded);
}

void Runtime::RequestLoad(std::string name) {
    // Only records the request, so the caller's scene is not unloaded under it. A second request
    // replaces the first name.
    pendingLoad = std::move(name);
    loadPending = true;
}

void Runtime::UnloadScene(Scene& s) {
    ++sceneWork;
    // Lowers the count on every way out, exceptions included. A count rather than a flag lets
    // unloads nest.
    struct Done {
        int& n;
        ~Done() { --n; }
    } done{sceneWork};
    if (onSceneUnloading) onSceneUnloading(s);
    // Callbacks may create objects in the dying scene: repeat until it is empty.
    for (int round = 0; round < 16 && !s.roots_.empty(); ++round) {
        // Works on a copy made of handles: DestroyTree edits roots_, and a callback may destroy a
        // root whose turn has not come, which then tests empty.
        std::vector<Ref<SceneObject>> roots;
        for (auto& r : s.roots_) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (r) DestroyTree(*r);
    }
    // Roots still left after the last round are freed without going through DestroyTree.
    s.roots_.clear();
}

// --- routines ---------------------------------------------------------------------------

void Runtime::PushHeap(std::vector<detail::WaitEntry>& heap, detail::WaitEntry e) {
    heap.push_back(std::move(e));
    std::push_heap(heap.begin(), heap.end(), detail::WaitLater);
}

void Runtime::QueueInvoke(std::shared_ptr<detail::InvokeState> invoke, double delay) {
    detail::WaitEntry e;
    e.due = time.frameTime + (delay > 0 ? delay : 0.0);
    e.seq = nextSeq++;
    // RoutinePass holds back entries carrying the current frame number, so even a zero delay fires
    // in a later frame.
    e.frame = time.frame;
    e.invoke = std::move(invoke);
    PushHeap(gameHeap, std::move(e));
}

void Runtime::Wait(detail::RoutineState* s, int kind, double seconds) {
    detail::WaitEntry e;
    e.routine = s->shared_from_this();
    // The entry is valid only while the routine keeps this token.
    e.token = s->token;
    e.seq = s->seq;
    e.frame = time.frame;
    switch (kind) {
    case 0:
        // Dated with this frame's time, so in the next pass it sorts ahead of timers that fell due
        // in between: a wait from time 1.0 goes before a timer due at 1.05.
        e.due = time.frameTime;
        nextFrame.push_back(std::move(e));
        break;
    case 1:
        e.due = time.frameTime + (seconds > 0 ? seconds : 0.0);
        PushHeap(gameHeap, std::move(e));
        break;
    case 2:
        e.due = time.unscaledTime + (seconds > 0 ? seconds : 0.0);
        PushHeap(realHeap, std::move(e));
        break;
    default:
        fixedWaits.push_back(std::move(e));
        break;
    }
}

void Runtime::Resume(const std::shared_ptr<detail::RoutineState>& s) {
    if (!s || s->dead || s->running) return;
    const Ref<Object>& bound = s->handle.promise().boundTo;
    // A control block without a target means the routine was bound and its object died. A routine
    // that was never bound has no block and goes on.
    if (bound.Control() && !bound) {
        // The object whose member this is has gone: its body would use a freed `this`.
        Kill(s.get());
        return;
    }
    ++s->token;
    s->awaited.reset();
    s->running = true;
    s->handle.resume();
    // Must be cleared before the branches below, or Kill would only note a stop request and leave
    // the frame in place.
    s->running = false;
    auto& promise = s->handle.promise();
    // Tested before done(), since a coroutine that ended by an exception is done as well.
    if (promise.error) {
        std::exception_ptr err = promise.error;
        promise.error = nullptr;
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Exception(std::string_view("unknown exception in a routine"));
        }
        Kill(s.get());
    } else if (s->handle.done()) {
        Finish(s.get());
    } else if (s->stopRequested) {
        Kill(s.get());
    }
}

void Runtime::DetachFromOwner(detail::RoutineState* s) {
    if (!s->owner) return;
    auto& list = s->owner->routines_;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == s) {
            // Fills the gap with the last element, so the order of routines_ is not kept. This can
            // drop the owner's reference, which is why Kill and Finish hold their own.
            list[i] = std::move(list.back());
            list.pop_back();
            break;
        }
    }
    s->owner = nullptr;
}

void Runtime::Kill(detail::RoutineState* s) {
    if (s->dead) return;
    // A coroutine frame cannot be destroyed while its body is executing; Resume finishes the stop
    // once the body suspends.
    if (s->running) {
        s->stopRequested = true;
        return;
    }
    auto keep = s->shared_from_this();
    // Set before the nested routine is killed: this routine is among its joiners and must be
    // skipped there, not queued again.
    s->dead = true;
    ++s->token;
    DetachFromOwner(s);
    if (auto nested = s->awaited.lock()) Kill(nested.get());
    s->awaited.reset();
    auto h = s->handle;
    // Cleared before destroy(), which runs the destructors of the body's locals, so code called
    // from them finds no frame to destroy again.
    s->handle = nullptr;
    if (h) h.destroy();
    // Routines waiting for this one go on in the next routine pass.
    Runtime& rt = Get();
    for (auto& j : s->joiners) {
        if (j->dead) continue;
        detail::WaitEntry e;
        e.routine = j;
        e.token = j->token;
        e.seq = j->seq;
        e.frame = rt.time.frame;
        e.due = rt.time.frameTime;
        rt.nextFrame.push_back(std::move(e));
    }
    s->joiners.clear();
}

void Runtime::Finish(detail::RoutineState* s) {
    auto keep = s->shared_from_this();
    s->dead = true;
    ++s->token;
    DetachFromOwner(s);
    auto h = s->handle;
    s->handle = nullptr;
    if (h) h.destroy();
    // Unlike Kill, a normal finish resumes the waiters at once, in the order they joined. The list
    // is moved out first because resumed bodies can run arbitrary code.
    auto joiners = std::move(s->joiners);
    s->joiners.clear();
    for (auto& j : joiners) Resume(j);
}

void Runtime::RoutinePass() {
    const std::uint64_t frame = time.frame;
    due.clear();
    // Next-frame waits from earlier frames.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < nextFrame.size(); ++i) {
        if (nextFrame[i].frame < frame)
            due.push_back(std::move(nextFrame[i]));
        else
            nextFrame[keep++] = std::move(nextFrame[i]);
    }
    nextFrame.resize(keep);
    auto popDue = [&](std::vector<detail::WaitEntry>& heap, double now, bool real) {
        std::vector<detail::WaitEntry>& back = fixedScratch; // reused as a holding area
        back.clear();
        while (!heap.empty() && heap.front().due <= now + kEpsilon) {
            std::pop_heap(heap.begin(), heap.end(), detail::WaitLater);
            detail::WaitEntry e = std::move(heap.back());
            heap.pop_back();
            bool stale = e.routine ? (e.routine->dead || e.routine->token != e.token)
                                   : (e.invoke->cancelled || !e.invoke->owner);
            if (stale) continue;
            // Entries made during this frame are set aside and pushed back only after the loop;
            // returning them at once would make the loop pop them again without end.
            if (e.frame >= frame)
                back.push_back(std::move(e));
            else {
                // Moves a real-time wait onto the game clock, so it can be sorted together with
                // the others.
                if (real) e.due = time.frameTime;
                due.push_back(std::move(e));
            }
        }
        for (auto& e : back) PushHeap(heap, std::move(e));
        back.clear();
    };
    popDue(gameHeap, time.frameTime, false);
    popDue(realHeap, time.unscaledTime, true);
    if (due.empty()) return;
    auto earlier = [](const detail::WaitEntry& a, const detail::WaitEntry& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    };
    // Usually in order already (waits are issued in resume order).
    if (!std::is_sorted(due.begin(), due.end(), earlier)) std::sort(due.begin(), due.end(), earlier);
    for (auto& e : due) {
        if (e.routine) {
            // Checked again because a routine or invoke that ran earlier in this loop may have
            // stopped or resumed this one.
            if (!e.routine->dead && e.routine->token == e.token) Resume(e.routine);
            continue;
        }
        auto inv = e.invoke;
        Behaviour* owner = inv->owner.Get();
        if (inv->cancelled || !owner) continue;
        if (inv->rate > 0) {
            detail::WaitEntry next;
            // Counts from the due time, not from now, so late frames cause no drift: due at 2.0
            // with rate 0.5 and run at 2.1, it is next due at 2.5. A rate shorter than a frame
            // still fires once per pass.
            next.due = e.due + inv->rate;
            next.seq = e.seq;
            next.frame = frame;
            next.invoke = inv;
            // Queued before the method runs; if the method cancels the invoke, the entry is
            // dropped as stale when popped.
            PushHeap(gameHeap, std::move(next));
        } else {
            std::erase(owner->invokes_, inv);
        }
        Guarded([&] { (owner->*(inv->method))(); });
    }
    due.clear();
}

void Runtime::ResumeFixedWaiters() {
    if (fixedWaits.empty()) return;
    std::vector<detail::WaitEntry> batch;
    // Routines that wait for another fixed step while being resumed go into the emptied list, so
    // they run after the next step and not in this loop.
    batch.swap(fixedWaits);
    for (auto& e : batch)
        if (!e.routine->dead && e.routine->token == e.token) Resume(e.routine);
    batch.clear();
    if (fixedWaits.empty()) fixedWaits.swap(batch); // keep the capacity
}

std::size_t Runtime::WaitingCount() const noexcept {
    // Stale entries count too, until a pass removes them.
    return nextFrame.size() + gameHeap.size() + realHeap.size() + fixedWaits.size();
}

} // namespace engine
