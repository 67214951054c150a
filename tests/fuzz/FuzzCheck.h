#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

// A broken property is a crash for the fuzzer: it keeps the input and stops.
#define FUZZ_CHECK(cond)                                                                                   \
    do {                                                                                                   \
        if (!(cond)) {                                                                                     \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);                 \
            std::abort();                                                                                  \
        }                                                                                                  \
    } while (0)

namespace fuzz {

// A private scratch folder for targets that read files, in memory where the machine has one.
inline const std::string& ScratchDir() {
    static const std::string dir = [] {
        std::string base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::string d = base + "/forge-runner-fuzz-" + std::to_string(::getpid());
        ::mkdir(d.c_str(), 0700);
        return d;
    }();
    // Registered once the name exists, so it runs before the name is destroyed at exit.
    static const bool removedAtExit = (std::atexit([] { std::filesystem::remove_all(ScratchDir()); }), true);
    (void)removedAtExit;
    return dir;
}

inline void WriteFile(const std::string& path, const void* data, std::size_t size) {
    FILE* f = std::fopen(path.c_str(), "wb");
    FUZZ_CHECK(f != nullptr);
    if (size) FUZZ_CHECK(std::fwrite(data, 1, size, f) == size);
    std::fclose(f);
}

} // namespace fuzz
