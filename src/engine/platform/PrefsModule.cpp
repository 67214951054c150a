#include "engine/platform/PrefsModule.h"

#include "engine/platform/Prefs.h"

namespace engine {

void PrefsModule::FrameEnd() {
    Prefs::Flush();
}
void PrefsModule::Quit() {
    Prefs::Flush();
}

} // namespace engine
