#include "content/screens/Markers.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "game/player/Player.h"
#include "game/ui/HWP.h"
#include "game/ui/HWPManager.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

// A white picture of n x n pixels whose shape is given by a signed distance (inside < 0), with
// a dark rim that the marker's tint leaves dark, so it reads on any background.
template <class F> std::shared_ptr<engine::Texture> Picture(int n, const char* name, F distance) {
    constexpr float kRim = 3.5f;
    auto tex = engine::Texture::Create(n, n, name);
    tex->SetWrap(engine::WrapMode::Clamp);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float d = distance(float(x) + 0.5f, float(y) + 0.5f);
            const float a = std::clamp(0.5f - d, 0.0f, 1.0f);
            const float white = std::clamp(0.5f - (d + kRim), 0.0f, 1.0f);
            const float c = 0.12f + 0.88f * white;
            tex->SetPixel(x, y, engine::Color(c, c, c, a));
        }
    tex->Apply();
    return tex;
}

std::shared_ptr<engine::Texture> DiscPicture() {
    static auto tex =
        Picture(48, "MarkerIcon", [](float x, float y) { return std::hypot(x - 24, y - 24) - 22; });
    return tex;
}

// A triangle with its tip at the bottom of the picture (row 0 is the bottom).
std::shared_ptr<engine::Texture> ArrowPicture() {
    static auto tex = Picture(48, "MarkerArrow", [](float x, float y) {
        // Inside the corners (4, 44), (44, 44) and (24, 4): negative on the inner side of each edge.
        const float len = std::hypot(20.0f, 40.0f);
        const float top = y - 44;
        const float left = (-20 * (y - 4) - 40 * (x - 24)) / len;
        const float right = (-20 * (y - 44) + 40 * (x - 44)) / len;
        return std::max({top, left, right});
    });
    return tex;
}

} // namespace

HWPManager* Markers::Build(Player& player) {
    auto* manager = engine::SceneObject::Create("HWPManager")->AddComponent<HWPManager>();
    manager->LocalPlayer = engine::Ref<engine::Transform>(&player.GetTransform());
    manager->TextStyle.textColor = engine::Color::White();
    manager->TextStyle.richText = true;
    manager->OffScreenIconSize = 48;

    // No marker of the player's own: it would point at the runner from the screen's edge while
    // the camera follows the thrown sword, a tool for us rather than a help to the player.
    return manager;
}

HWP* Markers::Mark(engine::SceneObject& character) {
    auto* hwp = character.AddComponent<HWP>();
    hwp->info->m_Icon = DiscPicture();
    hwp->info->arrow.ArrowIcon = ArrowPicture();
    hwp->info->Offset = engine::Vector3(0, 2.4f, 0); // over the head
    return hwp;
}

} // namespace content
