/*
 * Makes the town along the road out of boxes. RegisterTemplates files one builder per kind under
 * "Shop/", and Building merges that kind's walls, roof, windows and door into a single mesh with
 * one box collider. Build lays the grass and pavements and sets out the rows of
 * ForwardHouseSpawner, each with a Decor on the same object that switches the colliders off later.
 */
#include "content/track/Scenery.h"

#include "content/art/Art.h"
#include "content/art/Palette.h"
#include "content/level/Layout.h"
#include "content/track/Decor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/scenery/ForwardHouseSpawner.h"

#include <string>

#include <cmath>

namespace content {

namespace {
using engine::Color;
using engine::Vector3;

struct Kind {
    const char* name;
    Vector3 size; // width (x), height, depth (z)
    Color wall, roof;
    int floors;
};

constexpr Kind kKinds[] = {
    {"House", {8, 6, 9}, palette::Rgb(255, 224, 178), palette::Rgb(229, 115, 115), 2},
    {"Shop", {10, 5, 12}, palette::Rgb(179, 229, 252), palette::Rgb(255, 183, 77), 1},
    {"Flat", {11, 12, 10}, palette::Rgb(255, 245, 238), palette::Rgb(144, 164, 174), 4},
    {"Tower", {8, 20, 8}, palette::Rgb(197, 202, 233), palette::Rgb(121, 134, 203), 7},
    {"Cafe", {9, 7, 8}, palette::Rgb(200, 230, 201), palette::Rgb(255, 138, 101), 2},
};

// A block with a roof slab, rows of windows on its four faces and a door on the road side
// (the side facing -x; the right-hand row turns the buildings round).
engine::SceneObject* Building(const Kind& k) {
    auto* root = engine::SceneObject::Create(k.name);
    const Vector3 s = k.size;
    const Color glass(0.35f, 0.55f, 0.75f, 1), frame(1, 1, 1, 1);
    auto mesh = art::Merged(
        {art::Tinted(art::Box(s, Vector3(0, s.y / 2, 0)), k.wall),
         art::Tinted(art::Box(Vector3(s.x + 0.6f, 0.6f, s.z + 0.6f), Vector3(0, s.y + 0.3f, 0)), k.roof)});
    // Floors share the height evenly: the House is 6 high with 2 floors, so a storey is 3 and the
    // windows are centred at 1.65 and 4.65.
    float storey = s.y / static_cast<float>(k.floors);
    for (int f = 0; f < k.floors; ++f) {
        float y = storey * (static_cast<float>(f) + 0.55f);
        // One window for each full 2.6 units of depth, spread evenly: a depth of 9 gives 3,
        // centred at -3, 0 and 3. A kind less than 2.6 deep would get no windows here and no door.
        int cols = static_cast<int>(s.z / 2.6f);
        for (int c = 0; c < cols; ++c) {
            float z = -s.z / 2 + (static_cast<float>(c) + 0.5f) * s.z / static_cast<float>(cols);
            for (float side : {-1.0f, 1.0f}) {
                // The door takes the middle column of the ground floor on one face only, and the
                // continue skips the window that would overlap it. Its centre at 1.1 is half its
                // height, so it stands on the ground.
                if (f == 0 && c == cols / 2 && side > 0) {
                    mesh = art::Merged({mesh, art::Tinted(art::Box(Vector3(0.1f, 2.2f, 1.4f),
                                                                   Vector3(side * s.x / 2, 1.1f, z)),
                                                          k.roof)});
                    continue;
                }
                // Panes are 0.1 thick and centred on the wall's plane, so they stand out by 0.05
                // and don't flicker against the wall.
                mesh = art::Merged({mesh, art::Tinted(art::Box(Vector3(0.1f, storey * 0.5f, 1.3f),
                                                               Vector3(side * s.x / 2, y, z)),
                                                      glass)});
            }
        }
        // The two faces across z follow the same rule by width, with no door: 8 gives 3 windows,
        // 11 gives 4.
        int fronts = static_cast<int>(s.x / 2.6f);
        for (int c = 0; c < fronts; ++c) {
            float x = -s.x / 2 + (static_cast<float>(c) + 0.5f) * s.x / static_cast<float>(fronts);
            for (float side : {-1.0f, 1.0f})
                mesh = art::Merged({mesh, art::Tinted(art::Box(Vector3(1.3f, storey * 0.5f, 0.1f),
                                                               Vector3(x, y, side * s.z / 2)),
                                                      glass)});
        }
    }
    (void)frame;
    // The colours are in the vertices, so one white material serves the whole building and leaves
    // the tints as they are.
    art::Show(*root, mesh, art::Lit(Color::White()));
    // Covers the walls from the ground up and leaves out the roof slab, which reaches 0.3 further
    // on each side.
    art::BoxCol(*root, s, Vector3(0, s.y / 2, 0));
    return root;
}
} // namespace

void Scenery::RegisterTemplates() {
    for (const Kind& k : kKinds) {
        // The builder runs after this loop has ended, so it holds a pointer into the static table,
        // which stays valid.
        const Kind* kind = &k;
        engine::Templates::Register(std::string("Shop/") + k.name, [kind] { return Building(*kind); });
    }
}

void Scenery::Build(float end) {
    // For end = 520 the pavements are 580 long around z = 230, so they run from -60 to 520; the
    // grass goes 100 further at both ends.
    const float len = end + 60, mid = (end - 60) / 2;
    auto* grass = art::Part(nullptr, "Grass", art::Box(Vector3(260, 0.2f, len + 200), Vector3(0, -0.8f, mid)),
                            art::Lit(palette::Grass));
    grass->GetComponent<engine::MeshRenderer>()->castShadows = false;
    // Pavements between the road and the houses.
    auto walks = art::Merged({art::Box(Vector3(5, 0.3f, len), Vector3(-10, -0.45f, mid)),
                              art::Box(Vector3(5, 0.3f, len), Vector3(10, -0.45f, mid))});
    art::Part(nullptr, "Pavements", walks, art::Lit(palette::Rgb(215, 210, 200)));

    // Each spawner lines 100 units.
    const int rows = static_cast<int>(std::ceil((end + 40) / 100));
    for (int i = 0; i < rows; ++i) {
        auto* row = art::Empty(nullptr, "Houses " + std::to_string(i));
        auto* hs = row->AddComponent<ForwardHouseSpawner>();
        row->AddComponent<Decor>();
        hs->roadWidth = 25;
        hs->startZ = -40.0f + 100.0f * i;
    }
}

} // namespace content
