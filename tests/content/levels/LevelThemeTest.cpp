/*
 * Stores a level number, loads "Main" and compares the main camera's background with the sky of
 * the theme in the recipe that the scene's layout carries.
 */
#include "content/level/Scenes.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelLayout.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/GameFixture.h"
#include "game/core/ExtensionData.h"

#include <gtest/gtest.h>

namespace {

class LevelThemeTest : public GameFixture {
protected:
    void Launched() override { content::RegisterScenes(); }
};

// The theme changes every five levels; the sky over "Main" is the stored level's.
TEST_F(LevelThemeTest, TheSkyIsTheStoredLevelsTheme) {
    // One level from each of three themes: counting in fives from level 1, these fall in the
    // first, second and fifth group.
    for (int level : {1, 6, 21}) {
        // Stored before the load, because the scene is built from the stored level.
        ExtensionData::Set(Data::Level, level);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::MainScene));
        Frame(2);
        auto* layout = engine::SceneManager::FindFirstOfType<content::LevelLayout>();
        engine::Camera* cam = engine::Camera::Main();
        ASSERT_NE(layout, nullptr);
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->backgroundColor, content::LevelBuilder::Sky(layout->recipe.theme))
            << "level " << level;
    }
}

} // namespace
