/*
 * Renders small scenes and judges them mainly by the pixels that come back. Tests set up objects,
 * call Frame to draw them and read colours with Pixel or Luminance, often at world points
 * projected through the camera; one test checks visibility flags and frame counters instead. Scene
 * changes must come before Frame and reads after it. Screen points and Pixel count y upwards from
 * the bottom, while GUI rectangles count it downwards from the top.
 */
#include "support/RenderFixture.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/render/Trail.h"
#include "engine/text/Font.h"
#include "engine/text/FontAtlas.h"
#include "engine/text/Text3D.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::Color;
using engine::Vector3;

// Floor, a lit cube, a red sphere and a 3D text under one directional light.
class SceneRenderTest : public support::RenderFixture {
protected:
    SceneRenderTest() {
        engine::SceneObject* camObj = engine::SceneObject::Create("Main Camera");
        camObj->SetTag("MainCamera");
        camera = camObj->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClear::SolidColor;
        camera->backgroundColor = Color(0.1f, 0.1f, 0.3f, 1);
        camObj->GetTransform().SetPosition(Vector3(2.5f, 3.0f, -7.0f));
        camObj->GetTransform().LookAt(Vector3(0, 0.75f, 0));

        // The light travels down, away from the camera (+z) and towards +x.
        engine::SceneObject* sun = engine::SceneObject::Create("Sun");
        sun->AddComponent<engine::Light>()->intensity = 1.0f;
        sun->GetTransform().SetRotation(engine::Quaternion::Euler(45, 35, 0));

        floor = engine::Primitives::Create(engine::PrimitiveType::Plane, "Floor");
        // GetMaterial hands the renderer its own instance, so floor, cube and sphere can differ in
        // colour while the shared default material stays white.
        floor->GetComponent<engine::MeshRenderer>()->GetMaterial()->SetColor(Color(0.8f, 0.8f, 0.8f, 1));

        cube = engine::Primitives::Create(engine::PrimitiveType::Cube, "Cube");
        // y is half the cube's height of 1, so it stands on the floor at y = 0; the shadow test
        // relies on its top being at y = 1.
        cube->GetTransform().SetPosition(Vector3(-1.5f, 0.5f, 0));
        cube->GetComponent<engine::MeshRenderer>()->GetMaterial()->SetColor(Color(0.9f, 0.9f, 0.9f, 1));

        sphere = engine::Primitives::Create(engine::PrimitiveType::Sphere, "Sphere");
        sphere->GetTransform().SetPosition(Vector3(1.2f, 0.6f, 0.5f));
        // A sphere of diameter 1 scaled by 1.2 has radius 0.6, the same as its y position, so it
        // just touches the floor.
        sphere->GetTransform().SetLocalScale(Vector3(1.2f, 1.2f, 1.2f));
        sphere->GetComponent<engine::MeshRenderer>()->GetMaterial()->SetColor(Color(0.9f, 0.1f, 0.1f, 1));

        label = engine::SceneObject::Create("Label");
        text = label->AddComponent<engine::Text3D>();
        text->SetText("FORGE");
        text->SetColor(Color(1, 0.9f, 0, 1));
        text->SetSize(0.8f);
        label->GetTransform().SetPosition(Vector3(0, 2.6f, 1.0f));
        label->GetTransform().SetRotation(camObj->GetTransform().Rotation()); // faces the camera
    }

    // Uses the camera as it stands at the call, so moving it between Frame and this would make the
    // points miss the drawn picture.
    Vector3 Screen(const Vector3& world) const { return camera->WorldToScreenPoint(world); }

    engine::Camera* camera = nullptr;
    engine::SceneObject *floor = nullptr, *cube = nullptr, *sphere = nullptr, *label = nullptr;
    engine::Text3D* text = nullptr;
};

