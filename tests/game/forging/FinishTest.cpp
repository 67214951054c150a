/*
 * Builds a finish of ten segments, each with a plate and a label, and checks that loading the
 * scene numbers both from 1 and colours the plates along the gradient.
 */
#include "ForgingFixture.h"

#include "engine/text/Text3D.h"
#include "game/forging/Finish.h"

#include <string>

namespace {

using engine::Vector3;

class FinishTest : public ForgingFixture {};

TEST_F(FinishTest, TheFinishNumbersAndGradesItsSegments) {
    Finish* finish = nullptr;
    track = [&] {
        engine::SceneObject* o = engine::SceneObject::Create("Finish");
        finish = o->AddComponent<Finish>();
        finish->gradient.SetKeys({{engine::Color(1, 0, 0, 1), 0}, {engine::Color(0, 0, 1, 1), 1}}, {});
        for (int i = 0; i < 10; ++i) {
            engine::SceneObject* segment = engine::SceneObject::Create("Segment", &o->GetTransform());
            // The plate has to be child 0 and the label child 1, since the checks below fetch them
            // by index.
            engine::SceneObject::Create("Plate", &segment->GetTransform())
                ->AddComponent<engine::MeshRenderer>();
            engine::SceneObject::Create("Label", &segment->GetTransform())->AddComponent<engine::Text3D>();
        }
        // A finish without segments must get through the load as well.
        engine::SceneObject::Create("EmptyFinish")->AddComponent<Finish>();
    };
    Load();
    const engine::Transform& root = finish->GetTransform();
    for (int i = 0; i < 10; ++i) {
        const engine::Transform* segment = root.GetChild(static_cast<std::size_t>(i));
        engine::SceneObject& plate = segment->GetChild(0)->GetSceneObject();
        EXPECT_EQ(plate.Name(), std::to_string(i + 1));
        EXPECT_EQ(segment->GetChild(1)->GetSceneObject().GetComponent<engine::Text3D>()->Text(),
                  std::to_string(i + 1));
        // Segment i takes the gradient at i / 10: for i = 3 that is red 0.7 and blue 0.3.
        const engine::Color expected(1 - 0.1f * i, 0, 0.1f * i, 1); // 0, 0.1, ... 0.9: never the end colour
        EXPECT_TRUE(plate.GetComponent<engine::MeshRenderer>()->GetMaterial()->GetColor() == expected) << i;
        // The number goes to the plate's name; the segment keeps its own.
        EXPECT_EQ(segment->GetSceneObject().Name(), "Segment");
    }
}

} // namespace
