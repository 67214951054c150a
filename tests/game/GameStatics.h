#pragma once

// The game's own statics (GameController's fields, the A/B test manager, the settings rows, ...)
// as a fresh process has them. Runs before every game test; a test that relaunches calls it too.
void ResetGameStatics();