TEST_F(SceneRenderTest, LitCubeRedSphereAndTextAppearWhereTheCameraProjectsThem) {
    Frame();
    std::filesystem::path png = std::filesystem::path(FR_BINARY_DIR) / "test-output" / "scene.png";
    SavePng(png.string());
    EXPECT_TRUE(std::filesystem::exists(png));

    // The light travels towards +x, so the cube's +x face is turned away from it, while its
    // -z face (towards the camera) gets light.
    Vector3 lit = Screen(Vector3(-1.5f, 0.5f, -0.5f));
    // Both points are face centres: the cube's centre (-1.5, 0.5, 0) moved by half a side, 0.5,
    // towards -z for the lit one and towards +x for the dark one.
    Vector3 dark = Screen(Vector3(-1.0f, 0.5f, 0.0f));
    float litL = Luminance(static_cast<int>(lit.x), static_cast<int>(lit.y));
    float darkL = Luminance(static_cast<int>(dark.x), static_cast<int>(dark.y));
    EXPECT_GT(litL, darkL + 40) << "lit " << litL << " dark " << darkL;
    EXPECT_GT(darkL, 20) << "the shadowed face still gets ambient light";

    Vector3 centre = Screen(sphere->GetTransform().Position());
    auto p = Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(p[0], 100);
    // Red must clearly lead, not merely be bright: a grey pixel such as (200, 200, 200) passes the
    // check above and fails these two.
    EXPECT_GT(p[0], 3 * p[1]);
    EXPECT_GT(p[0], 3 * p[2]);

    // Count yellow pixels around the text's projected position.
    Vector3 t = Screen(label->GetTransform().Position());
    int yellow = 0;
    for (int y = static_cast<int>(t.y) - 20; y <= static_cast<int>(t.y) + 20; ++y)
        for (int x = static_cast<int>(t.x) - 80; x <= static_cast<int>(t.x) + 80; ++x) {
            auto q = Pixel(x, y);
            // Asks for high red and green with low blue. A neutral grey cannot count, since its
            // blue would not be below 80 with red above 150.
            yellow += q[0] > 150 && q[1] > 120 && q[2] < 80;
        }
    EXPECT_GT(yellow, 100);

    // The background shows where nothing is drawn (top corner, above the floor's horizon).
    auto bg = Pixel(2, height - 3);
    // 0.1 x 255 = 25.5 and 0.3 x 255 = 76.5, so the tolerance of 1 accepts rounding either way.
    EXPECT_NEAR(bg[0], 26, 1);
    EXPECT_NEAR(bg[2], 77, 1);
}

TEST_F(SceneRenderTest, CubeCastsAShadowOnTheFloor) {
    // Where the light through the cube's top centre meets the floor, against open floor.
    Frame();
    Vector3 dir = engine::Light::Sun()->GetTransform().Forward();
    Vector3 top(-1.5f, 1.0f, 0);
    // The light's y is negative, so dividing by -dir.y scales the step to drop exactly 1, from the
    // cube's top to the floor: for dir.y = -0.7 the factor is about 1.43.
    Vector3 s = Screen(top + dir * (1.0f / -dir.y));
    Vector3 open = Screen(Vector3(3.0f, 0, -2.0f));
    float shaded = Luminance(static_cast<int>(s.x), static_cast<int>(s.y));
    float bright = Luminance(static_cast<int>(open.x), static_cast<int>(open.y));
    EXPECT_LT(shaded + 40, bright) << shaded << " vs " << bright;
}

TEST_F(SceneRenderTest, ObjectsOutOfViewAreCulledUnlessTheirShadowMayReachIn) {
    auto* behind = engine::Primitives::Create(engine::PrimitiveType::Cube, "Behind");
    behind->GetTransform().SetPosition(Vector3(2.5f, 3.0f, -12.0f)); // behind the camera
    auto* behindRenderer = behind->GetComponent<engine::MeshRenderer>();
    // A caster outside the view may still be kept for the shadow it throws into it; without this
    // line the cube could count as visible.
    behindRenderer->castShadows = false;
    auto* farAway = engine::Primitives::Create(engine::PrimitiveType::Cube, "Far");
    farAway->GetTransform().SetPosition(Vector3(0, 0, -500.0f)); // outside the shadow volume too
    Frame();
    EXPECT_FALSE(behindRenderer->IsVisible());
    EXPECT_FALSE(farAway->GetComponent<engine::MeshRenderer>()->IsVisible());
    EXPECT_TRUE(cube->GetComponent<engine::MeshRenderer>()->IsVisible());
    // Counts the two cubes added here and nothing of the fixture's, so a fixture object placed out
    // of view would change this number.
    EXPECT_EQ(engine::Graphics::LastFrame().culled, 2);
    EXPECT_EQ(engine::Graphics::LastFrame().views, 1);
}

