#pragma once

// Collision layers of "Main". Only the pairs the rules need meet (SetUpLayers): the player
// with the floor, iron, obstacles and zones; the sword with enemies; enemies with the floor and
// the finish; ragdolls, iron and bots with the floor.
namespace content::layers {

inline constexpr int Default = 0; // floor, walls, bridge
inline constexpr int Ragdoll = 7; // the animation controller moves ragdoll parts here
inline constexpr int Player = 8;
inline constexpr int Iron = 9;
inline constexpr int Sword = 10;
inline constexpr int Enemy = 11;
inline constexpr int Zone = 12; // forge table, "Spin" and "Throw"
inline constexpr int Bot = 13;
inline constexpr int Obstacle = 14;
inline constexpr int Finish = 15;

// Writes the collision matrix for the layers above.
void SetUpLayers();

} // namespace content::layers
