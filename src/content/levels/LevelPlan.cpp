/*
 * Turns a recipe into z positions by moving one cursor along the road: the sections use it up in
 * order, and each later mark is an offset from the one before. A longer section therefore pushes
 * the spin zone, crowd and boss back with it.
 */
#include "content/levels/LevelPlan.h"

#include "content/feel/Countdown.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
constexpr float kRunExtra = 0.5f; // the throw, until the boss enters the finish
} // namespace

// Must cover what LevelBuilder places in the section: Row puts an enemy 18.5 in, within its 26.
float LevelPlan::Length(SectionKind kind) {
    switch (kind) {
    case SectionKind::Funnel:
        return 30;
    case SectionKind::Gate:
        return 22;
    case SectionKind::Row:
        return 26;
    case SectionKind::Line:
        return 22;
    case SectionKind::Saws:
        return 28;
    case SectionKind::Lanes:
        return 30;
    case SectionKind::Slide:
        return 30;
    case SectionKind::Bars:
        return 30;
    case SectionKind::Armour:
        return 26;
    }
    return 25;
}

LevelPlan LevelPlan::Of(const LevelRecipe& recipe) {
    LevelPlan plan;
    float z = FirstSectionZ;
    for (SectionKind kind : recipe.sections) {
        plan.sections.push_back({kind, z, Length(kind)});
        z += Length(kind);
    }
    plan.spinZ = z + 8;
    plan.crowdStart = plan.spinZ + 12;
    // 5.5 of road per enemy, at least 16: a crowd of 8 gets 44, a crowd of 2 gets 16.
    plan.crowdEnd = plan.crowdStart + std::max(16.0f, 5.5f * static_cast<float>(recipe.crowd));
    plan.bossZ = plan.crowdEnd + 30;
    plan.end = plan.bossZ + 60;
    plan.cleanRun = plan.bossZ / Countdown::kRunSpeed + kRunExtra;
    plan.countdown = recipe.countdown > 0 ? recipe.countdown : std::ceil(plan.cleanRun * Countdown::kSlack);
    return plan;
}

} // namespace content
