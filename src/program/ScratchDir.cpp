/*
 * Makes a uniquely named temporary directory and deletes it recursively, ignoring reported removal
 * errors.
 */
#include "program/ScratchDir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace program {

ScratchDir::ScratchDir() {
    std::string base = (std::filesystem::temp_directory_path() / "forge-runner-replay-XXXXXX").string();
    // mkdtemp rewrites base in place, so path must copy it.
    if (char* made = ::mkdtemp(base.data())) path = made;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

} // namespace program
