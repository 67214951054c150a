/*
 * Works the settings panel with taps, as a user would, and follows the edited values into the
 * controller and the stored preferences. The fixture turns developer mode on before it loads
 * "Main" and off again afterwards. The test opens the panel, edits a level, a drop-down and a
 * colour, saves, and only then checks the values, before it leaves the panel.
 */
#include "content/feel/DevMode.h"
#include "content/level/Scenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/core/GameSettings.h"
#include "game/ui/ColorPicker.h"
#include "toolkit/ExtensionEntity.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The tuning panel of "Main" as a tester meets it.
class SettingsScreenTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        content::RegisterScenes();
        content::DevMode::on = true; // the panel's buttons are built for developers only
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::MainScene));
        Frame(2);
    }
    void TearDown() override {
        // The flag is static and would otherwise stay on for the tests that run later in the same
        // process.
        content::DevMode::on = false;
        GameFixture::TearDown();
    }
    // `at` is a fraction of the rectangle, measured from corner 0: between x = 100 and x = 300,
    // 0.5 gives 200 and 0.25 gives 150.
    static engine::Vector2 Centre(engine::SceneObject* o, engine::Vector2 at = {0.5f, 0.5f}) {
        auto c = o->GetComponent<engine::RectTransform>()->WorldCorners();
        return {c[0].x + (c[2].x - c[0].x) * at.x, c[0].y + (c[2].y - c[0].y) * at.y};
    }
    // The press and the release each get a frame, so the UI sees them as two separate events.
    void Tap(engine::Vector2 at) {
        engine::Input::FeedPointerMove(at);
        engine::Input::FeedPointerDown(at);
        Frame();
        engine::Input::FeedPointerUp(at);
        Frame();
    }
    // Null when no row is bound to the key, which is what the first check of the test looks for.
    engine::SceneObject* Row(Data key) {
        for (const SaveboxData& r : A::GS().datas)
            if (r.key == key) return r.go.Get();
        return nullptr;
    }
};

TEST_F(SettingsScreenTest, EveryBoundValueHasARowAndThePanelsOwnSettingsReachTheController) {
    for (Data key : {Data::Score, Data::Level, Data::Diamond, Data::Coin, Data::PlayerSkinIdx,
                     Data::PlayerName, Data::IsVibration})
        EXPECT_NE(Row(key), nullptr) << DataName(key);
    Tap(Centre(engine::SceneManager::Find("SettingsButton")));
    ASSERT_TRUE(A::IsSettings());

    Row(Data::Level)->GetComponent<engine::InputField>()->SetText("7");
    // The follow type from its drop-down: open it and pick "Hud".
    engine::SceneObject* dropdown = ExtensionEntity::FindGo(&A::GS().GetSceneObject(), "Panel/Card/Dropdown");
    ASSERT_NE(dropdown, nullptr);
    Tap(Centre(dropdown));
    // Looked up only after the tap, because the list belongs to the opened drop-down.
    engine::SceneObject* item = ExtensionEntity::FindGo(dropdown, "Dropdown List/Item 1");
    ASSERT_NE(item, nullptr);
    Tap(Centre(item));
    // The colour from the top of the picker's hue bar: red again, at full value and saturation.
    engine::SceneObject* picker =
        ExtensionEntity::FindGo(&A::GS().GetSceneObject(), "Panel/Card/ColorPicker");
    ASSERT_NE(picker, nullptr);
    engine::SceneObject* square = ExtensionEntity::FindGo(picker, "SaturationValue");
    // The press lands in the middle of the square, which sets both saturation and value to about a
    // half.
    engine::Input::FeedPointerMove(Centre(square, {0.5f, 0.5f}));
    engine::Input::FeedPointerDown(Centre(square, {0.5f, 0.5f}));
    Frame(2);
    engine::Input::FeedPointerUp(Centre(square, {0.5f, 0.5f}));
    Frame();

    Tap(Centre(engine::SceneManager::Find("SaveButton")));
    // Checked in both places: the running game and the stored preferences.
    EXPECT_EQ(GameController::Level, 7);
    EXPECT_EQ(engine::Prefs::GetInt("Level"), 7);
    EXPECT_EQ(A::GC().followType, FollowType::Hud);
    const engine::Color col = A::GC().playerCol;
    EXPECT_EQ(col, picker->GetComponent<ColorPicker>()->Color());
    // The largest channel of a colour is its value: half saturation at half value gives channels
    // such as 0.5, 0.25 and 0.25. The tolerance allows for the press not landing exactly on the
    // middle.
    EXPECT_NEAR(std::max({col.r, col.g, col.b}), 0.5f, 0.02f); // half value from the square's middle

    Tap(Centre(engine::SceneManager::Find("DoneButton")));
    EXPECT_TRUE(A::IsStarting());
}

} // namespace
