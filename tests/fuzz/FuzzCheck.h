#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <signal.h>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

// A broken property is a crash for the fuzzer: it keeps the input and stops.
#define FUZZ_CHECK(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);                    \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

namespace fuzz {

// Scratch folders of targets that ended without their exit step (a failed check aborts) and no
// longer run: removed by the next target that starts.
inline void RemoveStaleScratch(const std::string& base, const std::string& prefix) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = pid_t(std::stol(digits));
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM) continue;
        std::error_code rm;
        std::filesystem::remove_all(it->path(), rm);
    }
}

// A private scratch folder for targets that read files, in memory where the machine has one
// (scripts/fuzz.sh gives each run a folder of its own in FR_FUZZ_SCRATCH and removes it).
inline const std::string& ScratchDir() {
    static const std::string dir = [] {
        const char* given = std::getenv("FR_FUZZ_SCRATCH");
        std::string base = given && *given ? given : ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        const std::string prefix = "forge-runner-fuzz-";
        RemoveStaleScratch(base, prefix);
        std::string d = base + "/" + prefix + std::to_string(::getpid());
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
