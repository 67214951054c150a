/*
 * Passes the prefs file to BrowserStorage only after a flush that had changes to write and
 * succeeded.
 */
#include "engine/platform/PrefsModule.h"

#include "engine/platform/BrowserStorage.h"
#include "engine/platform/Prefs.h"

namespace engine {

namespace {
void FlushAndKeep() {
    // Read first, because a successful Flush() clears the flag.
    bool changed = Prefs::IsDirty();
    if (Prefs::Flush() && changed) BrowserStorage::Keep(Prefs::Path());
}
} // namespace

void PrefsModule::FrameEnd() {
    FlushAndKeep();
}
void PrefsModule::Quit() {
    FlushAndKeep();
}

} // namespace engine
