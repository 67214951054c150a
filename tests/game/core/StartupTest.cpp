/*
 * Loads a small start scene and checks what its components do to the game around them: which scene
 * follows, which ABTestManager stays, how the social kit is started; two further tests cover
 * vibration requests and the pulsing loading text. SetUp registers the scenes by name, a test then
 * loads one and steps frames by hand. Whatever the components read as they start, such as the
 * configuration source or a forced failure, has to be arranged before that load. Waits are counted
 * in frames of 1/60 s. Results are read from shared static state: the active scene,
 * ABTestManager::Instance, the log and the request counters.
 */
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/SocialKit.h"
#include "engine/platform/Vibration.h"
#include "engine/ui/Text.h"
#include "game/GameFixture.h"
#include "game/core/ABTestManager.h"
#include "game/core/FacebookSDKInitializer.h"
#include "game/core/GameController.h"
#include "game/core/Initializer.h"
#include "game/core/LoadingScreen.h"
#include "game/core/Vib.h"

#include <gtest/gtest.h>

namespace {

class StartupTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The callback builds new objects on every load, so loading the scene twice puts a second
        // copy of each component into play.
        engine::SceneManager::Register("StartupTest", [](engine::Scene&) {
            engine::SceneObject::Create("ABTestManager")->AddComponent<ABTestManager>();
            engine::SceneObject::Create("Initializer")->AddComponent<Initializer>();
            engine::SceneObject::Create("FacebookSDKInitializer")->AddComponent<FacebookSDKInitializer>();
        });
        // Left empty because the tests look at nothing but the name of the active scene.
        engine::SceneManager::Register("Main", [](engine::Scene&) {});
    }
    std::string Active() { return engine::SceneManager::ActiveScene().Name(); }
    // Frames run until "Main" is active (at most `limit`).
    int FramesUntilMain(int limit) {
        // Counting from 1 makes the result the number of frames run; -1 means the limit was used
        // up.
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (Active() == "Main") return i;
        }
        return -1;
    }
};

TEST_F(StartupTest, ReadyConfigurationLoadsMainInTheFirstFrame) {
    engine::RemoteConfig::SetSource(WriteFile("rc.json", R"({"ab_test_key": "green"})"));
    engine::SceneManager::LoadSceneNow("StartupTest");
    EXPECT_EQ(FramesUntilMain(200), 1);
    ASSERT_TRUE(ABTestManager::Instance);
    EXPECT_EQ(ABTestManager::Instance->TestABVariable(), "green");
    EXPECT_TRUE(HasLogLine("AB:TestABVariable: green"));
}

TEST_F(StartupTest, MissingConfigurationLoadsMainAfterTwoSecondsWithTheFallback) {
    engine::RemoteConfig::SetSource(TempPath("missing.json"));
    engine::SceneManager::LoadSceneNow("StartupTest");
    int frames = FramesUntilMain(300);
    // 2 s at 1/60 s per frame are 120 frames; the upper bound allows one frame more.
    EXPECT_GE(frames, 120);
    EXPECT_LE(frames, 121);
    ASSERT_TRUE(ABTestManager::Instance);
    EXPECT_EQ(ABTestManager::Instance->TestABVariable(), "default");
    EXPECT_TRUE(HasLogLine("AB:TestABVariable: default"));
}

TEST_F(StartupTest, TimeScaleZeroHoldsTheFallback) {
    engine::SceneManager::LoadSceneNow("StartupTest");
    engine::Time::SetTimeScale(0);
    // 400 frames would be about 6.7 s unscaled, over three times the wait, so -1 shows that the
    // wait follows scaled time.
    EXPECT_EQ(FramesUntilMain(400), -1);
    engine::Time::SetTimeScale(0.5f);
    int frames = FramesUntilMain(300);
    // At half speed a frame adds 1/120 s, so 2 s need 240 frames. The frozen frames before added
    // nothing to the wait.
    EXPECT_GE(frames, 240);
    EXPECT_LE(frames, 242);
}

TEST_F(StartupTest, TheFirstABTestManagerSurvivesAndLaterCopiesGo) {
    engine::SceneManager::LoadSceneNow("StartupTest");
    // The reference is held across the second load, so it tells both whether this object still
    // lives and whether Instance still points to it.
    engine::Ref<ABTestManager> first = ABTestManager::Instance;
    ASSERT_TRUE(first);
    engine::SceneManager::LoadSceneNow("StartupTest");
    // Gives the second copy a frame to disappear before the managers are counted.
    Frame();
    EXPECT_EQ(ABTestManager::Instance, first);
    EXPECT_TRUE(first);
    EXPECT_EQ(engine::SceneManager::FindAllOfType<ABTestManager>().size(), 1u);
}

