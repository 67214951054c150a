#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/gui/GuiStyle.h"
#include "engine/gui/Rect.h"
#include "engine/math/Vector2.h"
#include "game/core/MB.h"
#include "game/ui/HWPInfo.h"

#include <memory>
#include <string>
#include <vector>

// The scene's screen markers: keeps them and draws them in the GUI pass, an icon with name and
// distance over each tracked object in view and an edge arrow with icon and label towards each
// one out of view. The game-wide follow type decides which character markers appear.
class HWPManager : public MB {
public:
    std::vector<std::shared_ptr<HWPInfo>> Huds;
    engine::Ref<engine::Transform> LocalPlayer; // distances are measured from it
    float offScreenArrowDis = 0;                // arrow pulled back from the edge, pixels
    float offScreenNameDis = 100;               // name-only label pulled back, pixels
    float clampBorder = 12;                     // edge margin of an arrowless icon
    bool useGizmos = true;                      // editor drawing only
    float IconSize = 50;                        // size factor of HWPType::None
    float OffScreenIconSize = 25;
    engine::Vector2 m_ReferenceResolution{800, 600};
    float m_MatchWidthOrHeight = 0; // 0 width, 1 height
    bool AutoScale = true;          // reference = screen every frame
    engine::GuiStyle TextStyle;

    // The stored manager while it lives, else the first one in the scene.
    static HWPManager* instance();

    void CreateHud(std::shared_ptr<HWPInfo> info);
    void RemoveHud(int i);
    void RemoveHud(const std::shared_ptr<HWPInfo>& hud);
    void HideStateHud(const std::shared_ptr<HWPInfo>& hud, bool hide);
    void HideStateHud(int i, bool hide);
    // From LocalPlayer to entry i's target + Offset; an entry whose target is gone is removed (0).
    float GetHudDistance(int i);
    // One step of the alpha pulse of hud.color.
    void Palpating(HWPInfo& hud);

    // The label texts, "<color=whitte>[12m]</color>" after the name (no name: the bracket only).
    static std::string OnScreenLabel(const HWPInfo& hud, float distance);
    static std::string OffScreenLabel(const HWPInfo& hud, float distance);
    // The same into out, reusing its storage.
    static void OnScreenLabel(std::string& out, const HWPInfo& hud, float distance);
    static void OffScreenLabel(std::string& out, const HWPInfo& hud, float distance);
    // On-screen icon size factor by the size rule.
    float SizeFactor(const HWPInfo& hud, float distance) const;
    // Where the off-screen part of a marker goes: the screen angle from the centre towards the
    // target (0 right, 90 down), the edge point, the arrow's centre and the icon's rectangle
    // (before ScalerRect).
    struct EdgePlacement {
        float theta = 0;
        engine::Vector2 pivot, arrow;
        engine::Rect icon;
    };
    EdgePlacement PlaceOffScreen(const HWPInfo& hud) const;
    // The on-screen icon's centre in GUI pixels (clamped to the border when it has no arrow).
    engine::Vector2 PlaceOnScreen(const HWPInfo& hud) const;

    // Whether a marker's parts draw under the current state, follow type and kills.
    static bool DrawsOnScreen(const HWPInfo& hud, bool onScreen);
    static bool DrawsOffScreen(const HWPInfo& hud);

    void Update() override;
    void OnGui() override;
    void OnDestroy() override;

private:
    void OnScreen(HWPInfo& hud);
    void OffScreen(HWPInfo& hud);

    static inline engine::Ref<HWPManager> instance_;
    std::string label_; // the label being drawn, kept between passes
};
