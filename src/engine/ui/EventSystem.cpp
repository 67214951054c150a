/*
 * Turns the pointer and keyboard state into calls on interface components. Each Process lays out
 * the canvases first, so that hit tests use current rectangles, then handles press, drag and
 * release in that order, and last passes typing to the focused field. The press target, the drag
 * handler and the focus live in one shared state between calls. Handlers are looked up from the
 * hit object towards the root, and pointer handlers run guarded so that a throwing one does not
 * cut the pass short.
 */
#include "engine/ui/EventSystem.h"
#include "engine/core/EngineState.h"

#include "engine/core/Guarded.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct State {
    // Targets are kept as Refs and fetched again before use, because a handler may remove them
    // between press and release.
    Ref<SceneObject> pressHit; // topmost target at the pointer-down
    Ref<Component> drag;       // drag handler found at the pointer-down
    Vector2 pressPosition;
    bool pressed = false;
    Ref<InputField> focused;
    std::vector<Graphic*> scratch;
    std::vector<Canvas*> layoutCanvases, hitCanvases; // one list per caller: they nest
};

State& S() {
    return EngineState::Get<State>();
}

// The nearest live component implementing H on the object or its ancestors.
template <class H> Component* FindHandler(SceneObject* from, H*& handler) {
    // The match comes out in two forms: the Component, which a Ref can hold, and the interface to
    // call. On one object the first matching component wins.
    for (SceneObject* o = from; o; o = o->Parent())
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            // A disabled handler is passed over, so the event can still reach one further up.
            if (!c->IsLive()) continue;
            if (auto* h = dynamic_cast<H*>(c)) {
                handler = h;
                return c;
            }
        }
    handler = nullptr;
    return nullptr;
}

template <class H> Ref<Component> HandlerRef(SceneObject* from) {
    H* h = nullptr;
    return Ref<Component>(FindHandler<H>(from, h));
}

} // namespace

Graphic* EventSystem::Raycast(const Vector2& p) {
    auto& canvases = S().hitCanvases;
    Canvas::CollectAll(canvases);
    auto& list = S().scratch;
    // Canvases come in drawing order, so going backwards tests the one drawn last, on top, first:
    // sorting order 5 before 0.
    for (std::size_t c = canvases.size(); c-- > 0;) {
        list.clear();
        canvases[c]->GetSceneObject().VisitSubtree(false, [&](const SceneObject& o) {
            for (std::size_t i = 0; i < o.ComponentCount(); ++i)
                if (auto* g = dynamic_cast<Graphic*>(o.ComponentAt(i)); g && g->IsLive() && g->raycastTarget)
                    list.push_back(g);
            return true;
        });
        // Within a canvas, later graphics are drawn over earlier ones, so the search again runs
        // from the end.
        for (std::size_t i = list.size(); i-- > 0;)
            if (list[i]->Rect().ContainsWorldPoint(p)) return list[i];
    }
    return nullptr;
}

InputField* EventSystem::Focused() {
    return S().focused.Get();
}

void EventSystem::SetFocus(InputField* field) {
    State& s = S();
    Ref<InputField> old = s.focused;
    if (old == field) return;
    // Stored before the callbacks, so Focused() already gives the new field inside OnFocusLost.
    // That callback may also clear the focus, in which case the gain below is skipped.
    s.focused = Ref<InputField>(field);
    if (old) old->OnFocusLost();
    if (field && s.focused) field->OnFocusGained();
}

SceneObject* EventSystem::PressedObject() {
    return S().pressed ? S().pressHit.Get() : nullptr;
}

// Drops the press and the focus without calling OnFocusLost or any pointer handler.
void EventSystem::Forget() {
    State& s = S();
    s.pressHit = nullptr;
    s.drag = nullptr;
    s.pressed = false;
    s.focused = nullptr;
}

