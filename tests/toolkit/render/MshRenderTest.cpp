/*
 * Draws generated meshes through the real renderer and judges the result by colour at chosen world
 * points. The fixture sets up camera and light, Model() creates a coloured object with an
 * initialised mesh, and the test then fills that mesh with geometry. After Frame(), the colour
 * checks project a world point through the same camera and look it up in the picture read back.
 */
#include "support/RenderFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "toolkit/Msh.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

// A revolved vase (red) and a road (blue) seen from above and behind, under one light.
class MshRenderTest : public support::RenderFixture {
protected:
    MshRenderTest() {
        engine::SceneObject* camObj = engine::SceneObject::Create("Main Camera");
        camObj->SetTag("MainCamera");
        camera = camObj->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClear::SolidColor;
        // Black fails both colour checks, so a point where nothing is drawn counts as neither
        // model.
        camera->backgroundColor = Color(0, 0, 0, 1);
        camObj->GetTransform().SetPosition(Vector3(0, 6, -8));
        camObj->GetTransform().LookAt(Vector3(0, 0.5f, 2));
        engine::SceneObject* sun = engine::SceneObject::Create("Sun");
        sun->AddComponent<engine::Light>()->intensity = 1.0f;
        sun->GetTransform().SetRotation(engine::Quaternion::Euler(50, 20, 0));
    }

    engine::SceneObject* Model(const char* name, const Color& col) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->AddComponent<engine::MeshFilter>();
        o->AddComponent<engine::MeshRenderer>();
        std::shared_ptr<engine::Mesh> mesh;
        Msh::Init(mesh, o);
        EXPECT_TRUE(mesh);
        // The test fills the newest mesh through meshes.back(), so geometry must be generated
        // before the next Model() call.
        meshes.push_back(mesh);
        o->GetComponent<engine::MeshRenderer>()->GetMaterial()->SetColor(col);
        return o;
    }

    // The minimum of 60 rejects black and the ratio rejects greys: (120, 15, 15) passes, while
    // (120, 120, 120) fails because 120 is not above 240. A point outside the picture is read at
    // the nearest edge pixel.
    bool Reddish(const Vector3& world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        auto p = Pixel(int(s.x), int(s.y));
        return p[0] > 60 && p[0] > 2 * p[2];
    }
    bool Bluish(const Vector3& world) const {
        const Vector3 s = camera->WorldToScreenPoint(world);
        auto p = Pixel(int(s.x), int(s.y));
        return p[2] > 60 && p[2] > 2 * p[0];
    }

    engine::Camera* camera = nullptr;
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
};

TEST_F(MshRenderTest, RevolvedModelAndRoadAreDrawn) {
    Model("Vase", Color(0.9f, 0.1f, 0.1f, 1));
    Msh::RotModel(*meshes.back(), true, true, 24, {{0.6f, 0}, {1.0f, 0.6f}, {0.5f, 1.4f}, {0.7f, 2}},
                  Tf(Vector3(-2, 0, 2)));
    Model("Road", Color(0.1f, 0.2f, 0.9f, 1));
    Msh::Road(*meshes.back(), false, {{2, 0, -2}, {2, 0, 2}, {3, 0, 6}}, Vector2(1.5f, 0.2f));
    Frame();
    SavePng((std::filesystem::path(FR_BINARY_DIR) / "test-output" / "msh.png").string());
    // The point is one unit above the vase's position, and the road's point below is halfway along
    // its first segment, away from the edges of either model.
    EXPECT_TRUE(Reddish(Vector3(-2, 1, 2))) << "vase";
    EXPECT_TRUE(Bluish(Vector3(2, 0.1f, 0))) << "road";
    EXPECT_FALSE(Reddish(Vector3(0, 0, 2))) << "background between them";
}

} // namespace
