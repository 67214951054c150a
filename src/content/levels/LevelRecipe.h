#pragma once

#include <string>
#include <vector>

namespace content {

// The kinds of stretch a level strings together after the water gap, each built from walls,
// saws, spiked balls and enemies.
enum class SectionKind {
    Funnel, // angled walls into a centre gap with two enemies in single file
    Gate,   // a wall from kerb to kerb with one gap off the centre line
    Row,    // a wall from kerb to kerb with three gaps, an enemy in each
    Line,   // enemies side by side closing the whole width
    Saws,   // two saws one after the other
    Lanes,  // spiked balls in three lanes
    Slide,  // wall blocks sliding across the road (a hit costs iron)
    Bars,   // bars turning on posts
    Armour, // a wall with two gaps, an armoured enemy in each (a segment per kill)
};

// One level as the table describes it: what the spawner's stretch keeps, which sections follow
// the forge, the crowd, the boss and the theme. The same level number always gives the same recipe.
struct LevelRecipe {
    int level = 1;
    int iron = 10; // of the spawner's 10 pieces
    int saws = 5;  // of its 5 saws
    int balls = 7; // of its 7 spiked balls
    std::vector<SectionKind> sections;
    int crowd = 8;       // enemies after the spin zone
    float boss = 1.45f;  // the boss's size
    float mass = 2;      // the boss's mass: heavier flies shorter
    float countdown = 0; // seconds; 0: 1.5 times a clean run
    int theme = 0;       // floor colour and sky

    bool operator==(const LevelRecipe&) const = default;

    static const char* Name(SectionKind kind);
    // A one-line description for reports: "funnel gate saws".
    std::string SectionsText() const;
};

} // namespace content
