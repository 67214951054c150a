/*
 * Runs game tests against a real engine whose surroundings are under control. SetUp points the
 * data stores at a private directory and clears static state before it builds the engine; TearDown
 * removes the engine first and then clears the same state again, because statics outlive a test.
 * In between, a test feeds the pointer, advances time with Frame and looks at objects, captured
 * log lines or files under dir.
 */
#pragma once

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/ProgressionLog.h"
#include "engine/platform/SocialKit.h"
#include "engine/platform/Vibration.h"
#include "game/core/ABTestManager.h"
#include "game/core/GameController.h"
#include "game/core/GameSettings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// A headless engine at 60 frames per second on a fresh data directory, with the platform kits
// and the game's static state reset, a scripted pointer and the log captured.
class GameFixture : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> logLines;
    int logListener = 0;

    void SetUp() override {
        // The process id keeps test processes that run side by side apart. Tests within one
        // process run one after another, and remove_all clears what an earlier run with the same
        // name left behind.
        dir = std::filesystem::temp_directory_path() /
              ("fr-game-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::DataPaths::SetDataDir(dir.string());
        engine::Prefs::SetPath((dir / engine::Prefs::FileName).string());
        engine::Analytics::Reset();
        engine::ProgressionLog::SetPath((dir / engine::ProgressionLog::FileName).string());
        engine::SocialKit::Reset();
        engine::Vibration::Reset();
        ResetGameStatics();
        engine::Input::Reset();
        engine = std::make_unique<engine::Engine>();
        // The scene is registered here but not loaded; a test that needs objects loads it by name
        // first.
        engine::SceneManager::Register("Empty", [](engine::Scene&) {});
        // Subscribed last, so messages logged by the steps above do not count for tests that
        // expect logLines to be empty.
        logListener = engine::Log::Subscribe([this](const std::string& message, const std::string&,
                                                    engine::LogLevel) { logLines.push_back(message); });
    }

    void TearDown() override {
        // The listener captures this, so it must be gone before the fixture is.
        engine::Log::Unsubscribe(logListener);
        // The engine goes while the paths still point into dir, so a late write would land there
        // and be removed below.
        engine.reset();
        ResetGameStatics();
        engine::Analytics::Reset();
        engine::ProgressionLog::Reset();
        engine::SocialKit::Reset();
        engine::Vibration::Reset();
        engine::Prefs::SetPath("");
        engine::DataPaths::SetDataDir("");
        std::filesystem::remove_all(dir);
    }

    static void ResetGameStatics() {
        GameController::State = GameState::Starting;
        GameController::Score = 0;
        GameController::GameTime = 0;
        GameController::Level = 1;
        GameController::Diamond = 0;
        GameController::Coin = 0;
        GameController::Kills = 0;
        GameController::Life = 1;
        GameController::PlayerSkinIdx = 0;
        GameController::PlayerName.clear();
        GameController::IsVibration = true;
        ABTestManager::Instance = nullptr;
        GameSettings::ForgetFieldRows();
    }

    void Frame(int n = 1) {
        // The step is fixed, so 60 calls are one second of game time however fast the machine is.
        for (int i = 0; i < n; ++i) engine->Frame(1.0f / 60.0f);
    }
    void PointerDown() { engine::Input::FeedPointerDown(engine::Vector2(100, 100)); }
    void PointerUp() { engine::Input::FeedPointerUp(engine::Vector2(100, 100)); }
    void Quit() { engine->Quit(); }

    std::string TempPath(const std::string& name) const { return (dir / name).string(); }
    std::string WriteFile(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so the text is written before
        // the path is returned.
        std::ofstream(dir / name) << text;
        return TempPath(name);
    }
    // The progression events written so far, one JSON text per line.
    std::vector<std::string> Progression() const {
        // If the file does not exist, the stream fails to open, getline stops at once and the list
        // is empty.
        std::ifstream in(dir / engine::ProgressionLog::FileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    bool HasLogLine(const std::string& text) const {
        // The whole message must match; a part of it is not enough.
        for (const std::string& line : logLines)
            if (line == text) return true;
        return false;
    }
};
