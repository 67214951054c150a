/*
 * Maps stage states to the words that Stage builds its animation names from.
 */
#include "game/ui/StageState.h"

const char* ToString(StageState state) {
    switch (state) {
    case StageState::None:
        return "None";
    case StageState::Selected:
        return "Selected";
    case StageState::Done:
        return "Done";
    }
    // Reached only by a value outside the enumeration.
    return "None";
}
