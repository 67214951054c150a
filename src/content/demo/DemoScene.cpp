/*
 * Builds a small stage in code for trying the player control schemes. A level picture is painted
 * into a texture, read back through the game's own sheet functions and turned into blocks; the
 * road likewise comes from the game's road generator. BuildGround must come first in BuildDemo,
 * since the centre it reports places the road, the player and the camera. The screen comes last:
 * its button carries the DemoScheme, which is then given the player and the start point.
 */
#include "content/demo/DemoScene.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "content/demo/DemoFollow.h"
#include "content/demo/DemoScheme.h"
#include "content/level/Look.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controllers/PlayerBlocksBusterController.h"
#include "game/controllers/PlayerCollectCubesController.h"
#include "game/controllers/PlayerHoleIoController.h"
#include "game/core/GameController.h"
#include "game/level/road/A.Road.h"
#include "game/level/sheet/A.LevelSheet.h"
#include "toolkit/Msh.h"

#include <string>
#include <vector>

namespace content::demo {

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

constexpr float kCell = 2.0f; // world units per level-picture cell
const Color kBorder(1, 0, 0, 1);
const Color kEmpty(0, 0, 0, 1);

// A sheet of two levels drawn in code: a small one, then the island the demo stands on.
std::shared_ptr<engine::Texture> LevelSheet() {
    const std::vector<std::string> small = {"GG", "G."};
    const std::vector<std::string> island = {
        "..GGGGGG..", ".GGGGGGGG.", "GGG.GG.GGG", "GGGGGGGGGG", "GGGGGGGGGG",
        "GGG.GG.GGG", "GGGGGGGGGG", ".GGGGGGGG.", "..GG..GG..", "..GGGGGG..",
    };
    // The small frame takes columns 0 to 3 and the island's 12 columns start at 6, which leaves 4,
    // 5 and 18 grey in a sheet 19 wide and 14 high.
    const int w = 2 + 4 + 1 + 12, h = 1 + 12 + 1;
    auto tex = engine::Texture::Create(w, h, "LevelSheet");
    const Color grey(0.5f, 0.5f, 0.5f, 1), ground(0.2f, 0.8f, 0.3f, 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) tex->SetPixel(x, y, grey);
    // Picture rows count from the top; texture rows from the bottom.
    auto put = [&](int x, int y, const Color& c) { tex->SetPixel(x, h - 1 - y, c); };
    auto frame = [&](int x0, int y0, const std::vector<std::string>& rows) {
        // Two more than the picture each way, for the one-cell border; the picture itself then
        // starts at x0 + 1, y0 + 1. Rows must all be as long as the first, since its length is
        // used for each.
        const int fw = static_cast<int>(rows[0].size()) + 2, fh = static_cast<int>(rows.size()) + 2;
        for (int x = 0; x < fw; ++x) put(x0 + x, y0, kBorder), put(x0 + x, y0 + fh - 1, kBorder);
        for (int y = 0; y < fh; ++y) put(x0, y0 + y, kBorder), put(x0 + fw - 1, y0 + y, kBorder);
        for (int y = 0; y < static_cast<int>(rows.size()); ++y)
            for (int x = 0; x < static_cast<int>(rows[0].size()); ++x)
                put(x0 + 1 + x, y0 + 1 + y,
                    rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == 'G' ? ground : kEmpty);
    };
    frame(0, 1, small);
    frame(6, 1, island);
    return tex;
}

// The island: a block per filled cell and a low corner piece wherever a tile asks for one. It lies
// centred on x = 0, where the runner scheme steers (in a band about x = 0); centre is its middle.
void BuildGround(engine::Transform& parent, Vector3& centre) {
    auto sheet = LevelSheet();
    engine::Vector2Int size;
    const auto colors = A::TexGetLevelColors(*sheet, kBorder, 2, size);
    // Without colours no ground is built and centre keeps the value the caller gave it.
    if (!colors) return;
    const std::vector<LevelTile> tiles = A::TexGetTiles(*colors, size, kEmpty, true);
    auto block = art::Box({kCell, 1.0f, kCell}, {0, -0.5f, 0});
    auto corner = art::Box({kCell * 0.4f, 0.5f, kCell * 0.4f}, {0, -0.25f, 0});
    auto grass = art::Lit(palette::Grass), edge = art::Lit(palette::Stone);
    // Corner offsets (LF, RF, RB, LB) in picture directions: F is +y (rows down), so world -z.
    const Vector2 corners[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    // Cell centres are spread evenly about 0: with 10 columns, left is -9 and the last cell lies
    // at -9 + 9 * 2 = 9.
    const float left = -(size.x - 1) * kCell * 0.5f;
    for (const LevelTile& t : tiles) {
        const Vector3 at(left + t.pos.x * kCell, 0, -t.pos.y * kCell);
        // Slot 0 says whether the cell is filled; slots 1 to 4 are its corners, in the order of
        // the array above.
        if (t.actives[0]) {
            auto* b = art::Part(&parent, "Ground", block, grass, at);
            art::BoxCol(*b, {kCell, 1.0f, kCell}, {0, -0.5f, 0});
        }
        for (int k = 0; k < 4; ++k) {
            if (!t.actives[static_cast<size_t>(k + 1)]) continue;
            // A quarter cell out from the middle is 0.5, so a piece 0.8 wide covers 0.1 to 0.9 and
            // stays inside the half cell of 1. Raising it by 0.05 lifts its top off the block's,
            // so the two faces don't flicker in one plane.
            const Vector3 off(corners[k].x * kCell * 0.25f, 0.05f, -corners[k].y * kCell * 0.25f);
            art::Part(&parent, "Corner", corner, t.actives[0] ? grass : edge, at + off);
        }
    }
    // Rows run from 0 towards negative z, so 10 of them end at -18 and the middle is -9.
    centre = Vector3(0, 0, -(size.y - 1) * kCell * 0.5f);
}

// A road of lattice cells, 4 units apart and climbing 2 per level, as one box-section mesh.
void BuildRoad(engine::Transform& parent, const Vector3& from) {
    const RoadDatas road = A::RoadCreateDatas(40, 3, 2);
    std::vector<Vector3> points;
    points.reserve(road.size());
    for (const RoadData& d : road)
        points.push_back(from + Vector3(d.pos.x * 4.0f, d.pos.y * 2.0f, d.pos.z * 4.0f));
    auto mesh = engine::Mesh::Create("Road");
    Msh::Road(*mesh, false, points, Vector2(3.0f, 0.5f));
    art::Part(&parent, "Road", mesh, art::Lit(palette::Wood));
}

void BuildScreen(DemoScheme*& scheme) {
    engine::RectTransform* canvas = engine::RectTransform::Create("DemoCanvas");
    canvas->GetSceneObject().AddComponent<engine::Canvas>();
    engine::RectTransform* button = engine::RectTransform::Create("NextScheme", canvas);
    // Anchored to the whole top edge, so the width follows the canvas: -60 takes 30 off each side,
    // and the bar hangs 40 below the top.
    button->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    button->SetPivot(Vector2(0.5f, 1));
    button->SetSizeDelta(Vector2(-60, 150));
    button->SetAnchoredPosition(Vector2(0, -40));
    button->GetSceneObject().AddComponent<engine::Image>()->color = Color(0, 0, 0, 0.45f);
    engine::RectTransform* label = engine::RectTransform::Create("Label", button);
    label->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    auto* text = label->GetSceneObject().AddComponent<engine::Text>();
    text->fontSize = 44;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = Color(1, 1, 1, 1);
    scheme = button->GetSceneObject().AddComponent<DemoScheme>();
    scheme->label = engine::Ref<engine::Text>(text);
}

} // namespace

void BuildDemo() {
    // The schemes run while the game plays; there is no game flow here.
    GameController::State = GameState::Playing;
    Look::BuildLighting();
    auto* world = art::Empty(nullptr, "World");
    Vector3 centre;
    BuildGround(world->GetTransform(), centre);
    // Blocks of row 0 are centred on z = 0 and end at 1, so an origin at z = 4 sets the road off
    // beyond the island's edge.
    BuildRoad(world->GetTransform(), Vector3(centre.x, 0.2f, 4.0f));

    // The player's capsule is 1.8 high, so its lower half of 0.9 leaves a gap of 0.3 above the
    // blocks' tops at 0, and the body starts clear of them.
    const Vector3 start = centre + Vector3(0, 1.2f, 0);
    auto* player = art::Empty(nullptr, "Player", start);
    art::Part(&player->GetTransform(), "Body", art::Pill(0.45f, 1.8f), art::Lit(palette::Player));
    auto* col = player->AddComponent<engine::CapsuleCollider>();
    col->SetRadius(0.45f);
    col->SetHeight(1.8f);
    player->AddComponent<engine::RigidBody>();
    player->AddComponent<PlayerBlocksBusterController>()->speed = 6;
    player->AddComponent<PlayerCollectCubesController>();
    player->AddComponent<PlayerHoleIoController>();

    auto* camObj = art::Empty(nullptr, "Main Camera", start + Vector3(0, 9, -10));
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClear::SolidColor;
    cam->backgroundColor = palette::Sky;
    cam->fieldOfView = 62;
    cam->farClipPlane = 400;
    camObj->AddComponent<DemoFollow>()->target = engine::Ref<engine::Transform>(&player->GetTransform());

    DemoScheme* scheme = nullptr;
    BuildScreen(scheme);
    scheme->player = engine::Ref<engine::SceneObject>(player);
    scheme->start = start;
}

} // namespace content::demo
