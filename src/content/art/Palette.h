/*
 * Holds the game's colours as shared constants, so a change here reaches all code that uses the
 * name. The single colours are fixed at compile time, most of them through Rgb, which turns
 * channels of 0 to 255 into floats. The floor colours are in a vector, which is built when the
 * program starts, so start-up code in other files should not rely on it being filled.
 */
#pragma once

#include "engine/math/Color.h"

#include <vector>

// The colours of the game: bright toy colours on a pale sky.
namespace content::palette {

// The float divisor keeps this from being an integer division: 51 gives 0.2. Channels are not
// clamped, so 300 would give about 1.18.
constexpr engine::Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

// With inline, the files that include this header share one object per colour.
inline constexpr engine::Color Sky = Rgb(150, 210, 245);
inline constexpr engine::Color Fog = Rgb(196, 228, 248);
inline constexpr engine::Color Ambient = Rgb(105, 112, 135);

inline constexpr engine::Color Player = Rgb(33, 150, 243);
inline constexpr engine::Color PlayerDark = Rgb(20, 80, 160);
inline constexpr engine::Color Skin = Rgb(255, 205, 160);
inline constexpr engine::Color Enemy = Rgb(235, 75, 60);
inline constexpr engine::Color EnemyDark = Rgb(140, 35, 30);
inline constexpr engine::Color Boss = Rgb(130, 50, 170);
inline constexpr engine::Color BossDark = Rgb(70, 25, 100);
inline constexpr engine::Color Bot = Rgb(76, 175, 80);

inline constexpr engine::Color Iron = Rgb(190, 214, 240);
// Written out in floats because Rgb fixes alpha at 1; the 0.45 takes effect only with a material
// that blends.
inline constexpr engine::Color IronGlow = engine::Color(0.55f, 0.9f, 1, 0.45f);
inline constexpr engine::Color Steel = Rgb(190, 205, 225);
inline constexpr engine::Color Wood = Rgb(160, 105, 60);
inline constexpr engine::Color WoodDark = Rgb(110, 70, 40);
inline constexpr engine::Color Stone = Rgb(120, 120, 130);
inline constexpr engine::Color Gold = Rgb(255, 196, 40);
inline constexpr engine::Color Fire = Rgb(255, 140, 20);
inline constexpr engine::Color Hot = Rgb(255, 60, 20);
inline constexpr engine::Color Water = Rgb(60, 160, 230);
inline constexpr engine::Color Wall = Rgb(245, 240, 230);
inline constexpr engine::Color Spike = Rgb(60, 60, 70);
inline constexpr engine::Color Zone = Rgb(255, 220, 80);
inline constexpr engine::Color Grass = Rgb(150, 210, 120);
// Dark text on light buttons and cards.
inline constexpr engine::Color Ink = engine::Color(0.13f, 0.15f, 0.2f, 1);

// Pastel floor colours; the level spawner draws one per run.
inline const std::vector<engine::Color> Tiles = {Rgb(255, 213, 128), Rgb(165, 214, 167), Rgb(144, 202, 249),
                                                 Rgb(244, 143, 177), Rgb(206, 147, 216), Rgb(255, 183, 77),
                                                 Rgb(128, 222, 234)};

} // namespace content::palette
