#pragma once

namespace content {

// The forge: the sword template "Main/Sword" (a hilt, one blade segment copied for every piece
// of iron, the tip, each with its collider, edge marker and trail) and the forge table beside
// the road with its zone over the whole track width, its hearth fire, glowing anvil and hammer.
struct Forge {
    static constexpr const char* SwordPath = "Main/Sword";
    static void RegisterTemplates();
    static void Build();
};

} // namespace content