TEST_F(SceneRenderTest, OwnMaterialInstanceChangesOnlyThatObject) {
    // Two cubes share the default material; one takes its own instance and turns blue.
    auto* other = engine::Primitives::Create(engine::PrimitiveType::Cube, "Other");
    other->GetTransform().SetPosition(Vector3(0.2f, 0.5f, -2.0f));
    auto* sharedOwner = engine::Primitives::Create(engine::PrimitiveType::Cube, "Plain");
    sharedOwner->GetTransform().SetPosition(Vector3(-0.2f, 2.0f, -3.0f));
    // This call makes the first cube's own instance. The second cube is read through
    // SharedMaterial below, which must still be the very same default material, compared by
    // pointer.
    other->GetComponent<engine::MeshRenderer>()->GetMaterial()->SetColor(Color(0, 0, 1, 1));
    EXPECT_EQ(sharedOwner->GetComponent<engine::MeshRenderer>()->SharedMaterial(),
              engine::Primitives::DefaultMaterial());
    EXPECT_EQ(engine::Primitives::DefaultMaterial()->GetColor(), Color(1, 1, 1, 1));
    Frame();
    Vector3 a = Screen(Vector3(0.2f, 0.5f, -2.5f));
    auto blue = Pixel(static_cast<int>(a.x), static_cast<int>(a.y));
    EXPECT_GT(blue[2], 2 * blue[0]);
    Vector3 b = Screen(Vector3(-0.2f, 2.0f, -3.5f));
    auto grey = Pixel(static_cast<int>(b.x), static_cast<int>(b.y));
    EXPECT_NEAR(grey[0], grey[2], 40);
}

} // namespace

namespace {

class EffectsRenderTest : public support::RenderFixture {};

TEST_F(EffectsRenderTest, ParticlesTrailsLinesAnd2DQuadsDraw) {
    engine::SceneObject* camObj = engine::SceneObject::Create("Cam");
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClear::SolidColor;
    cam->backgroundColor = Color(0, 0, 0, 1);
    camObj->GetTransform().SetPosition(Vector3(0, 0, -10));

    auto* fire = engine::SceneObject::Create("Fire");
    fire->GetTransform().SetPosition(Vector3(-3, 0, 0));
    auto* ps = fire->AddComponent<engine::ParticleSystem>();
    ps->startSpeed = 0;
    ps->startSize = 1.5f;
    ps->startColor = Color(1, 0.5f, 0, 1);
    ps->Emit(3);

    auto* blade = engine::SceneObject::Create("Blade");
    auto* trail = blade->AddComponent<engine::Trail>();
    trail->startWidth = trail->endWidth = 0.5f;
    trail->startColor = trail->endColor = Color(0, 1, 0, 1);
    // Five positions, x = 1.0, 1.5, 2.0, 2.5 and 3.0, with a step after each so that the trail can
    // follow the movement. The check at x = 2 looks at the middle of the strip.
    for (int i = 0; i <= 4; ++i) {
        blade->GetTransform().SetPosition(Vector3(1.0f + i * 0.5f, -2, 0));
        Step(1);
    }
    engine::DebugLines::SetVisible(true);
    engine::DebugLines::Draw(Vector3(-4, 3, 0), Vector3(4, 3, 0), Color(0, 0, 1, 1));

    // Screen-space drawing from a GUI callback: a 20 x 20 white square at the top-left and a
    // white "W" at (40, 0).
    struct Overlay : engine::Behaviour {
        void OnGui() override {
            engine::Gui::DrawRect(engine::Rect(0, 0, 20, 20), Color(1, 1, 1, 1));
            engine::GuiStyle style;
            style.fontSize = 32;
            engine::Gui::Label(engine::Rect(40, 0, 100, 40), "W", style);
        }
    };
    engine::SceneObject::Create("Overlay")->AddComponent<Overlay>();
    auto shot = std::filesystem::path(FR_BINARY_DIR) / "test-output" / "requested.png";
    // A picture left from an earlier run would satisfy the exists check below, so it is deleted
    // first.
    std::filesystem::remove(shot);
    engine::Graphics::RequestScreenshot(shot.string());
    Frame();
    EXPECT_TRUE(std::filesystem::exists(shot));
    // The switch is static, so it is turned off again instead of being left on for whatever runs
    // next.
    engine::DebugLines::SetVisible(false);
    SavePng((std::filesystem::path(FR_BINARY_DIR) / "test-output" / "effects.png").string());

    Vector3 p = cam->WorldToScreenPoint(Vector3(-3, 0, 0));
    auto fireColour = Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_GT(fireColour[0], 100);
    EXPECT_LT(fireColour[2], 40);
    Vector3 t = cam->WorldToScreenPoint(Vector3(2, -2, 0));
    EXPECT_GT(Pixel(static_cast<int>(t.x), static_cast<int>(t.y))[1], 150);
    Vector3 l = cam->WorldToScreenPoint(Vector3(0, 3, 0));
    int blue = 0;
    // The line is thin and its projected y is cut to an int, so a neighbouring row may be the one
    // drawn; the bluest of three rows counts.
    for (int dy = -1; dy <= 1; ++dy)
        blue = std::max(blue, Pixel(static_cast<int>(l.x), static_cast<int>(l.y) + dy)[2]);
    EXPECT_GT(blue, 150);
    // GUI y runs down and Pixel y runs up, so height - 10 falls inside the 20 x 20 square. The
    // next check, at x = 30, lies between the square's end at 20 and the label's start at 40, and
    // stays black.
    EXPECT_EQ(Pixel(10, height - 10), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(30, height - 10)[0], 0);
    int white = 0;
    for (int y = height - 32; y < height; ++y)
        for (int x = 40; x < 72; ++x) white += Pixel(x, y)[0] > 200;
    EXPECT_GT(white, 40);
}

} // namespace

