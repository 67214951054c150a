// The developer command behind scripts/generate.sh: writes the toolkit's generated sources.
// Run from the repository root.
#include "toolkit/IO.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "all";
    try {
        if (what == "all" || what == "changed") {
            // "all" forgets the stored copies, so every generator writes.
            if (what == "all") std::filesystem::remove_all(IO::GenDataPath());
            IO::ExtensionEntityRb();
            IO::ExtensionEnum();
            if (what == "all") {
                IO::ExtensionEntityTf();
                IO::Vector();
            }
        } else if (what == "comment" && argc > 2) {
            std::printf("%s\n", IO::GetComment(argv[2], argc > 3 ? std::stoi(argv[3]) : 4).c_str());
        } else {
            std::fprintf(stderr, "usage: forge-gen [all | changed | comment TEXT [TAB]]\n");
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "forge-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
