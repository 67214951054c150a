/*
 * Checks the camera's mapping between world, viewport and screen space against values worked out
 * by hand, for perspective, orthographic and partial-screen views. The fixture puts one camera at
 * the origin looking along +z on a 200 x 100 screen, and each test then changes its lens, pose or
 * tag. Screen points have their origin at the bottom left and carry the distance in front of the
 * camera in z. The last test covers which camera Main picks as cameras are disabled, deactivated
 * and destroyed.
 */
#include "support/EngineFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Camera math needs no renderer: the screen is 200 x 100 pixels here.
class CameraTest : public support::EngineFixture {
protected:
    CameraTest() {
        engine::Screen::SetSize(200, 100);
        obj = engine::SceneObject::Create("Cam");
        cam = obj->AddComponent<engine::Camera>();
        cam->fieldOfView = 90;
    }
    // The screen size is static and outlives the fixture, so a size is set again here for the
    // tests that follow.
    ~CameraTest() override { engine::Screen::SetSize(720, 1280); }

    engine::SceneObject* obj = nullptr;
    engine::Camera* cam = nullptr;
};

TEST_F(CameraTest, PerspectiveProjectsKnownPoints) {
    EXPECT_EQ(cam->PixelWidth(), 200);
    EXPECT_EQ(cam->PixelHeight(), 100);
    EXPECT_FLOAT_EQ(cam->Aspect(), 2.0f);
    // 90 degrees vertical: at distance 10 the view is 20 high and 40 wide.
    struct Case {
        Vector3 world, screen;
    };
    // For example, at depth 10 the half width is 20, so x = 10 lies halfway from the centre to the
    // right edge: 100 + 0.5 * 100 = 150. At depth 5 the half height is 5, so y = 5 lands on the
    // top edge, 100.
    const Case cases[] = {
        {{0, 0, 10}, {100, 50, 10}},  {{10, 0, 10}, {150, 50, 10}}, {{0, 10, 10}, {100, 100, 10}},
        {{-20, -10, 10}, {0, 0, 10}}, {{0, 5, 5}, {100, 100, 5}},
    };
    for (const Case& c : cases) ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
    ExpectNear(cam->WorldToViewportPoint(Vector3(10, 0, 10)), Vector3(0.75f, 0.5f, 10));
    // Behind the camera the depth is negative.
    EXPECT_LT(cam->WorldToScreenPoint(Vector3(0, 0, -3)).z, 0.0f);

    // Turned to look along +x from (1, 2, 3).
    obj->GetTransform().SetPosition(Vector3(1, 2, 3));
    obj->GetTransform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    // The point is 10 units along +x from the camera, so after the turn it sits in the centre at
    // depth 10.
    ExpectNear(cam->WorldToScreenPoint(Vector3(11, 2, 3)), Vector3(100, 50, 10));
    // Its right is world -z.
    EXPECT_GT(cam->WorldToScreenPoint(Vector3(11, 2, -2)).x, 100.0f);
}

TEST_F(CameraTest, OrthographicAndViewportRect) {
    cam->orthographic = true;
    cam->orthographicSize = 5; // 10 high, 20 wide
    // Depth does not scale an orthographic view: x = 5 of a half width of 10 gives 150, y = 2.5 of
    // 5 gives 75, and z passes through as 7.
    ExpectNear(cam->WorldToScreenPoint(Vector3(5, 2.5f, 7)), Vector3(150, 75, 7));
    ExpectNear(cam->ScreenToWorldPoint(Vector3(0, 0, 4)), Vector3(-10, -5, 4));
    EXPECT_EQ(cam->ScreenPointToRay(Vector3(30, 70, 0)).direction, Vector3(0, 0, 1));

    cam->orthographic = false;
    cam->rect = engine::Vector4(0.5f, 0, 0.5f, 1); // right half of the screen
    EXPECT_EQ(cam->PixelWidth(), 100);
    // The aspect comes from the camera's own part of the screen, 100 x 100 pixels, not from the
    // whole screen.
    EXPECT_FLOAT_EQ(cam->Aspect(), 1.0f);
    // Screen points stay relative to the full screen, so the centre of the right half is 100 + 50
    // = 150, while viewport points run from 0 to 1 inside the rect.
    ExpectNear(cam->WorldToScreenPoint(Vector3(0, 0, 10)), Vector3(150, 50, 10));
    ExpectNear(cam->WorldToViewportPoint(Vector3(10, 10, 10)), Vector3(1, 1, 10));
}

TEST_F(CameraTest, ScreenToRayToPointRoundTrips) {
    obj->GetTransform().SetPosition(Vector3(0, 5, -10));
    obj->GetTransform().LookAt(Vector3(0, 0, 0));
    for (bool ortho : {false, true}) {
        cam->orthographic = ortho;
        for (Vector3 s : {Vector3(0, 0, 0), Vector3(100, 50, 0), Vector3(37, 81, 0), Vector3(199, 3, 0)}) {
            engine::Ray ray = cam->ScreenPointToRay(s);
            EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
            for (float d : {1.0f, 7.5f, 40.0f}) {
                // The distance runs along the ray, which for an off-centre perspective ray is not
                // the depth, so x and y are compared and z is left out.
                Vector3 back = cam->WorldToScreenPoint(ray.GetPoint(d));
                EXPECT_NEAR(back.x, s.x, 1e-2f) << ortho << " " << d;
                EXPECT_NEAR(back.y, s.y, 1e-2f) << ortho << " " << d;
            }
            // A screen point with a depth lands that far in front of the camera.
            Vector3 world = cam->ScreenToWorldPoint(Vector3(s.x, s.y, 12));
            ExpectNear(cam->WorldToScreenPoint(world), Vector3(s.x, s.y, 12), 1e-2f);
        }
    }
}

TEST_F(CameraTest, MainCameraIsTheLiveOneTaggedMainCamera) {
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    auto* other = engine::SceneObject::Create("Other")->AddComponent<engine::Camera>();
    other->GetSceneObject().SetTag("MainCamera");
    obj->SetTag("MainCamera");
    // The other camera was tagged first, yet this one wins because the fixture created it earlier:
    // the order of tagging does not count.
    EXPECT_EQ(engine::Camera::Main(), cam); // the first to become live
    cam->SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), other);
    other->GetSceneObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    other->GetSceneObject().SetActive(true);
    // It was made active again first, so the null result below comes from the destruction and not
    // from the inactive object; the fixture's camera is still disabled.
    engine::Object::DestroyImmediate(&other->GetSceneObject());
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

} // namespace
