#pragma once

// A scene for trying things the game itself does not use: a road laid by the lattice road search
// and built as one mesh, a ground cut from a picture sheet of levels, and the three alternative
// control schemes on one player (program option --demo).
namespace content::demo {

inline constexpr const char* DemoScene = "Demo";

void BuildDemo();

} // namespace content::demo
