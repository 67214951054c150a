/*
 * Checks the game's sounds, haptics and their switches on the headless engine of GameFixture,
 * where nothing is heard: the tests call Sfx or press a SwitchButton, then read counters, bus
 * states and stored preferences. Audio::Starts counts by clip name and keeps adding up within a
 * test, so later expectations include earlier plays. A cue repeated within one frame starts its
 * sound once, so a test that wants a second start has to run a frame in between.
 */
#include "game/audio/Sfx.h"
#include "engine/audio/Audio.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Vibration.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/audio/SoundBank.h"
#include "game/audio/SwitchButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using SfxTest = GameFixture;

TEST_F(SfxTest, EveryCueStartsItsOwnSoundAndHapticOnce) {
    std::set<std::string> names;
    for (int i = 0; i < CueCount; ++i) {
        const Cue cue = static_cast<Cue>(i);
        const auto& clip = SoundBank::Effect(cue);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(names.insert(clip->Name()).second) << "two cues share " << clip->Name();
        EXPECT_GT(clip->Seconds(), 0.02f);
        EXPECT_LT(clip->Seconds(), 1.2f) << clip->Name() << ": effects stay short";
        const int before = engine::Vibration::Requests();
        Sfx::Play(cue);
        Sfx::Play(cue); // the same frame: once
        EXPECT_EQ(engine::Audio::Starts(clip->Name()), 1) << clip->Name();
        // Only the sound is merged within a frame: both Play calls ask for a pulse, so a cue with
        // a haptic adds 2 requests and one without adds 0.
        EXPECT_EQ(engine::Vibration::Requests() - before, Sfx::Haptic(cue) ? 2 : 0) << clip->Name();
    }
    EXPECT_EQ(Sfx::Haptic(Cue::IronPickUp), Vib::Light);
    EXPECT_EQ(Sfx::Haptic(Cue::IronKnockedOff), Vib::Warning);
    EXPECT_EQ(Sfx::Haptic(Cue::Kill), Vib::Medium);
    EXPECT_EQ(Sfx::Haptic(Cue::SwordBroken), Vib::Error);
    EXPECT_EQ(Sfx::Haptic(Cue::LevelCompleted), Vib::Success);
    // The vibration switch silences the pulses, not the sounds.
    GameController::IsVibration = false;
    const int before = engine::Vibration::Requests();
    // Kill already played in the loop above during this same frame; without a new frame the next
    // Play would start no sound and the count below would stay at 1 instead of 2.
    Frame();
    Sfx::Play(Cue::Kill);
    EXPECT_EQ(engine::Vibration::Requests(), before);
    EXPECT_EQ(engine::Audio::Starts("kill"), 2);
}

TEST_F(SfxTest, SwitchesAreStoredAndApplied) {
    EXPECT_TRUE(Sfx::IsSound());
    EXPECT_TRUE(Sfx::IsMusic());
    Sfx::SetMusic(false);
    EXPECT_EQ(engine::Prefs::GetInt("IsMusic", 1), 0);
    EXPECT_FALSE(engine::Audio::BusOn(engine::AudioBus::Music));
    EXPECT_TRUE(engine::Audio::BusOn(engine::AudioBus::Sound));
    Frame();    // the switch reaches the disk
    Relaunch(); // a new start
    // Applies the saved switches to the new engine's buses: music was stored as 0 before the
    // relaunch, so its bus is off again.
    Sfx::LoadSwitches();
    EXPECT_FALSE(engine::Audio::BusOn(engine::AudioBus::Music));
    Sfx::SetMusic(true);
    Sfx::SetSound(false);
    EXPECT_EQ(engine::Prefs::GetInt("IsSound", 1), 0);
    EXPECT_FALSE(engine::Audio::BusOn(engine::AudioBus::Sound));
}

TEST_F(SfxTest, MenuSwitchesFlipTheStoredSwitchAndSaySo) {
    engine::SceneManager::LoadSceneNow("Empty");
    engine::SceneObject* obj = engine::SceneObject::Create("MusicSwitch");
    auto* caption = obj->AddComponent<engine::Text>();
    auto* button = obj->AddComponent<SwitchButton>();
    button->kind = SwitchButton::Kind::Music;
    button->caption = engine::Ref<engine::Text>(caption);
    // The kind and caption are set before this first frame, which has filled in the text by the
    // time it is checked.
    Frame();
    EXPECT_EQ(caption->text, "MUSIC ON");
    button->OnPointerDown({});
    EXPECT_EQ(caption->text, "MUSIC OFF");
    EXPECT_FALSE(Sfx::IsMusic());
    EXPECT_TRUE(Sfx::IsSound());
    EXPECT_EQ(engine::Audio::Starts("button"), 1);
    button->OnPointerDown({});
    EXPECT_EQ(caption->text, "MUSIC ON");
}

TEST_F(SfxTest, TheSpinWhirrLoopsFollowsItsSpeedAndStops) {
    Sfx::StartSpin();
    // A second start while the whirr runs adds nothing, so the count below stays at 1.
    Sfx::StartSpin();
    EXPECT_EQ(engine::Audio::Starts("spin"), 1);
    Sfx::SetSpinSpeed(1.2f);
    // Two seconds at 60 frames per second: the loop must still be running without further calls.
    Frame(120);
    EXPECT_TRUE(Sfx::IsSpinning());
    Sfx::StopSpin();
    EXPECT_FALSE(Sfx::IsSpinning());
    // The loop's ends meet without a step.
    const auto& s = SoundBank::Spin()->Samples();
    EXPECT_LT(std::fabs(s.front() - s.back()), 0.02f);
}

TEST_F(SfxTest, TheMusicIsMadeOnlyWhenADevicePlaysIt) {
    ASSERT_FALSE(engine::Audio::HasDevice());
    const auto& menu = SoundBank::MenuMusic();
    const auto& play = SoundBank::PlayMusic();
    // Asked before Samples is called below; the lengths are known although no samples exist yet.
    EXPECT_FALSE(menu->Made());
    EXPECT_FALSE(play->Made());
    EXPECT_NEAR(menu->Seconds(), 12.0f, 1e-3f);
    EXPECT_NEAR(play->Seconds(), 8.0f, 1e-3f);
    // Made, they fill their length with sound and loop without a click.
    for (const auto* clip : {menu.get(), play.get()}) {
        const auto& s = clip->Samples();
        ASSERT_EQ(static_cast<int>(s.size()), clip->Length()) << clip->Name();
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f) << clip->Name();
        EXPECT_LE(peak, 0.5f) << clip->Name();
        EXPECT_EQ(s.front(), 0.0f);
        EXPECT_EQ(s.back(), 0.0f);
    }
}

} // namespace
