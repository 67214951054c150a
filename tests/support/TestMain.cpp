#include <gtest/gtest.h>

#include <cstdlib>

// Every test program runs without a display or sound card and keeps the files it writes in the
// build tree, however it is started (ctest, by hand, under a debugger).
int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("FORGE_RUNNER_DATA_DIR", FR_BINARY_DIR "/test-data", 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
