/*
 * Keeps one process-wide visibility flag and passes its changes on. The browser callback and
 * direct callers all go through SetHidden, which drops repeats, then pauses sound, tells the
 * listeners and, when hiding, flushes the prefs last, so that what listeners stored is included.
 */
#include "engine/app/PageVisibility.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Prefs.h"

#include <map>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

namespace engine {

namespace {

struct State {
    bool hidden = false;
    int next = 0;
    std::map<int, PageVisibility::Listener> listeners;
};

State& S() {
    static State s;
    return s;
}

#ifdef __EMSCRIPTEN__
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    PageVisibility::SetHidden(e->hidden != 0);
    return EM_FALSE;
}
#endif

} // namespace

void PageVisibility::Install() {
#ifdef __EMSCRIPTEN__
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibility);
    EmscriptenVisibilityChangeEvent now{};
    // The callback reports only changes, so a page already hidden at startup has to be asked for.
    if (emscripten_get_visibility_status(&now) == EMSCRIPTEN_RESULT_SUCCESS) SetHidden(now.hidden != 0);
#endif
}

bool PageVisibility::Hidden() noexcept {
    return S().hidden;
}

void PageVisibility::SetHidden(bool hidden) {
    State& s = S();
    if (s.hidden == hidden) return;
    s.hidden = hidden;
    Audio::SetOutputPaused(hidden);
    // A listener may remove itself (or another) while it is told.
    std::vector<int> ids;
    // A listener added during the round is not in ids and first hears the next change.
    for (auto& [id, listener] : s.listeners) ids.push_back(id);
    for (int id : ids)
        if (auto it = s.listeners.find(id); it != s.listeners.end()) it->second(hidden);
    // A hidden page may be closed without another frame: the progress goes to storage now.
    if (hidden) Prefs::Flush();
}

int PageVisibility::AddListener(Listener listener) {
    State& s = S();
    // Ids start at 1 and are not reused; as they grow, the map's order is the order of adding.
    s.listeners.emplace(++s.next, std::move(listener));
    return s.next;
}

void PageVisibility::RemoveListener(int id) {
    S().listeners.erase(id);
}

} // namespace engine
