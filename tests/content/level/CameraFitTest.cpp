/*
 * Checks that the vertical field of view opens up on screens narrower than a reference shape so
 * that the horizontal one stays the same, first by direct calls and then on the main camera of the
 * loaded scene, which must follow a changed screen size within one frame.
 */
#include "content/level/CameraFit.h"
#include "content/level/Scenes.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/GameFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Degrees in and out: the tangent of the half angle scales with width over height, so 62 at 9:16
// gives about 37.3.
float HorizontalFov(float verticalFov, float aspect) {
    constexpr float k = 3.14159265f / 180.0f;
    return 2.0f * std::atan(std::tan(verticalFov * 0.5f * k) * aspect) / k;
}

TEST(CameraFit, NarrowScreensSeeAsMuchRoadAsTheReferenceWiderOnesKeepTheirView) {
    const float ref = 9.0f / 16.0f;
    const float wanted = HorizontalFov(62, ref);
    for (float aspect : {9.0f / 20.0f, 480.0f / 1280.0f, 0.3f}) {
        float v = content::CameraFit::VerticalFov(62, ref, aspect);
        EXPECT_GT(v, 62) << aspect;
        EXPECT_NEAR(HorizontalFov(v, aspect), wanted, 1e-3f) << aspect;
    }
    // A zero aspect must give 62 back, not count as an extremely narrow screen.
    for (float aspect : {ref, 1.0f, 16.0f / 9.0f, 0.0f})
        EXPECT_FLOAT_EQ(content::CameraFit::VerticalFov(62, ref, aspect), 62) << aspect;
}

class CameraFitSceneTest : public GameFixture {};

TEST_F(CameraFitSceneTest, TheMainCameraFollowsTheWindowShape) {
    content::RegisterScenes();
    engine::Screen::SetSize(480, 1280);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(content::MainScene));
    Frame();
    engine::SceneObject* o = engine::SceneManager::FindWithTag("MainCamera");
    ASSERT_NE(o, nullptr);
    auto* cam = o->GetComponent<engine::Camera>();
    EXPECT_NEAR(HorizontalFov(cam->fieldOfView, 480.0f / 1280.0f), HorizontalFov(62, 9.0f / 16.0f), 1e-3f);
    engine::Screen::SetSize(720, 1280);
    Frame();
    EXPECT_FLOAT_EQ(cam->fieldOfView, 62);
}

} // namespace
