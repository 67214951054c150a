/*
 * Plays each level twice in a simulated engine, once steered and once not, and prints a row of the
 * recipe, the plan and both results. Print owns a temporary data directory and points the engine
 * at it before the first play; Play then wipes and refills the prefs there, so each attempt starts
 * from the same state. Rows are built one at a time and written at once, with running totals for
 * the last line.
 */
#include "content/levels/LevelReport.h"

#include "content/level/Scenes.h"
#include "content/levels/LevelTable.h"
#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/math/NumberText.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "game/core/ABTestManager.h"
#include "game/core/ExtensionData.h"
#include "game/core/GameController.h"
#include "game/core/GameSettings.h"

#include <filesystem>
#include <memory>
#include <stdlib.h>

namespace content {

namespace {
// 18000 frames at 1/60 s, five simulated minutes: the end of a play whose pilot is never done.
constexpr int kMaxFrames = 60 * 60 * 5;

// Text longer than `n` is kept whole, so a wide cell shifts the rest of its row instead of losing
// digits.
std::string Pad(std::string s, std::size_t n) {
    if (s.size() < n) s.append(n - s.size(), ' ');
    return s;
}

std::string Outcome(const Pilot::Attempt& a) {
    if (a.completed) return "done " + engine::NumberText::Fixed(a.time, 1) + " s";
    return std::string(a.stuck ? "held" : "fail") + " " + engine::NumberText::Fixed(a.time, 1) + " s";
}

// A data directory of the report's own, removed at the end.
struct Scratch {
    std::string path;
    Scratch() {
        // mkdtemp writes the chosen name over the X's, so it needs this writable string. On
        // failure `path` stays empty, which Print tests for.
        std::string base = (std::filesystem::temp_directory_path() / "forge-runner-report-XXXXXX").string();
        if (char* made = ::mkdtemp(base.data())) path = made;
    }
    ~Scratch() {
        // With an error code remove_all reports a failure instead of throwing out of the
        // destructor.
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};
} // namespace

Pilot::Attempt LevelReport::Play(int level, Pilot::Style style) {
    Pilot::Attempt result;
    result.level = level;
    // What is set up with no engine alive ends with the next engine: the data folder is kept
    // for the clean-up below and the next play.
    const std::string dataDir = engine::DataPaths::DataDir();
    {
        engine::Engine engine;
        // Wipe first, then store the level: the other order would erase the number that
        // LevelBuilder::StoredLevel reads. The statics below outlive an engine and would carry
        // over from the previous play.
        engine::Prefs::DeleteAll();
        ExtensionData::Set(Data::Level, level);
        GameController::State = GameState::Starting;
        GameController::Score = 0;
        ABTestManager::Instance = nullptr;
        GameSettings::ForgetFieldRows();
        engine::Random::Seed(static_cast<unsigned>(level));
        RegisterScenes();
        auto& pilot = engine.AddModule(std::make_unique<Pilot>(1, false, style, false), Pilot::kOrder);
        pilot.stopWhenStuck = true;
        engine::SceneManager::LoadSceneNow(StartScene);
        for (int i = 0; i < kMaxFrames && !pilot.Done(); ++i) engine.Frame(1.0f / 60.0f);
        // Copied out while the engine lives, because the pilot is one of its modules. With no
        // attempt recorded, the result holds just the level number.
        if (!pilot.Attempts().empty()) result = pilot.Attempts().front();
        engine.Quit();
    }
    engine::DataPaths::SetDataDir(dataDir);
    engine::Prefs::DeleteAll();
    return result;
}

LevelReport::Row LevelReport::Of(int level) {
    Row row;
    row.recipe = LevelTable::Main().For(level);
    row.plan = LevelPlan::Of(row.recipe);
    // Both plays use the same level and seed, so the rows compare the two styles and nothing else.
    row.careful = Play(level, Pilot::Style::Careful);
    row.never = Play(level, Pilot::Style::NeverSteer);
    return row;
}

// The widths here and in Line must change together, or the columns drift apart.
std::string LevelReport::Header() {
    return Pad("level", 6) + Pad("length", 7) + Pad("iron", 5) + Pad("saws", 5) + Pad("balls", 6) +
           Pad("crowd", 6) + Pad("boss", 10) + Pad("count", 6) + Pad("pilot", 13) + Pad("kills", 6) +
           Pad("never steers", 14) + "sections";
}

std::string LevelReport::Line(const Row& r) {
    const LevelRecipe& c = r.recipe;
    return Pad(std::to_string(c.level), 6) + Pad(engine::NumberText::Fixed(r.plan.bossZ, 0), 7) +
           Pad(std::to_string(c.iron), 5) + Pad(std::to_string(c.saws), 5) + Pad(std::to_string(c.balls), 6) +
           Pad(std::to_string(c.crowd), 6) +
           Pad(engine::NumberText::Fixed(c.boss, 2) + "/" + engine::NumberText::Fixed(c.mass, 1), 10) +
           Pad(engine::NumberText::Fixed(r.plan.countdown, 0), 6) + Pad(Outcome(r.careful), 13) +
           Pad(std::to_string(r.careful.kills), 6) + Pad(Outcome(r.never), 14) + c.SectionsText();
}

int LevelReport::Print(int from, int to, std::FILE* out) {
    Scratch scratch;
    if (scratch.path.empty()) {
        std::fprintf(stderr, "forge-runner: --level-report: no temporary directory\n");
        return 1;
    }
    // Has to come before the first Play, which deletes all prefs in whatever directory is set.
    engine::DataPaths::SetDataDir(scratch.path);
    std::fprintf(out, "%s\n", Header().c_str());
    int done = 0, never = 0, count = 0;
    float first = 0, last = 0;
    for (int level = from; level <= to; ++level) {
        Row row = Of(level);
        ++count;
        done += row.careful.completed ? 1 : 0;
        never += row.never.completed ? 1 : 0;
        // These are the careful pilot's times on the first and last level, counted whether or not
        // it completed them.
        if (level == from) first = row.careful.time;
        last = row.careful.time;
        std::fprintf(out, "%s\n", Line(row).c_str());
        std::fflush(out);
    }
    std::fprintf(out,
                 "levels %d-%d: the pilot completed %d of %d (%.1f s to %.1f s), never steering %d of %d\n",
                 from, to, done, count, first, last, never, count);
    engine::DataPaths::SetDataDir("");
    return 0;
}

} // namespace content