namespace {

// An unlit quad filling the view, showing a 2 x 1 texture (red | blue) with point filtering.
class MaterialRenderTest : public support::RenderFixture {
protected:
    MaterialRenderTest() {
        engine::SceneObject* camObj = engine::SceneObject::Create("Cam");
        cam = camObj->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 0.5f;
        cam->clearFlags = engine::CameraClear::SolidColor;
        camObj->GetTransform().SetPosition(Vector3(0, 0, -5));
        quad = engine::Primitives::Create(engine::PrimitiveType::Quad, "Screen");
        quad->GetTransform().SetLocalScale(Vector3(4, 1, 1));
        material = quad->GetComponent<engine::MeshRenderer>()->GetMaterial();
        material->SetShader("Unlit/Texture");
        auto tex = engine::Texture::Create(2, 1);
        tex->SetPixel(0, 0, Color(1, 0, 0, 1));
        tex->SetPixel(1, 0, Color(0, 0, 1, 1));
        // Without blending between texels each half has one pure colour, so the checks at a
        // quarter and three quarters of the width can expect strong red or blue.
        tex->SetFilter(engine::FilterMode::Point);
        tex->Apply();
        material->SetMainTexture(tex);
    }

    engine::Camera* cam = nullptr;
    engine::SceneObject* quad = nullptr;
    std::shared_ptr<engine::Material> material;
};

TEST_F(MaterialRenderTest, MainTextureOffsetByNameScrollsTheTexture) {
    Frame();
    EXPECT_GT(Pixel(width / 4, height / 2)[0], 200);                  // left half red
    EXPECT_GT(Pixel(3 * width / 4, height / 2)[2], 200);              // right half blue
    // Half of a two-texel width is one texel: u = 0.25 now reads 0.75 (blue), and u = 0.75 reads
    // 1.25, which wraps to 0.25 (red).
    material->SetTextureOffset("_MainTex", engine::Vector2(0.5f, 0)); // repeats: halves swap
    Frame();
    EXPECT_GT(Pixel(width / 4, height / 2)[2], 200);
    EXPECT_GT(Pixel(3 * width / 4, height / 2)[0], 200);
}

TEST_F(MaterialRenderTest, FogHidesFarObjectsAndTransparentMaterialsBlend) {
    material->SetMainTexture(nullptr);
    material->SetColor(Color(1, 0, 0, 0.5f));
    // Fade mixes by alpha: 0.5 x 255 of the red and 0.5 x 255 of the blue behind it give 127.5
    // each.
    material->SetBlendMode(engine::BlendMode::Fade);
    cam->backgroundColor = Color(0, 0, 1, 1);
    Frame();
    auto p = Pixel(width / 2, height / 2);
    EXPECT_NEAR(p[0], 128, 3); // half red over blue
    EXPECT_NEAR(p[2], 128, 3);

    // Opaque, so the half-transparent colour no longer lets the blue background through and exact
    // values can be checked: past the fog's end distance red falls to 0 and green is 255.
    material->SetBlendMode(engine::BlendMode::Opaque);
    engine::RenderSettings::fog = true;
    engine::RenderSettings::fogColor = Color(0, 1, 0, 1);
    engine::RenderSettings::fogStartDistance = 1;
    engine::RenderSettings::fogEndDistance = 3; // the quad is 5 away: all fog
    Frame();
    p = Pixel(width / 2, height / 2);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[1], 255);
}

} // namespace
