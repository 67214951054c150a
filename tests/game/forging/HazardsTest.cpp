/*
 * Checks the pieces placed along a forging track: the finish, the chest, the saw, the spinning
 * obstacle and the scrolling water. Each test stores a scene builder in the fixture's track before
 * calling Load or LoadAndPlay, because the pointers it captures are filled only when the builder
 * runs. The finish is judged straight after loading, while the others are judged after stepping
 * frames of 1/60 s. GameController::State is shared global state, so the tests set it themselves
 * where it matters.
 */
#include "ForgingFixture.h"

#include "engine/text/Text3D.h"
#include "game/forging/Chest.h"
#include "game/forging/Finish.h"
#include "game/forging/Obstacle.h"
#include "game/forging/Saw.h"
#include "game/forging/Water.h"

#include <cmath>
#include <string>

namespace {

using engine::Vector3;

class HazardsTest : public ForgingFixture {};

TEST_F(HazardsTest, TheFinishNumbersAndGradesItsSegments) {
    Finish* finish = nullptr;
    track = [&] {
        engine::SceneObject* o = engine::SceneObject::Create("Finish");
        finish = o->AddComponent<Finish>();
        // Only the two end keys are given, so a segment's colour is a plain blend at i / 10:
        // segment index 3 must come out as (0.7, 0, 0.3).
        finish->gradient.SetKeys({{engine::Color(1, 0, 0, 1), 0}, {engine::Color(0, 0, 1, 1), 1}}, {});
        for (int i = 0; i < 10; ++i) {
            engine::SceneObject* segment = engine::SceneObject::Create("Segment", &o->GetTransform());
            engine::SceneObject::Create("Plate", &segment->GetTransform())->AddComponent<engine::MeshRenderer>();
            engine::SceneObject::Create("Label", &segment->GetTransform())->AddComponent<engine::Text3D>();
        }
        // A finish without segments is loaded alongside, so the load also has to get through an
        // empty child list.
        engine::SceneObject::Create("EmptyFinish")->AddComponent<Finish>();
    };
    Load();
    const engine::Transform& root = finish->GetTransform();
    for (int i = 0; i < 10; ++i) {
        const engine::Transform* segment = root.GetChild(static_cast<std::size_t>(i));
        // Children keep their creation order, so index 0 is the plate and index 1 the label. The
        // plate is renamed to its number, while the segment keeps its own name.
        engine::SceneObject& plate = segment->GetChild(0)->GetSceneObject();
        EXPECT_EQ(plate.Name(), std::to_string(i + 1));
        EXPECT_EQ(segment->GetChild(1)->GetSceneObject().GetComponent<engine::Text3D>()->Text(), std::to_string(i + 1));
        const engine::Color expected(1 - 0.1f * i, 0, 0.1f * i, 1); // 0, 0.1, ... 0.9: never the end colour
        EXPECT_TRUE(plate.GetComponent<engine::MeshRenderer>()->GetMaterial()->GetColor() == expected) << i;
        EXPECT_EQ(segment->GetSceneObject().Name(), "Segment");
    }
}

TEST_F(HazardsTest, TheChestCompletesTheLevelOnlyForCubeExactly) {
    track = [] {
        Box("Chest", {-10, 0.5f, 10}, {2, 1, 2})->AddComponent<Chest>();
    };
    const struct {
        const char* name;
        // The name has to match in full and in case: a numbered suffix or a lower-case first
        // letter is enough to stop the level from completing.
        bool completes;
    } cases[] = {{"Cube (1)", false}, {"Cube1", false}, {"cube", false}, {"Cube", true}};
    for (const auto& c : cases) {
        LoadAndPlay();
        for (int drop = 0; drop < 2; ++drop) {
            GameController::State = GameState::Playing; // every hit counts, not only the first
            // The two drops land at x = -10.5 and x = -9.5, side by side on the chest, so the
            // second cube does not come down on the first.
            engine::SceneObject* cube = Box(c.name, {-10.5f + drop * 1.0f, 1.6f, 10}, {0.5f, 0.5f, 0.5f});
            cube->AddComponent<engine::RigidBody>();
            Frame(40);
            EXPECT_EQ(GameController::State == GameState::LevelCompleted, c.completes) << c.name << " drop " << drop;
        }
    }
}

TEST_F(HazardsTest, ASawStaysStillDuringItsDelayAndThenSwingsEveryFrame) {
    Saw* saw = nullptr;
    track = [&] {
        engine::SceneObject* o = engine::SceneObject::Create("Saw");
        o->GetTransform().SetPosition({0, 0, 50});
        saw = o->AddComponent<Saw>();
        saw->saw = engine::SceneObject::Create("Blade", &o->GetTransform());
        saw->saw->GetTransform().SetLocalPosition({0, 1, 0});
        saw->rotationSpeed = {0, 0, 5};
    };
    // The delay is drawn at random; a fixed seed makes the run repeatable.
    engine::Random::Seed(3);
    Load();
    int still = 0;
    // The limit of 70 frames keeps a saw that never starts from hanging the test; the assertion
    // after the loop then reports it.
    while (!saw->started && still < 70) {
        EXPECT_TRUE(saw->saw->GetTransform().LocalPosition() == Vector3(0, 1, 0));
        EXPECT_EQ(saw->time, 0);
        Frame();
        ++still;
    }
    ASSERT_TRUE(saw->started);
    EXPECT_LE(still, 61); // at most 1 s
    // The rotation is taken from the blade after the start, not assumed to be identity, since the
    // starting frame may already have turned it.
    engine::Quaternion spin = saw->saw->GetTransform().LocalRotation();
    for (int i = 0; i < 30; ++i) {
        const float before = saw->time;
        Frame();
        EXPECT_FLOAT_EQ(saw->time, before + 1.0f / 60.0f);
        spin = spin * engine::Quaternion::Euler({0, 0, 5}); // per frame, not per second
        const Vector3 p = saw->saw->GetTransform().LocalPosition();
        // The swing is computed from the saw's own clock, not summed up: at time 0.5 the blade
        // stands at 4 * sin(1), about 3.37. Only x moves; y keeps the height set in the track.
        EXPECT_NEAR(p.x, 4 * std::sin(saw->time * 2), 1e-5f);
        EXPECT_FLOAT_EQ(p.y, 1);
        EXPECT_TRUE(saw->saw->GetTransform().LocalRotation() == spin);
    }
}

TEST_F(HazardsTest, ObstaclesSpinAndWaterScrollsWhateverTheState) {
    Obstacle* obstacle = nullptr;
    Water* water = nullptr;
    track = [&] {
        obstacle = engine::SceneObject::Create("Spinner")->AddComponent<Obstacle>();
        engine::SceneObject* sea = engine::SceneObject::Create("Water");
        auto material = engine::Material::Create();
        // A starting offset other than zero shows that the water takes over its material's offset
        // instead of beginning at the origin.
        material->SetMainTextureOffset({0.25f, 0.5f});
        sea->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        water = sea->AddComponent<Water>();
    };
    Load();
    GameController::State = GameState::GameOver;
    const engine::Quaternion start = obstacle->GetTransform().Rotation();
    const float x0 = water->CurrX, y0 = water->CurrY;
    EXPECT_FLOAT_EQ(x0, 0.25f);
    EXPECT_FLOAT_EQ(y0, 0.5f);
    Frame(60);
    // 450 degrees a second about y, through the frames' own times.
    const float angle = engine::Quaternion::Angle(start, obstacle->GetTransform().Rotation());
    EXPECT_NEAR(angle, 90, 0.1f); // 450 = 360 + 90
    // Frames and physics steps do not line up exactly, so the number of steps is worked back from
    // the distance scrolled in x. One second at 0.02 s a step gives about 50, and 49 allows for
    // the boundary. The same count must then explain the movement in y.
    const int steps = static_cast<int>(std::lround((water->CurrX - x0) / (0.02f * Water::SpeedX)));
    EXPECT_GE(steps, 49);
    EXPECT_NEAR(water->CurrY, y0 - steps * 0.02f * Water::SpeedY, 1e-6f);
    const engine::Vector2 offset =
        water->GetComponent<engine::MeshRenderer>()->GetMaterial()->MainTextureOffset();
    EXPECT_FLOAT_EQ(offset.x, water->CurrX);
    EXPECT_FLOAT_EQ(offset.y, water->CurrY);
}

} // namespace
