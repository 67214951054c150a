#pragma once

// How a material blends, as Mat::RenMode sets it up.
enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };
