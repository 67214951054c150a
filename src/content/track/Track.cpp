#include "content/track/Track.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "content/level/Layers.h"
#include "content/level/Layout.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/forging/Obstacle.h"
#include "game/forging/Saw.h"
#include "game/forging/Water.h"
#include "game/level/LevelSpawner.h"
#include "game/player/Iron.h"

#include <cmath>

namespace content {

using engine::Color;
using engine::Vector3;

namespace {

engine::SceneObject* FloorTemplate() {
    auto* root = engine::SceneObject::Create("Floor");
    // Child 0 is what the spawner tints: a white plate takes the run's colour.
    art::Part(&root->GetTransform(), "Plate", art::Box(Vector3(14, 0.5f, 100), Vector3(0, -0.25f, 50)),
              art::Lit(Color::White()));
    // Kerbs and cross stripes that show the speed.
    auto kerbs = art::Merged({art::Box(Vector3(0.5f, 0.35f, 100), Vector3(-7.2f, -0.07f, 50)),
                              art::Box(Vector3(0.5f, 0.35f, 100), Vector3(7.2f, -0.07f, 50))});
    art::Part(&root->GetTransform(), "Kerbs", kerbs, art::Lit(palette::Wall));
    auto stripes = art::Box(Vector3(13, 0.02f, 0.35f), Vector3(0, 0.005f, 5));
    for (int i = 1; i < 10; ++i)
        stripes =
            art::Merged({stripes, art::Box(Vector3(13, 0.02f, 0.35f), Vector3(0, 0.005f, 5 + 10.0f * i))});
    auto* s = art::Part(&root->GetTransform(), "Stripes", stripes, art::Lit(Color(1, 1, 1, 1) * 0.92f));
    s->GetComponent<engine::MeshRenderer>()->castShadows = false;
    art::BoxCol(*root, Vector3(14, 1, 100), Vector3(0, -0.5f, 50));
    return root;
}

engine::SceneObject* IronTemplate() {
    auto* root = engine::SceneObject::Create("Iron");
    root->SetTag("iron");
    root->SetLayer(layers::Iron);
    auto ingot = art::Merged(
        {art::Box(Vector3(0.7f, 0.2f, 0.42f), Vector3(0, 0.1f, 0)),
         art::Tinted(art::Box(Vector3(0.58f, 0.09f, 0.31f), Vector3(0, 0.245f, 0)), Color(1, 1, 1, 1))});
    // On a child of its own, so the pick-up can bob without moving its trigger.
    art::Part(&root->GetTransform(), "Ingot", ingot, art::Lit(palette::Iron));
    // A glow on the road under it, so it reads as something to take from afar.
    auto* glow = art::Part(&root->GetTransform(), "Glow", art::Rod(0.75f, 0.01f),
                           art::Faded(palette::IronGlow), Vector3(0, 0.03f, 0));
    glow->GetComponent<engine::MeshRenderer>()->castShadows = false;
    art::BoxCol(*root, Vector3(0.9f, 1.2f, 0.9f), Vector3(0, 0.6f, 0), true);
    root->AddComponent<engine::RigidBody>()->SetKinematic(true);
    root->AddComponent<Iron>();
    return root;
}

// Arches over the road: above the camera rig's height over the runner (9 units).
constexpr float kArchTop = 10;

engine::SceneObject* SawTemplate() {
    auto* root = engine::SceneObject::Create("Saw");
    engine::Transform* t = &root->GetTransform();
    // The arch stands outside the corridor; the blade runs in a groove across the road. Its bar
    // rides above the camera's height, so it never comes between the camera and the runner.
    auto arch = art::Merged({art::Box(Vector3(0.4f, kArchTop, 0.4f), Vector3(-8.2f, kArchTop / 2, 0)),
                             art::Box(Vector3(0.4f, kArchTop, 0.4f), Vector3(8.2f, kArchTop / 2, 0)),
                             art::Box(Vector3(16.8f, 0.2f, 0.25f), Vector3(0, kArchTop - 0.1f, 0))});
    art::Part(t, "Arch", arch, art::Lit(palette::Stone));
    auto* groove = art::Part(t, "Groove", art::Box(Vector3(10, 0.02f, 0.3f), Vector3(0, 0.01f, 0)),
                             art::Lit(Color(0.25f, 0.25f, 0.28f, 1)));
    groove->GetComponent<engine::MeshRenderer>()->castShadows = false;
    auto* blade =
        art::Part(t, "saw", art::Gear(0.85f, 14, 0.1f), art::Lit(palette::Steel), Vector3(0, 0.8f, 0));
    blade->SetTag("Obstacle");
    blade->SetLayer(layers::Obstacle);
    blade->AddComponent<engine::RigidBody>()->SetKinematic(true);
    blade->AddComponent<engine::SphereCollider>()->SetRadius(0.8f);
    auto* saw = root->AddComponent<Saw>();
    saw->saw = engine::Ref<engine::SceneObject>(blade);
    saw->rotationSpeed = Vector3(0, 0, -9);
    return root;
}

engine::SceneObject* OrgosTemplate() {
    auto* root = engine::SceneObject::Create("Orgos");
    root->SetTag("Obstacle");
    root->SetLayer(layers::Obstacle);
    art::Part(&root->GetTransform(), "Post", art::Rod(0.06f, 0.5f, Vector3(0, 0.25f, 0)),
              art::Lit(palette::Stone));
    art::Part(&root->GetTransform(), "Ball", art::SpikedBall(0.32f, 0.35f), art::Lit(palette::Spike),
              Vector3(0, 0.85f, 0));
    auto* col = root->AddComponent<engine::SphereCollider>();
    col->SetRadius(0.5f);
    col->SetCenter(Vector3(0, 0.85f, 0));
    root->AddComponent<engine::RigidBody>()->SetKinematic(true);
    root->AddComponent<Obstacle>();
    return root;
}

// Soft ripples that tile: the water scrolls its texture.
std::shared_ptr<engine::Texture> WaterTexture() {
    static std::shared_ptr<engine::Texture> tex;
    if (tex) return tex;
    constexpr int n = 64;
    tex = engine::Texture::Create(n, n, "Water");
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float u = 6.2831853f * x / n, v = 6.2831853f * y / n;
            float w = 0.5f + 0.25f * std::sin(u * 2 + std::sin(v) * 1.5f) +
                      0.25f * std::sin(v * 3 + std::cos(u * 2));
            Color c = Color::Lerp(palette::Water, Color(0.75f, 0.92f, 1, 1), w * w);
            tex->SetPixel(x, y, c);
        }
    tex->Apply();
    return tex;
}

void BuildBridge() {
    using layout::GapEnd;
    using layout::GapStart;
    auto* water = art::Part(nullptr, "Water", art::Box(Vector3(60, 0.1f, 40), Vector3::Zero()),
                            art::Unlit(Color::White()), Vector3(0, -1.4f, (GapStart + GapEnd) / 2));
    auto* r = water->GetComponent<engine::MeshRenderer>();
    auto mat = engine::Material::Create("Unlit/Texture");
    mat->SetMainTexture(WaterTexture());
    mat->SetMainTextureScale(engine::Vector2(6, 4));
    r->SetSharedMaterial(mat);
    r->castShadows = false;
    water->AddComponent<Water>();

    // Banks down to the water, and the planks across the gap.
    auto* bridge = art::Empty(nullptr, "Bridge", Vector3(0, 0, GapStart - 0.5f));
    // The end planks lie on the floor plates: a hair above them, so the two tops never fight.
    auto planks = art::Box(Vector3(14.4f, 0.18f, 0.8f), Vector3(0, -0.07f, 0.5f));
    for (int i = 1; i < 10; ++i)
        planks =
            art::Merged({planks, art::Box(Vector3(14.4f, 0.18f, 0.8f), Vector3(0, -0.07f, 0.5f + i * 1.0f))});
    art::Part(&bridge->GetTransform(), "Planks", planks, art::Lit(palette::Wood));
    auto rails = art::Merged({art::Box(Vector3(0.25f, 0.25f, 10.5f), Vector3(-7.3f, 0.6f, 5)),
                              art::Box(Vector3(0.25f, 0.25f, 10.5f), Vector3(7.3f, 0.6f, 5)),
                              art::Box(Vector3(0.2f, 0.8f, 0.2f), Vector3(-7.3f, 0.3f, 0.2f)),
                              art::Box(Vector3(0.2f, 0.8f, 0.2f), Vector3(7.3f, 0.3f, 0.2f)),
                              art::Box(Vector3(0.2f, 0.8f, 0.2f), Vector3(-7.3f, 0.3f, 9.8f)),
                              art::Box(Vector3(0.2f, 0.8f, 0.2f), Vector3(7.3f, 0.3f, 9.8f))});
    art::Part(&bridge->GetTransform(), "Rails", rails, art::Lit(palette::WoodDark));
    art::BoxCol(*bridge, Vector3(14, 0.4f, 10), Vector3(0, -0.2f, 5));
}

} // namespace

// Angled walls that lead a runner into a gap one runner wide, and thin walls along the gap:
// no face of them looks straight down the road, so a runner is always led on, never stopped.
void Track::BuildFunnel(float rowZ) {
    const float z = rowZ;
    constexpr float gap = FunnelGap;
    auto* funnel = art::Empty(nullptr, "Funnel", Vector3(0, 0, z));
    engine::Transform* f = &funnel->GetTransform();
    for (int side : {-1, 1}) {
        float s = static_cast<float>(side);
        // The outer end starts far enough out that a runner at the corridor's edge clears its
        // corner (walls hold, so a corner in reach would stop it for good).
        Vector3 a(s * 7.8f, 0, -13), b(s * (gap + 0.5f), 0, -3);
        Vector3 mid = (a + b) * 0.5f;
        float len = Vector3::Distance(a, b) + 0.6f;
        float yaw = std::atan2(b.x - a.x, b.z - a.z) * 57.29578f;
        auto* w = art::Part(f, side < 0 ? "AngledL" : "AngledR",
                            art::Box(Vector3(1, 1.6f, len), Vector3(0, 0.8f, 0)), art::Lit(palette::Wall),
                            Vector3(mid.x, 0, mid.z), Vector3(0, yaw, 0));
        art::BoxCol(*w, Vector3(1, 1.6f, len), Vector3(0, 0.8f, 0));
        auto* g = art::Part(f, side < 0 ? "GapL" : "GapR", art::Box(Vector3(1, 1.6f, 9), Vector3(0, 0.8f, 0)),
                            art::Lit(palette::Wall), Vector3(s * (gap + 0.5f), 0, 1.5f));
        art::BoxCol(*g, Vector3(1, 1.6f, 9), Vector3(0, 0.8f, 0));
    }
}

