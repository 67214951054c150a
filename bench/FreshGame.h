#pragma once

// A fresh install for benchmarks that play the game: prefs and logs in a temporary folder of
// this process (removed at exit), the store emptied, the game's statics at a new start and no
// input held. Call it before each run.
#include "engine/input/Input.h"
#include "engine/platform/DataPaths.h"
#include "engine/platform/Prefs.h"
#include "game/core/GameController.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

inline void FreshGame(const char* name) {
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder dir{std::filesystem::temp_directory_path() /
                            ("fr-bench-" + std::string(name) + "-" + std::to_string(::getpid()))};
    std::filesystem::create_directories(dir.path);
    engine::DataPaths::SetDataDir(dir.path.string());
    engine::Prefs::SetPath((dir.path / engine::Prefs::FileName).string());
    engine::Prefs::DeleteAll();
    GameController::State = GameState::Starting;
    GameController::Level = 1;
    GameController::Score = 0;
}
