/*
 * Plays attempts frame by frame through fed pointer input. FrameBegin ends a pending tap, counts
 * the frame and, while the main scene is active, hands over to Observe, a phase machine that waits
 * for the menu, presses play, steers and then sits on the result. Finish is the one place an
 * attempt is recorded, and the number recorded decides when the run is over. SceneLoaded puts the
 * machine back to waiting, so the next attempt starts from a scene load.
 */
#include "content/pilot/Pilot.h"

#include "content/finish/FinishReward.h"
#include "content/level/Scenes.h"
#include "content/pilot/PilotSteering.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/math/NumberText.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameController.h"
#include "game/player/Inventory.h"
#include "game/player/Movement.h"
#include "game/player/Player.h"

#include <cmath>
#include <cstdio>

namespace content {

namespace {} // namespace

std::string Pilot::Attempt::Summary() const {
    return std::string("level ") + std::to_string(level) + (completed ? " completed" : " failed") + " in " +
           engine::NumberText::Fixed(time, 1) + " s: iron " + std::to_string(iron) +
           ", segments at the throw " + std::to_string(segmentsAtThrow) + ", kills " + std::to_string(kills) +
           ", finish segment " + std::to_string(finishSegment) + ", score " +
           engine::NumberText::General(score) + (stuck ? " (stopped by a wall)" : "");
}

// A count below 1 is raised to 1, so 0 still plays one attempt.
Pilot::Pilot(int levels, bool print, Style style, bool quitWhenDone)
    : levels_(levels < 1 ? 1 : levels), print_(print), style_(style), quitWhenDone_(quitWhenDone) {
    // The callback captures this, so the subscription must not outlive the object; the destructor
    // ends it.
    logListener_ = engine::Log::Subscribe(
        [this](const std::string& message, const std::string&, engine::LogLevel level) {
            if (level == engine::LogLevel::Error || level == engine::LogLevel::Exception)
                Fail("error logged: " + message);
        },
        engine::LogLevel::Exception); // it reads the message only
}

Pilot::~Pilot() {
    engine::Log::Unsubscribe(logListener_);
}

// The flag is set even when the list is full: a 21st message is dropped, but the exit code stays
// 1.
void Pilot::Fail(std::string why) {
    failed_ = true;
    if (failures_.size() < 20) failures_.push_back(std::move(why));
}

void Pilot::SceneLoaded(engine::Scene& scene) {
    // Lifts a finger still held from the previous scene, so the next attempt opens with a fresh
    // press.
    Release();
    phase_ = Phase::Waiting;
    frames_ = 0;
    if (scene.Name() == MainScene) {
        steering_.Bind();
        player_ = engine::Ref<Player>(engine::SceneManager::FindFirstOfType<Player>());
        steering_.avoidIron = style_ == Style::AvoidIron;
    }
}

void Pilot::Quit() {
    for (const std::string& why : failures_) std::fprintf(stderr, "forge-runner: pilot: %s\n", why.c_str());
    // The run can end before the pilot is through (its frame count, a closed window, a quit
    // signal): say where it was, which is not a failure.
    const int played = static_cast<int>(attempts_.size());
    // With 2 attempts recorded out of 5, the message below names attempt 3.
    if (done_ || !print_ || played >= levels_) return;
    const bool underWay = phase_ == Phase::Tapping || phase_ == Phase::Playing;
    std::fprintf(stderr, "forge-runner: pilot: the run ended before attempt %d of %d %s\n", played + 1,
                 levels_, underWay ? "finished" : "began");
}

void Pilot::Release() {
    if (fingerDown_) engine::Input::FeedPointerUp(finger_);
    fingerDown_ = false;
}

// Feeds only the press; tapUp_ makes FrameBegin lift it a frame later, so press and release land
// in different frames. The centre is the midpoint of the opposite corners 0 and 2.
bool Pilot::Tap(const char* name) {
    engine::SceneObject* button = engine::SceneManager::Find(name);
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    auto c = rect->WorldCorners();
    engine::Vector2 at((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    engine::Input::FeedPointerMove(at);
    engine::Input::FeedPointerDown(at);
    tapUp_ = true;
    finger_ = at;
    return true;
}

void Pilot::FrameBegin() {
    if (done_) return;
    // Comes before the scene check, so a tap is lifted even if another scene has become active
    // since.
    if (tapUp_) {
        engine::Input::FeedPointerUp(finger_);
        tapUp_ = false;
    }
    ++frames_;
    if (engine::SceneManager::ActiveScene().Name() != MainScene) return;
    Observe();
}

void Pilot::Observe() {
    switch (phase_) {
    case Phase::Waiting:
        // A retry after a game over starts playing by itself.
        if (GameController::State == GameState::Playing) {
            current_ = Attempt{};
            current_.level = GameController::Level;
            ironSeen_.clear();
            playFrames_ = 0;
            phase_ = Phase::Playing;
            frames_ = 0;
            break;
        }
        // Let the menu settle as a person would, then press play.
        if (GameController::State == GameState::Starting && frames_ > 20) {
            // Without a button to find, a press at mid-width and 30% of the height stands in for
            // it.
            if (!Tap("PlayButton")) {
                engine::Vector2 at(engine::Screen::Width() * 0.5f, engine::Screen::Height() * 0.3f);
                engine::Input::FeedPointerDown(at);
                finger_ = at;
                tapUp_ = true;
            }
            phase_ = Phase::Tapping;
            frames_ = 0;
            current_ = Attempt{};
            current_.level = GameController::Level;
            ironSeen_.clear();
            playFrames_ = 0;
            stillFrames_ = 0;
        } else if (frames_ > 600) {
            // Fail sets failed_, so the Result phase ends the run instead of waiting for a replay.
            Fail("the level did not start");
            phase_ = Phase::Result;
        }
        break;
    case Phase::Tapping:
        if (GameController::State == GameState::Playing) {
            phase_ = Phase::Playing;
            frames_ = 0;
        } else if (frames_ > 30) {
            Fail("the play button did not start play");
            phase_ = Phase::Result;
            frames_ = 0;
        }
        break;
    case Phase::Playing:
        // A completed level is summed up once the boss rests and its bonus is in.
        if (GameController::State == GameState::LevelCompleted) {
            // The counter advances only while the boss is not at rest; after 360 such frames the
            // attempt is recorded anyway.
            if (FinishReward::Rested || ++settleFrames_ > kSettleFrames) Finish(true);
            return;
        }
        if (GameController::State == GameState::GameOver) return Finish(false);
        // Frames in other states are not counted, so the attempt's time covers play alone.
        if (GameController::State != GameState::Playing) return;
        ++playFrames_;
        // With a GameTime of 60 the limit is (60 + 5) * 60 = 3900 frames of play.
        if (playFrames_ > static_cast<int>((GameController::GameTime + 5) * 60)) {
            Fail("level " + std::to_string(current_.level) +
                 " neither completed nor failed before its countdown");
            Finish(false);
            return;
        }
        Steer();
        break;
    case Phase::Result:
        // A completed level replays by itself; after a game over, press replay.
        if (static_cast<int>(attempts_.size()) >= levels_ || failed_) {
            if (frames_ > 45) {
                done_ = true;
                if (auto* e = engine::Engine::Current(); e && quitWhenDone_) e->RequestQuit();
            }
            return;
        }
        // The first press comes at frame 90, then one every 30 frames until a scene load changes
        // the phase.
        if (GameController::State == GameState::GameOver && frames_ > 60 && frames_ % 30 == 0)
            Tap("ReplayButton");
        if (frames_ > 60 * 15) {
            Fail("no replay after the result screen");
            done_ = true;
            if (auto* e = engine::Engine::Current(); e && quitWhenDone_) e->RequestQuit();
        }
        break;
    }
}

void Pilot::Steer() {
    Player* player = player_.Get();
    if (!player || !player->movement) return;
    if (stopWhenStuck) {
        float z = player->GetTransform().Position().z;
        // Progress means more than 0.02 units forward since the last frame; at 12 units per second
        // and 60 frames a second a runner covers 0.2. Time without control does not count as
        // standing still.
        stillFrames_ = z > lastZ_ + 0.02f || !player->movement->ControlAble ? 0 : stillFrames_ + 1;
        lastZ_ = z;
        if (stillFrames_ > 4 * 60) {
            current_.stuck = true;
            Finish(false);
            return;
        }
    }
    // Placed after the standstill check, so this style can still be given up as stuck, but its
    // iron and segment counts stay 0.
    if (style_ == Style::NeverSteer) return;
    Movement& m = *player->movement;
    if (player->Inventory)
        for (const auto& o : player->Inventory->Objects)
            if (o) ironSeen_.insert(o->Id());
    current_.iron = static_cast<int>(ironSeen_.size());
    // Segments gives 0 when no sword is held, so the last non-zero count is kept.
    if (int s = PilotSteering::Segments(*player); s > 0) current_.segmentsAtThrow = s;

    // Asked even in frames that return below, because TargetX works out saw speed from the change
    // since its previous call.
    float want = steering_.TargetX(*player);
    const float w = static_cast<float>(engine::Screen::Width()),
                h = static_cast<float>(engine::Screen::Height());
    if (!fingerDown_) {
        finger_ = engine::Vector2(w * 0.5f, h * 0.2f);
        engine::Input::FeedPointerDown(finger_);
        fingerDown_ = true;
        return;
    }
    // The sensitivity is a divisor below, so zero must not get through.
    if (!m.ControlAble || m.controlSensitivity <= 0) return;
    // Turns the remaining sideways distance into pixels: 1 unit at a sensitivity of 0.02 is a 50
    // pixel drag.
    float px = (want - m.targetX) / m.controlSensitivity;
    float nx = finger_.x + px;
    if (nx < 2 || nx > w - 2) {
        // Out of room: lift the finger and put it down in the middle again.
        Release();
        return;
    }
    finger_.x = nx;
    engine::Input::FeedPointerMove(finger_);
}

void Pilot::Finish(bool completed) {
    Release();
    settleFrames_ = 0;
    current_.completed = completed;
    // Frames are taken as 60 to the second: 1830 frames give 30.5 s.
    current_.time = static_cast<float>(playFrames_) / 60.0f;
    current_.kills = GameController::Kills;
    current_.finishSegment = FinishReward::LastSegment;
    current_.score = GameController::Score;
    attempts_.push_back(current_);
    if (print_) std::printf("forge-runner: %s\n", current_.Summary().c_str());
    phase_ = Phase::Result;
    // The waits in the Result phase are measured from here.
    frames_ = 0;
}

} // namespace content
