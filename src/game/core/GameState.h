#pragma once

// The one game-wide state, kept in GameController::State.
enum class GameState : int {
    Starting = 0,
    Playing = 1,
    Pause = 2,
    LevelCompleted = 3,
    GameOver = 4,
    Settings = 5,
    Shifting = 6,
};