TEST_F(StartupTest, SocialKitIsInitialisedOnceAndActivatedPerCreation) {
    engine::SceneManager::LoadSceneNow("StartupTest");
    EXPECT_TRUE(engine::SocialKit::IsInitialized());
    EXPECT_EQ(engine::SocialKit::Activations(), 1);
    engine::SceneManager::LoadSceneNow("StartupTest");
    // The second load creates another initializer, which activates the kit again although it is
    // already initialised.
    EXPECT_EQ(engine::SocialKit::Activations(), 2);
    // The kit's own interface freezes the game while it covers it.
    engine::SocialKit::ShowOwnInterface(false);
    // The time scale is read after a frame has run: false brings it to 0, true back to 1.
    Frame();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    engine::SocialKit::ShowOwnInterface(true);
    Frame();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(StartupTest, FailedSocialInitialisationIsLogged) {
    // Must come before the load, because the initialisation runs during it and the log is checked
    // without a frame in between.
    engine::SocialKit::FailNextInit();
    engine::SceneManager::LoadSceneNow("StartupTest");
    EXPECT_TRUE(HasLogLine("Failed to Initialize the Facebook SDK"));
    EXPECT_EQ(engine::SocialKit::Activations(), 0);
}

TEST_F(StartupTest, VibrationFollowsTheSwitchExceptForPlainPulses) {
    GameController::IsVibration = false;
    A::Vibrate(Vib::Error);
    EXPECT_EQ(engine::Vibration::Requests(), 0);
    // The overload that takes a duration ignores the switch: 15 is sent as {0, 15}.
    A::Vibrate(15);
    EXPECT_EQ(engine::Vibration::Requests(), 1);
    EXPECT_EQ(engine::Vibration::LastPattern(), (std::vector<std::int64_t>{0, 15}));

    GameController::IsVibration = true;
    // Each pattern differs from the one before it, and the first from the {0, 15} sent above, so a
    // call that sent nothing would leave the old pattern in place and fail.
    const std::pair<Vib, std::vector<std::int64_t>> table[] = {
        {Vib::Success, {20, 20}}, {Vib::Warning, {10, 10}}, {Vib::Error, {20, 20, 20}},
        {Vib::Light, {0, 10}},    {Vib::Medium, {0, 15}},   {Vib::Heavy, {0, 20}},
    };
    for (const auto& [v, pattern] : table) {
        A::Vibrate(v);
        EXPECT_EQ(engine::Vibration::LastPattern(), pattern) << int(v);
    }
    int before = engine::Vibration::Requests();
    A::Vibrate(Vib(6));
    // The count is compared here, since the last pattern would look the same if Heavy were sent
    // once more.
    EXPECT_EQ(engine::Vibration::Requests(), before);
}

TEST_F(StartupTest, LoadingTextPulsesItsAlphaWithGameTime) {
    engine::SceneManager::LoadSceneNow("Empty");
    engine::SceneObject* root = engine::SceneObject::Create("loading");
    // Created first, so a search that took inactive children into account would find this text
    // instead of the shown one.
    engine::SceneObject* hidden = engine::SceneObject::Create("hidden", &root->GetTransform());
    hidden->AddComponent<engine::Text>();
    hidden->SetActive(false);
    engine::SceneObject* shown = engine::SceneObject::Create("shown", &root->GetTransform());
    engine::Text* text = shown->AddComponent<engine::Text>();
    text->color = engine::Color(0.2f, 0.4f, 0.6f, 1);
    // Added after its children, because the text is looked up while the component is being added.
    LoadingScreen* screen = root->AddComponent<LoadingScreen>();
    ASSERT_EQ(screen->loadingText.Get(), text); // the first active one
    // Game time during frame n is n / 60 s: up to 1 at 1 s, back to 0 at 2 s.
    const std::pair<int, float> samples[] = {{30, 0.5f}, {60, 1.0f}, {90, 0.5f}, {120, 0.0f}, {150, 0.5f}};
    int frame = 0;
    for (auto [at, alpha] : samples) {
        // The samples hold absolute frame numbers, so just the difference to the last one is run:
        // 30, then 60 - 30 = 30, and so on.
        Frame(at - frame);
        frame = at;
        EXPECT_NEAR(text->color.a, alpha, 1e-3) << "frame " << at;
    }
    EXPECT_FLOAT_EQ(text->color.r, 0.2f);
    EXPECT_FLOAT_EQ(text->color.g, 0.4f);
    EXPECT_FLOAT_EQ(text->color.b, 0.6f);
    // Without any text it does nothing.
    LoadingScreen* bare = engine::SceneObject::Create("bare")->AddComponent<LoadingScreen>();
    EXPECT_FALSE(bare->loadingText);
    Frame();
}

} // namespace
