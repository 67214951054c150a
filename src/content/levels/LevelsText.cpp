#include "content/levels/LevelTable.h"

namespace content {

// data/levels.txt, as the build read it.
const char* LevelTable::MainText() {
    return
#include "content/LevelsText.inc"
        ;
}

} // namespace content
