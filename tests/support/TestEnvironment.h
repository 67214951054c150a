#pragma once

namespace support {

// The one set-up point of every test program: before each test the state left with no engine
// alive is cleared (each test's engine starts from nothing), the callback journal emptied, the log echoes
// warnings as at start-up, and the steps added here run (the game's own statics). After each test it checks
// that no engine outlived it.
//
// Adds a step; call it from a static initialiser. Returns true so it can initialise a constant.
bool BeforeEachTest(void (*step)());

} // namespace support
