#pragma once

#include <string>

namespace engine {

// Keeps files of the data directory across page loads in the browser, where the program's file
// system lives in memory: Keep() copies a file into the page's local storage, and the start-up
// code of the page (web/storage.js) puts every kept file back before the program starts.
// Elsewhere the files are on disk already and Keep() does nothing.
class BrowserStorage {
public:
    // Copies the file at `path` (a complete file, just written) into storage.
    static void Keep(const std::string& path);
};

} // namespace engine
