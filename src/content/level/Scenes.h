#pragma once

// The game's scenes, registered by name with the scene manager.
namespace content {

// The scene the program starts in: initialises the outside kits, then loads "Main".
inline constexpr const char* StartScene = "Init";
inline constexpr const char* MainScene = "Main";

// Registers every scene of the game (safe to call more than once).
void RegisterScenes();

void BuildInit();
void BuildMain();

} // namespace content
