#include "content/levels/LevelBuilder.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "content/enemies/CorpseFreeze.h"
#include "content/enemies/Enemies.h"
#include "content/enemies/Waker.h"
#include "content/finish/Finish.h"
#include "content/level/Layers.h"
#include "content/levels/LevelLayout.h"
#include "content/levels/LevelRng.h"
#include "content/levels/LevelTable.h"
#include "content/track/Track.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/forging/Enemy.h"
#include "game/forging/Obstacle.h"
#include "game/forging/Saw.h"
#include "game/level/LevelSpawner.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
using engine::Color;
using engine::Vector3;

constexpr float kWallHalf = 7.6f;       // walls reach under the kerbs: no way round along the edge
constexpr float kWallDepth = 1.0f;      // along the road
constexpr float kFunnelGuardIn = 0.6f;  // |x| of a runner held against a wall of the funnel's gap
constexpr float kFunnelGuardOut = 1.6f; // the right guard, past the gap's wall

// A wall block sliding across the road in the saw's groove: the saw's rule with a block for a
// blade, tagged "Obstacle" (a hit costs iron).
engine::SceneObject* SliderTemplate() {
    auto* root = engine::SceneObject::Create("Slider");
    engine::Transform* t = &root->GetTransform();
    auto rails = art::Merged({art::Box(Vector3(0.3f, 0.5f, 0.3f), Vector3(-7.6f, 0.25f, 0)),
                              art::Box(Vector3(0.3f, 0.5f, 0.3f), Vector3(7.6f, 0.25f, 0)),
                              art::Box(Vector3(15, 0.03f, 0.5f), Vector3(0, 0.015f, 0))});
    art::Part(t, "Rail", rails, art::Lit(palette::Stone));
    auto block =
        art::Merged({art::Box(Vector3(2.6f, 1.4f, 0.8f), Vector3(0, 0.7f, 0)),
                     art::Tinted(art::Box(Vector3(2.7f, 0.2f, 0.9f), Vector3(0, 1.45f, 0)), palette::Gold)});
    auto* blade = art::Part(t, "saw", block, art::Lit(palette::Hot));
    blade->SetTag("Obstacle");
    blade->SetLayer(layers::Obstacle);
    blade->AddComponent<engine::RigidBody>()->SetKinematic(true);
    art::BoxCol(*blade, Vector3(2.6f, 1.4f, 0.8f), Vector3(0, 0.7f, 0));
    auto* saw = root->AddComponent<Saw>();
    saw->saw = engine::Ref<engine::SceneObject>(blade);
    saw->speed = 1.4f;
    return root;
}

// A bar turning on a post, tagged "Obstacle"; it sweeps a circle `BarReach` wide.
constexpr float kBarReach = 2.6f;
engine::SceneObject* BarTemplate() {
    auto* root = engine::SceneObject::Create("Bar");
    root->SetTag("Obstacle");
    root->SetLayer(layers::Obstacle);
    art::Part(&root->GetTransform(), "Post", art::Rod(0.25f, 1.2f, Vector3(0, 0.6f, 0)),
              art::Lit(palette::Stone));
    art::Part(&root->GetTransform(), "Arm", art::Box(Vector3(2 * kBarReach, 0.3f, 0.3f), Vector3(0, 0.9f, 0)),
              art::Lit(palette::Spike));
    art::BoxCol(*root, Vector3(2 * kBarReach, 0.5f, 0.4f), Vector3(0, 0.9f, 0));
    root->AddComponent<engine::RigidBody>()->SetKinematic(true);
    auto* o = root->AddComponent<Obstacle>();
    o->rotation = Vector3(0, 1, 0);
    o->speed = 110;
    return root;
}

const Color kSkies[] = {palette::Sky,
                        palette::Rgb(255, 204, 170),
                        palette::Rgb(190, 230, 200),
                        palette::Rgb(200, 190, 240),
                        palette::Rgb(250, 220, 150),
                        palette::Rgb(170, 200, 230),
                        palette::Rgb(240, 180, 200)};

struct Enemy {
    float x, z;
    bool armoured;
};

// Builds one level's parts in order along the road.
class Builder {
public:
    Builder(LevelLayout& out, engine::Transform& runner)
        : out_(out), runner_(runner), rng_(Seed(out.recipe.level)) {}

    void Sections() {
        hazards_ = art::Empty(nullptr, "Hazards");
        out_.hazards = engine::Ref<engine::Transform>(&hazards_->GetTransform());
        for (const LevelPlan::Placed& s : out_.plan.sections) Section(s);
    }

