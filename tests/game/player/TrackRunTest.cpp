/*
 * Plays one continuous run and checks its stations in track order, so every stage starts from the
 * state the previous one left. BuildTrack lays out the stations, DragOver steers, and RunUntil
 * steps frames up to a limit, so a stage that never comes fails instead of hanging. The waits use
 * z positions taken from the layout, so moving a station means adjusting them too.
 */
#include "PlayerFixture.h"

#include "engine/physics/Collider.h"

#include <vector>

namespace {

// One run down a short track driven only through the pointer: the first touch starts play, drags
// steer onto a second line of iron, around an obstacle, through a "Spin" zone and out of a
// "Throw" zone.
class TrackRunTest : public PlayerFixture {
protected:
    std::vector<engine::SceneObject*> pieces;
    engine::SceneObject* throwZone = nullptr;

    void BuildTrack() {
        // Pieces are stored in order of z, the order in which the runner meets them, because the
        // test compares them with the stack by index.
        for (float z : {5.0f, 8.0f, 11.0f}) pieces.push_back(MakeIron({0, 0.1f, z}));
        for (float z : {22.0f, 25.0f, 28.0f, 31.0f}) pieces.push_back(MakeIron({2, 0.1f, z}));
        engine::SceneObject* wall = MakeObstacle({2, 0, 40});
        // Narrowed from 4 to 1, the wall spans x from 1.5 to 2.5: it blocks the line at x = 2 and
        // leaves x = -1 free.
        wall->GetComponent<engine::BoxCollider>()->SetSize({1, 2, 0.5f});
        // Covers z from 57.5 to 62.5.
        Box("Spin", {0, 1, 60}, {14, 2, 5}, true);
        engine::SceneObject* boss = engine::SceneObject::Create("Boss");
        boss->GetTransform().SetPosition({0, 0, 100});
        throwZone = engine::SceneObject::Create("Throw", &boss->GetTransform());
        // Centred at z = 80, the zone covers 75 to 85.
        throwZone->GetTransform().SetLocalPosition({0, 0, -20});
        auto* c = throwZone->AddComponent<engine::BoxCollider>();
        c->SetSize({14, 2, 10});
        c->SetCenter({0, 1, 0});
        c->SetTrigger(true);
    }
    // Moves the held pointer by dx pixels over n frames.
    void DragOver(float dx, int n) {
        for (int i = 0; i < n; ++i) {
            const engine::Vector2 p = engine::Input::PointerPosition();
            engine::Input::FeedPointerMove({p.x + dx / n, p.y});
            Frame();
        }
    }
    template <class Fn> bool RunUntil(Fn done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
        return done();
    }
};

TEST_F(TrackRunTest, PickUpsObstacleSpinAndThrowThroughThePointer) {
    track = [this] { BuildTrack(); };
    Load();
    EXPECT_FALSE(movement->ControlAble) << "stands until the first touch";
    engine::Input::FeedPointerDown({360, 300});
    Frame();
    EXPECT_TRUE(A::IsPlaying());

    ASSERT_TRUE(RunUntil([&] { return Z() > 14; }));
    ASSERT_EQ(inventory->Objects.size(), 3u);
    DragOver(100, 10); // onto the second line, x = 2
    // Passing z = 38 ends the wait short of the wall at 40, so a missed piece shows as a wrong
    // count and not as an effect of the hit.
    ASSERT_TRUE(RunUntil([&] { return inventory->Objects.size() == 7 || Z() > 38; }));
    ASSERT_EQ(inventory->Objects.size(), 7u);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(inventory->Objects[i].Get(), pieces[i]) << "bottom first, in pick-up order";
        EXPECT_NEAR(pieces[i]->GetTransform().LocalPosition().y, 0.3f * static_cast<float>(i), 1e-4f);
    }

    ASSERT_TRUE(RunUntil([&] { return inventory->Objects.size() < 7; }, 120)) << "runs into the obstacle";
    EXPECT_EQ(inventory->Objects.size(), 2u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pieces[i]->GetTransform().Parent(), nullptr) << "piece " << i;
    // 150 pixels are 3 units, which takes the target from 2 to -1.
    DragOver(-150, 10); // around it, x = -1
    ASSERT_TRUE(RunUntil([&] { return Z() > 45; }, 120)) << "got past the obstacle";
    EXPECT_EQ(inventory->Objects.size(), 2u);
    EXPECT_EQ(inventory->Objects[0].Get(), pieces[5]);
    EXPECT_NEAR(pieces[5]->GetTransform().LocalPosition().y, 0, 1e-4f);
    EXPECT_NEAR(pieces[6]->GetTransform().LocalPosition().y, 0.3f, 1e-4f);

    ASSERT_TRUE(RunUntil([&] { return Z() > 59; }));
    EXPECT_FALSE(script->Spin) << "entering the zone does nothing";
    ASSERT_TRUE(RunUntil([&] { return script->Spin; }, 60));
    EXPECT_GT(Z(), 62.5f) << "spins from leaving the zone";
    EXPECT_TRUE(animator->GetBool("spin"));

    ASSERT_TRUE(RunUntil([&] { return !movement->ControlAble; }));
    // The zone's far end is at 85, so the throw also starts on leaving; the walk then ends at z =
    // 90, back on the middle line.
    EXPECT_GT(Z(), 85);
    ASSERT_TRUE(RunUntil([&] { return !script->Spin; }, 200));
    EXPECT_NEAR(Z(), 90, 0.11f);
    EXPECT_NEAR(X(), 0, 0.11f);
    EXPECT_FALSE(throwZone->GetComponent<engine::Collider>()->IsEnabled());
}

} // namespace
