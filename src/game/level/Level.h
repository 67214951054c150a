#pragma once

// One authored level. It carries nothing: a list of them only counts the levels.
struct Level {};