    void Rest() {
        const LevelPlan& p = out_.plan;
        Track::BuildSpinZone(p.spinZ);
        // The crowd after the spin zone, cut while spinning; the edges stay free.
        const int n = out_.recipe.crowd;
        for (int i = 0; i < n; ++i) {
            float z = p.crowdStart +
                      (p.crowdEnd - p.crowdStart) * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
            enemies_.push_back({std::round(rng_.Range(-3.5f, 3.5f) * 2) / 2, z, false});
        }
        std::sort(enemies_.begin(), enemies_.end(), [](const Enemy& a, const Enemy& b) { return a.z < b.z; });
        auto* waker = engine::SceneObject::Create("Waker")->AddComponent<Waker>();
        waker->runner = engine::Ref<engine::Transform>(&runner_);
        auto* freeze = engine::SceneObject::Create("CorpseFreeze")->AddComponent<CorpseFreeze>();
        freeze->runner = engine::Ref<engine::Transform>(&runner_);
        auto sleep = [&](engine::SceneObject* e) {
            e->SetActive(false);
            waker->sleepers.emplace_back(e);
            freeze->enemies.emplace_back(e->GetComponent<::Enemy>());
        };
        for (const Enemy& e : enemies_) {
            Enemies::Kind kind;
            kind.armoured = e.armoured;
            sleep(Enemies::Make(e.x, e.z, kind, &runner_));
        }
        sleep(Enemies::Make(0, p.bossZ, Enemies::Boss(out_.recipe.boss, out_.recipe.mass), &runner_));
        FinishLine::Build(p.bossZ);
    }

private:
    static std::uint64_t Seed(int level) { return static_cast<std::uint64_t>(level) * 104729u + 17; }

    void Section(const LevelPlan::Placed& s) {
        const float z = s.z;
        switch (s.kind) {
        case SectionKind::Funnel: {
            const float row = z + LevelPlan::FunnelRowOffset;
            Track::BuildFunnel(row);
            // The gap's walls from row - 3 to row + 6, half a runner apart: the angled walls lead
            // in from row - 13. Two in single file, so a bare blade breaks here.
            out_.walls.push_back({row - 12, row + 6, {{-Track::FunnelGap, Track::FunnelGap}}});
            enemies_.push_back({0, row - 0.5f, false});
            enemies_.push_back({0, row + 2.5f, false});
            // A runner held against a wall of the gap leans its sword into that wall and shoulders
            // past the two. Against the left wall the sword points ahead: a guard stands on that
            // line in the gap. Against the right one it reaches into the wall: a guard stands
            // where that wall ends.
            enemies_.push_back({-kFunnelGuardIn, row + 5, false});
            enemies_.push_back({kFunnelGuardOut, row + 7.2f, false});
            break;
        }
        case SectionKind::Gate: {
            float g = (rng_.Unit() < 0.5f ? -1 : 1) * std::round(rng_.Range(2.8f, 5.0f) * 2) / 2;
            WallAcross(z + 14, {{g - 1.4f, g + 1.4f}});
            break;
        }
        case SectionKind::Row: {
            // A wall of enemies: one in each side gap, two in file in the middle one.
            const float side = 4.5f;
            WallAcross(z + 16, {{-side - 1.1f, -side + 1.1f}, {-1.1f, 1.1f}, {side - 1.1f, side + 1.1f}});
            enemies_.push_back({-side, z + 16, false});
            enemies_.push_back({side, z + 16, false});
            enemies_.push_back({0, z + 15.5f, false});
            enemies_.push_back({0, z + 18.5f, false});
            break;
        }
        case SectionKind::Line: {
            // Enemies closing the width, short walls between them: every way through is a kill,
            // the middle one two.
            std::vector<LevelLayout::Gap> gaps;
            for (int i = -2; i <= 2; ++i) {
                float x = 2.8f * static_cast<float>(i);
                gaps.push_back({x - 0.95f, x + 0.95f});
                enemies_.push_back({x, z + 12, false});
            }
            enemies_.push_back({0, z + 15, false});
            WallAcross(z + 12, gaps);
            break;
        }
        case SectionKind::Saws:
            Spawn(LevelSpawner::SawPath, 0, z + 8);
            Spawn(LevelSpawner::SawPath, 0, z + 20);
            break;
        case SectionKind::Lanes:
            // Two rows of balls, each leaving one of three lanes free.
            for (float at : {z + 8, z + 22}) {
                int free = rng_.Index(3);
                for (int lane = 0; lane < 3; ++lane)
                    if (lane != free) Spawn(LevelSpawner::OrgosPath, 4.0f * static_cast<float>(lane - 1), at);
            }
            break;
        case SectionKind::Slide:
            Spawn(LevelBuilder::SliderPath, 0, z + 8);
            Spawn(LevelBuilder::SliderPath, 0, z + 22);
            break;
        case SectionKind::Bars: {
            float s = rng_.Unit() < 0.5f ? -1.0f : 1.0f;
            Spawn(LevelBuilder::BarPath, s * 3.6f, z + 9);
            Spawn(LevelBuilder::BarPath, -s * 3.6f, z + 22);
            break;
        }
        case SectionKind::Armour: {
            float g = std::round(rng_.Range(2.5f, 4.5f) * 2) / 2;
            WallAcross(z + 15, {{-g - 1.1f, -g + 1.1f}, {g - 1.1f, g + 1.1f}});
            enemies_.push_back({-g, z + 15, true});
            enemies_.push_back({g, z + 15, true});
            break;
        }
        }
    }

