/*
 * Flushes changed preferences at frame end and at quit, telling BrowserStorage about the file
 * after a write that had changes.
 */
#include "engine/platform/PrefsModule.h"

#include "engine/core/Time.h"
#include "engine/platform/BrowserStorage.h"
#include "engine/platform/Prefs.h"

#include <algorithm>

namespace engine {

namespace {
bool FlushAndKeep() {
    // Read before Flush, since a successful write leaves nothing dirty.
    bool changed = Prefs::IsDirty();
    bool written = Prefs::Flush();
    if (written && changed) BrowserStorage::Keep(Prefs::Path());
    return written;
}
} // namespace

void PrefsModule::FrameEnd() {
    if (!Prefs::IsDirty()) {
        wait_ = 0;
        return;
    }
    if (wait_ > 0 && (waited_ += Time::UnscaledDeltaTime()) < wait_) return;
    if (FlushAndKeep()) {
        wait_ = 0;
        return;
    }
    // Failures in a row give waits of 1, 2, 4, 8, 16 and 32 seconds, then 32 again.
    wait_ = wait_ > 0 ? std::min(wait_ * 2, MaxRetrySeconds) : FirstRetrySeconds;
    waited_ = 0;
}

void PrefsModule::Quit() {
    FlushAndKeep();
}

} // namespace engine
