#pragma once

#include <string>

namespace program {

// A data directory of its own for a replay, so the user's is never touched; removed with
// everything in it when this goes. `path` is empty when none could be made.
struct ScratchDir {
    std::string path;

    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
};

} // namespace program