    // A wall from kerb to kerb at z with `gaps`, built as the blocks between them.
    void WallAcross(float z, std::vector<LevelLayout::Gap> gaps) {
        std::sort(gaps.begin(), gaps.end(), [](const auto& a, const auto& b) { return a.from < b.from; });
        auto* wall = art::Empty(nullptr, "Wall", Vector3(0, 0, z));
        float from = -kWallHalf;
        auto block = [&](float a, float b) {
            if (b - a < 0.05f) return;
            Vector3 size(b - a, 1.6f, kWallDepth);
            auto* w = art::Part(&wall->GetTransform(), "Block", art::Box(size, Vector3(0, 0.8f, 0)),
                                art::Lit(palette::Wall), Vector3((a + b) / 2, 0, 0));
            art::BoxCol(*w, size, Vector3(0, 0.8f, 0));
        };
        for (const auto& g : gaps) {
            block(from, g.from);
            from = g.to;
        }
        block(from, kWallHalf);
        out_.walls.push_back({z - kWallDepth / 2, z + kWallDepth / 2, std::move(gaps)});
    }

    void Spawn(const char* path, float x, float z) {
        engine::SceneObject* t = engine::Templates::Load(path);
        if (t)
            engine::Instantiate(t, Vector3(x, 0, z), engine::Quaternion::Identity(),
                                &hazards_->GetTransform());
    }

    LevelLayout& out_;
    engine::Transform& runner_;
    LevelRng rng_;
    engine::SceneObject* hazards_ = nullptr;
    std::vector<Enemy> enemies_;
};

// More floor plates past the spawner's, in the level's colour, so the road reaches the chest.
void ExtendRoad(const LevelSpawner& spawner, float end, const Color& colour) {
    engine::SceneObject* floor = spawner.Floor.Get();
    if (!floor) return;
    auto* road = art::Empty(nullptr, "Road");
    // The spawner's own five plates and the water gap end 509 past its first.
    for (float z = static_cast<float>(spawner.lastFloorZ) + 509; z < end; z += 100) {
        engine::SceneObject* plate = engine::Instantiate(
            floor, Vector3(0, 0, z), engine::Quaternion::Identity(), &road->GetTransform());
        if (!plate || plate->GetTransform().ChildCount() == 0) continue;
        if (auto* r =
                plate->GetTransform().GetChild(0)->GetSceneObject().GetComponent<engine::MeshRenderer>())
            r->GetMaterial()->SetColor(colour);
    }
}
} // namespace

void LevelBuilder::RegisterTemplates() {
    engine::Templates::Register(SliderPath, SliderTemplate);
    engine::Templates::Register(BarPath, BarTemplate);
}

int LevelBuilder::StoredLevel() {
    return ExtensionTypeCast::I(Data::Level);
}

LevelLayout& LevelBuilder::Build(engine::Transform& runner, LevelSpawner& spawner) {
    auto* layout = engine::SceneObject::Create("Level")->AddComponent<LevelLayout>();
    layout->recipe = LevelTable::Main().For(StoredLevel());
    layout->plan = LevelPlan::Of(layout->recipe);
    layout->spawner = engine::Ref<LevelSpawner>(&spawner);
    // One colour per theme: the spawner draws it from a list of one.
    const std::size_t theme = static_cast<std::size_t>(layout->recipe.theme);
    const Color floor = palette::Tiles[theme % palette::Tiles.size()];
    spawner.tileColors = {floor};
    ExtendRoad(spawner, layout->plan.end, floor);
    Builder b(*layout, runner);
    b.Sections();
    b.Rest();
    return *layout;
}

Color LevelBuilder::Sky(int theme) {
    return kSkies[static_cast<std::size_t>(theme) % std::size(kSkies)];
}

} // namespace content
