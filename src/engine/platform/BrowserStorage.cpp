/*
 * Reads the file from Emscripten's file system as UTF-8 text and stores it in localStorage under a
 * fixed prefix plus the path.
 */
#include "engine/platform/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#ifdef __EMSCRIPTEN__
// The key layout is shared with web/storage.js.
EM_JS(void, fr_keep_file, (const char* cpath), {
    var path = UTF8ToString(cpath);
    try {
        var text = FS.readFile(path, {encoding : 'utf8'});
        window.localStorage.setItem('forge-runner:file:' + path, text);
    } catch (e) {
        // A missing file or full storage ends here as a warning; the C++ caller is not told.
        console.warn('forge-runner: cannot keep ' + path + ' in storage: ' + e);
    }
});
#endif

namespace engine {

void BrowserStorage::Keep(const std::string& path) {
#ifdef __EMSCRIPTEN__
    fr_keep_file(path.c_str());
#else
    (void)path;
#endif
}

} // namespace engine
