#pragma once

namespace engine {
struct Color;
class Transform;
} // namespace engine
class LevelSpawner;

namespace content {

class LevelLayout;

// Lays out the level stored in the prefs (`Level`) in "Main": the recipe's sections after the
// water gap, the spin zone, the crowd, the boss and its finish, the road and the houses long
// enough for them, the theme's colours and the countdown. Everything it places is the same for
// the same level number.
struct LevelBuilder {
    static constexpr const char* SliderPath = "Main/Slider";
    static constexpr const char* BarPath = "Main/Bar";
    static void RegisterTemplates();

    // The level number the next load of "Main" lays out.
    static int StoredLevel();
    static LevelLayout& Build(engine::Transform& runner, LevelSpawner& spawner);
    // The sky of a theme.
    static engine::Color Sky(int theme);
};

} // namespace content