void EventSystem::Process() {
    State& s = S();
    Canvas::CollectAll(s.layoutCanvases);
    for (Canvas* c : s.layoutCanvases) c->UpdateLayout();

    PointerEventData ev;
    ev.position = Input::PointerPosition();
    ev.delta = Input::PointerDelta();

    bool down = Input::PointerDown();
    if (down) {
        Graphic* hit = Raycast(ev.position);
        // A press that closes a dropdown list starts nothing else: no target is recorded and the
        // focus stays. Otherwise a press on the dropdown's own control would close the list and
        // the click on release would open it again.
        if (Dropdown::PressOutsideOpenList(hit ? &hit->GetSceneObject() : nullptr)) down = false;
    }
    if (down) {
        Graphic* hit = Raycast(ev.position);
        SceneObject* hitObject = hit ? &hit->GetSceneObject() : nullptr;
        s.pressHit = Ref<SceneObject>(hitObject);
        s.pressPosition = ev.position;
        s.pressed = true;
        // Fixed at the press, so the drag stays with this handler even when the pointer leaves it.
        s.drag = HandlerRef<DragHandler>(hitObject);
        ev.pressPosition = ev.position;
        ev.hit = s.pressHit;
        // A press anywhere but on the focused field ends its edit.
        if (InputField* f = Focused()) {
            InputField* under = hitObject ? hitObject->GetComponentInParent<InputField>() : nullptr;
            if (under != f) SetFocus(nullptr);
        }
        PointerDownHandler* handler = nullptr;
        if (Component* c = FindHandler<PointerDownHandler>(hitObject, handler)) {
            ev.press = Ref<SceneObject>(&c->GetSceneObject());
            Guarded([&] { handler->OnPointerDown(ev); }, "unknown exception in a pointer handler");
        }
    }

    ev.pressPosition = s.pressPosition;
    // From here on, press is the object that was hit; OnPointerDown got the object holding its
    // handler instead.
    ev.press = s.pressHit;
    // The press itself never counts as a drag, and after it any movement does, without a minimum
    // distance.
    if (s.pressed && Input::PointerHeld() && !Input::PointerDown() && ev.delta.SqrMagnitude() > 0) {
        if (Component* c = s.drag.Get(); c && c->IsLive())
            if (auto* d = dynamic_cast<DragHandler*>(c)) {
                ev.hit = s.pressHit;
                Guarded([&] { d->OnDrag(ev); }, "unknown exception in a pointer handler");
            }
    }

    // Tested after the press block, so a press and release seen in the same call still make a
    // click.
    if (Input::PointerUp() && s.pressed) {
        Graphic* now = Raycast(ev.position);
        SceneObject* nowObject = now ? &now->GetSceneObject() : nullptr;
        ev.hit = Ref<SceneObject>(nowObject);
        // Both click handlers are looked up before OnPointerUp runs, since it may change the
        // hierarchy. A click needs the same handler at both ends: pressing a button's label and
        // releasing on its icon counts, releasing on a neighbouring button does not.
        Ref<Component> clickAtPress = HandlerRef<PointerClickHandler>(s.pressHit.Get());
        Ref<Component> clickNow = HandlerRef<PointerClickHandler>(nowObject);
        PointerUpHandler* up = nullptr;
        // A throwing handler must not leave the pointer pressed.
        if (FindHandler<PointerUpHandler>(s.pressHit.Get(), up))
            Guarded([&] { up->OnPointerUp(ev); }, "unknown exception in a pointer handler");
        if (clickAtPress && clickAtPress == clickNow && clickAtPress->IsLive())
            if (auto* click = dynamic_cast<PointerClickHandler*>(clickAtPress.Get()))
                Guarded([&] { click->OnPointerClick(ev); }, "unknown exception in a pointer handler");
        // Cleared only after the handlers, so PressedObject() still answers while they run.
        s.pressed = false;
        s.pressHit = nullptr;
        s.drag = nullptr;
    }

    // Read after the pointer part, so a field focused by a handler above gets its input in this
    // same call.
    if (InputField* f = Focused()) {
        if (f->IsLive()) {
            // What is typed belongs to the field, also when it ends the edit (Return).
            Input::CaptureTextKeys();
            Guarded([&] { f->ProcessInput(); }, "unknown exception in a pointer handler");
        } else {
            // A field disabled during its edit loses the focus here, through the usual
            // OnFocusLost.
            SetFocus(nullptr);
        }
    }
}

} // namespace engine