void Track::BuildSpinZone(float z) {
    auto* spin = art::Empty(nullptr, "Spin", Vector3(0, 0, z));
    spin->SetLayer(layers::Zone);
    art::BoxCol(*spin, Vector3(16, 3, 2), Vector3(0, 1.5f, 0), true);
    // A banner over the road and a glowing band on it.
    auto* band = art::Part(&spin->GetTransform(), "Band",
                           art::Box(Vector3(14, 0.02f, 2), Vector3(0, 0.01f, 0)), art::Unlit(palette::Zone));
    band->GetComponent<engine::MeshRenderer>()->castShadows = false;
    auto arch = art::Merged({art::Box(Vector3(0.4f, kArchTop, 0.4f), Vector3(-7.6f, kArchTop / 2, 0)),
                             art::Box(Vector3(0.4f, kArchTop, 0.4f), Vector3(7.6f, kArchTop / 2, 0)),
                             art::Box(Vector3(15.6f, 0.8f, 0.3f), Vector3(0, kArchTop, 0))});
    art::Part(&spin->GetTransform(), "Arch", arch, art::Lit(palette::Gold));
}

void Track::RegisterTemplates() {
    engine::Templates::Register(LevelSpawner::FloorPath, FloorTemplate);
    engine::Templates::Register(LevelSpawner::IronPath, IronTemplate);
    engine::Templates::Register(LevelSpawner::SawPath, SawTemplate);
    engine::Templates::Register(LevelSpawner::OrgosPath, OrgosTemplate);
}

LevelSpawner& Track::Build() {
    auto* ls = art::Empty(nullptr, "LevelSpawner")->AddComponent<LevelSpawner>();
    ls->levels.resize(3);
    ls->Floor = engine::Ref<engine::SceneObject>(engine::Templates::Load(LevelSpawner::FloorPath));
    ls->Iron = engine::Ref<engine::SceneObject>(engine::Templates::Load(LevelSpawner::IronPath));
    ls->Saw = engine::Ref<engine::SceneObject>(engine::Templates::Load(LevelSpawner::SawPath));
    ls->Orgos = engine::Ref<engine::SceneObject>(engine::Templates::Load(LevelSpawner::OrgosPath));
    ls->tileColors = palette::Tiles;
    BuildBridge();
    return *ls;
}

} // namespace content
