#pragma once

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/ProgressionLog.h"
#include "game/GameStatics.h"
#include "game/core/ABTestManager.h"
#include "game/core/GameController.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

// A headless engine at 60 frames per second on a fresh data directory, a scripted pointer and the
// log captured. The engine starts from nothing; the game's statics are reset before every test
// (tests/game/GameStatics.cpp).
class GameFixture : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> logLines;
    int logListener = 0;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("fr-game-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Launch();
        logListener = engine::Log::Subscribe([this](const std::string& message, const std::string&,
                                                    engine::LogLevel) { logLines.push_back(message); });
    }

    void TearDown() override {
        engine::Log::Unsubscribe(logListener);
        engine.reset(); // its state goes with it; the game's statics are reset before each test
        std::filesystem::remove_all(dir);
    }

    // The next launch of the program on the same data folder: a new engine, the game's statics
    // as a fresh process has them.
    void Relaunch() {
        engine.reset();
        ResetGameStatics();
        Launch();
    }
    // Runs after each launch (the first in SetUp, then every Relaunch): what a fixture registers
    // with the engine (scenes, templates, layer rules) goes here.
    virtual void Launched() {}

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

private:
    void Launch() {
        // Set up before the engine, which takes them over.
        engine::DataPaths::SetDataDir(dir.string());
        engine::Prefs::SetPath((dir / engine::Prefs::FileName).string());
        engine::ProgressionLog::SetPath((dir / engine::ProgressionLog::FileName).string());
        engine = std::make_unique<engine::Engine>();
        engine::SceneManager::Register("Empty", [](engine::Scene&) {});
        Launched();
    }
};
