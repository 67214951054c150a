/*
 * Draws the markers in Huds during the GUI pass and lets callers add, remove or hide them. OnGui
 * walks the list, erases entries that have lost their target, applies the hide flag and the
 * distance limits, then hands the marker to OnScreen and OffScreen. Both run for a marker that
 * gets that far, and each decides for itself whether to draw, from the follow type, the game state
 * and the view. OnScreen leaves its tint set and OffScreen puts white back, so their order
 * matters.
 */
#include "game/ui/HWPManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/math/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/player/Character.h"
#include "game/ui/HWPUtility.h"
#include "toolkit/M.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegToRad = 3.14159265f / 180.0f;

bool RowLive(const HWPInfo& hud) {
    const Character* c = hud.character.Get();
    return c && c->data && c->data->isLive;
}

void AppendDistance(std::string& out, float distance) {
    out += "<color=whitte>[";
    out += engine::NumberText::Grouped(distance, 0);
    out += "m]</color>";
}

engine::Rect Centred(const engine::Vector2& c, float w, float h) {
    return {c.x - w / 2, c.y - h / 2, w, h};
}

} // namespace

HWPManager* HWPManager::instance() {
    if (!instance_) instance_ = engine::SceneManager::FindFirstOfType<HWPManager>();
    return instance_.Get();
}

void HWPManager::OnDestroy() {
    // Destroying a second manager must not clear the reference to the stored one.
    if (instance_.Get() == this) instance_ = nullptr;
}

void HWPManager::Update() {
    // With the reference equal to the screen, RetineAspect comes out as 1 at any match setting, so
    // ScalerRect leaves rectangles as they are.
    if (AutoScale)
        m_ReferenceResolution =
            engine::Vector2(float(engine::Screen::Width()), float(engine::Screen::Height()));
}

void HWPManager::CreateHud(std::shared_ptr<HWPInfo> info) {
    Huds.push_back(std::move(info));
}

void HWPManager::RemoveHud(int i) {
    if (i >= 0 && static_cast<std::size_t>(i) < Huds.size()) Huds.erase(Huds.begin() + i);
}

// Matches by pointer, not by settings, and erases the first match only, so a marker added twice
// keeps its other entry.
void HWPManager::RemoveHud(const std::shared_ptr<HWPInfo>& hud) {
    auto it = std::find(Huds.begin(), Huds.end(), hud);
    if (it == Huds.end()) {
        engine::Log::Info("Huds list don't contain this hud!");
        return;
    }
    Huds.erase(it);
}

void HWPManager::HideStateHud(const std::shared_ptr<HWPInfo>& hud, bool hide) {
    if (hud && std::find(Huds.begin(), Huds.end(), hud) != Huds.end()) hud->Hide = hide;
}

void HWPManager::HideStateHud(int i, bool hide) {
    if (i >= 0 && static_cast<std::size_t>(i) < Huds.size() && Huds[i]) Huds[i]->Hide = hide;
}

// Can shrink Huds: erasing an entry moves the later ones down by one, so indices held by a caller
// go stale.
float HWPManager::GetHudDistance(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Huds.size()) return 0;
    HWPInfo* hud = Huds[i].get();
    if (!hud || !hud->m_Target) {
        RemoveHud(i);
        return 0;
    }
    if (!LocalPlayer) return 0;
    return engine::Vector3::Distance(LocalPlayer->Position(), hud->m_Target->Position() + hud->Offset);
}

// A triangle wave: alpha moves by 0.5 * DT() and turns round once it has reached 0 or 1. The
// bounds are tested before the step, so alpha can pass them slightly until the next call.
void HWPManager::Palpating(HWPInfo& hud) {
    float a = hud.color.a;
    if (a <= 0)
        hud.tip = false;
    else if (a >= 1)
        hud.tip = true;
    a += (hud.tip ? -0.5f : 0.5f) * DT();
    hud.color.a = a;
}

// The result is empty only without both name and distance, which OnScreen takes as no label to
// draw.
void HWPManager::OnScreenLabel(std::string& out, const HWPInfo& hud, float distance) {
    out = hud.text;
    if (!hud.ShowDistance) return;
    if (!out.empty()) out += "\n";
    AppendDistance(out, distance);
}

void HWPManager::OffScreenLabel(std::string& out, const HWPInfo& hud, float distance) {
    out = hud.text;
    if (!hud.ShowDistance) return;
    if (!out.empty()) out += "\n "; // this variant has a blank after the break
    AppendDistance(out, distance);
}

std::string HWPManager::OnScreenLabel(const HWPInfo& hud, float distance) {
    std::string out;
    OnScreenLabel(out, hud, distance);
    return out;
}

std::string HWPManager::OffScreenLabel(const HWPInfo& hud, float distance) {
    std::string out;
    OffScreenLabel(out, hud, distance);
    return out;
}

// Beyond m_MaxSize the distance counts as 50. With the default 50, a distance of 25 gives 75 / 25
// * 0.9 + 0.1 = 2.8 for Decreasing and 1.0 for Increasing; a distance of 80 gives 3.7 and 0.1.
// OnScreen multiplies the texture's size by this and caps the result.
float HWPManager::SizeFactor(const HWPInfo& hud, float distance) const {
    const float d = distance > hud.m_MaxSize ? 50.0f : distance;
    switch (hud.m_TypeHud) {
    case HWPType::Decreasing:
        return (d + 50) / 25 * 0.9f + 0.1f;
    case HWPType::Increasing:
        return (50 - d) / 25 * 0.9f + 0.1f;
    case HWPType::None:
        break;
    }
    return IconSize;
}

// onScreen and the Playing state count only for a marker without a character; one with a character
// goes by its live flag and the follow type.
bool HWPManager::DrawsOnScreen(const HWPInfo& hud, bool onScreen) {
    if (!hud.character) return onScreen && GameController::State == GameState::Playing;
    const FollowType type = A::FollowType();
    return RowLive(hud) &&
           (type == FollowType::Hud || type == FollowType::HudPointer || type == FollowType::HudPointerOff);
}

// For character markers the kills plus showFollowLive must reach the number of characters: with 10
// characters and showFollowLive 3, pointers start at the 7th kill.
bool HWPManager::DrawsOffScreen(const HWPInfo& hud) {
    if (!hud.character)
        return hud.arrow.ArrowIcon && hud.arrow.ShowArrow && GameController::State == GameState::Playing;
    const FollowType type = A::FollowType();
    // Pointers appear only once few enough characters remain.
    return RowLive(hud) && type != FollowType::Follow && type != FollowType::Hud &&
           GameController::Kills + A::GC().showFollowLive >= static_cast<int>(A::Characters().size());
}

void HWPManager::OnGui() {
    // OnScreen, OffScreen and the placement methods use the camera and LocalPlayer unchecked and
    // rely on this test.
    if (!HWPUtility::mCamera() || !LocalPlayer || A::FollowType() == FollowType::None) return;
    for (std::size_t i = 0; i < Huds.size();) {
        std::shared_ptr<HWPInfo> hud = Huds[i];
        if (!hud || !hud->m_Target) {
            // i stays put, since the erase moves the next entry into this slot.
            Huds.erase(Huds.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
        if (hud->Hide) continue;
        // i has already moved on, so that the continues below cannot stall the loop; the current
        // entry is i - 1. Its target was just checked, so GetHudDistance does not erase it here.
        const int at = static_cast<int>(i - 1);
        if (hud->HideOnCloseDistance > 0 && GetHudDistance(at) < hud->HideOnCloseDistance) continue;
        if (hud->HideOnLargeDistance > 0 && GetHudDistance(at) > hud->HideOnLargeDistance) continue;
        OnScreen(*hud);
        OffScreen(*hud);
    }
}

engine::Vector2 HWPManager::PlaceOnScreen(const HWPInfo& hud) const {
    engine::Camera* cam = HWPUtility::mCamera();
    const engine::Vector3 p = hud.m_Target->Position() + hud.Offset;
    const float sw = float(engine::Screen::Width()), sh = float(engine::Screen::Height());
    const engine::Vector3 vp = cam->WorldToViewportPoint(p);
    // Viewport y grows upwards and GUI y downwards, hence 1 - vp.y.
    float x = vp.x * sw, y = (1 - vp.y) * sh;
    if (!hud.arrow.ShowArrow) {
        x = M::Clamp(x, clampBorder, sw - clampBorder);
        y = M::Clamp(y, clampBorder, sh - clampBorder);
    }
    return {x, y};
}

HWPManager::EdgePlacement HWPManager::PlaceOffScreen(const HWPInfo& hud) const {
    engine::Camera* cam = HWPUtility::mCamera();
    const engine::Vector3 target = hud.m_Target->Position();
    const float W = float(cam->PixelWidth()), H = float(cam->PixelHeight());
    const engine::Transform& ct = cam->GetTransform();
    // The direction projected onto a plane four times the screen's size, in GUI coordinates.
    const engine::Vector3 n = ct.InverseTransformDirection(target - ct.Position()).Normalized();
    // Dividing x by the aspect and then multiplying by W gives both axes the same pixel scale, so
    // the angle stays true. On a 1600 x 900 view a target straight to the right (n.x = 1) lands at
    // sx = 4400, sy = 450: theta is 0 and, with arrow size 30, the edge point is (1585, 450).
    const float sx = (20 * (n.x / 5) / cam->Aspect() + 0.5f) * W;
    const float sy = (1 - (20 * (n.y / 5) + 0.5f)) * H;

    EdgePlacement e;
    e.theta = HWPUtility::GetRotation(float(int(W) / 2), float(int(H) / 2), sx, sy);
    const engine::Vector2 dir(std::cos(e.theta * kDegToRad), std::sin(e.theta * kDegToRad));
    e.pivot = HWPUtility::GetPivot(sx, sy, hud.arrow.size);
    e.arrow = e.pivot - dir * offScreenArrowDis;
    const float sw = float(engine::Screen::Width()), sh = float(engine::Screen::Height());
    const float is = OffScreenIconSize;
    // The edge point becomes the icon's upper-left corner, held 20 pixels inside the screen; x =
    // 1585 on a 1600 wide screen with a 25 pixel icon becomes 1555.
    e.icon = engine::Rect(M::Clamp(e.pivot.x, 20.0f, sw - is - 20), M::Clamp(e.pivot.y, 20.0f, sh - is - 20),
                          is, is);
    return e;
}

void HWPManager::OnScreen(HWPInfo& hud) {
    const engine::Vector3 p = hud.m_Target->Position() + hud.Offset;
    if (!DrawsOnScreen(hud, HWPUtility::isOnScreen(HWPUtility::ScreenPosition(p), p))) return;
    // Drops targets beside or behind the player. Character markers need this, because
    // DrawsOnScreen passes them whatever the view test says.
    if (engine::Vector3::Dot(LocalPlayer->Forward(), p - LocalPlayer->Position()) <= 0) return;

    const engine::Vector2 at = PlaceOnScreen(hud);
    const float d = engine::Vector3::Distance(LocalPlayer->Position(), p);
    const float f = SizeFactor(hud, d);
    // A 64 pixel icon at factor 2.8 would be 179 pixels wide and is cut to m_MaxSize.
    const float iw = hud.m_Icon ? std::min(f * float(hud.m_Icon->Width()), hud.m_MaxSize) : 0.0f;
    const float ih = hud.m_Icon ? std::min(f * float(hud.m_Icon->Height()), hud.m_MaxSize) : 0.0f;
    if (hud.isPalpitin) Palpating(hud);
    engine::Gui::SetColor(hud.color);
    engine::Gui::DrawTexture(Centred(at, iw, ih), hud.m_Icon);

    OnScreenLabel(label_, hud, d);
    if (label_.empty()) return;
    const engine::Vector2 size = TextStyle.CalcSize(label_);
    // The label's middle sits 5 pixels above the icon's top edge, shifted 10 pixels to the right.
    engine::Gui::Label({at.x - size.x / 2 + 10, at.y - size.y / 2 - (ih / 2 + 5), size.x, size.y}, label_,
                       TextStyle);
}

void HWPManager::OffScreen(HWPInfo& hud) {
    // The destructor resets the colour on every return path, including the early ones, so the tint
    // from OnScreen does not leak into the next marker.
    struct WhiteAfter {
        ~WhiteAfter() { engine::Gui::SetColor(engine::Color::White()); }
    } white;
    if (!DrawsOffScreen(hud)) return;
    const engine::Vector3 target = hud.m_Target->Position();
    if (HWPUtility::isOnScreen(HWPUtility::ScreenPosition(target), target)) return;

    engine::Gui::SetColor(hud.color);
    if (hud.isPalpitin) Palpating(hud);
    const EdgePlacement e = PlaceOffScreen(hud);
    const engine::Vector2 dir(std::cos(e.theta * kDegToRad), std::sin(e.theta * kDegToRad));

    // The arrow picture points down unrotated.
    const engine::Matrix4x4 matrix = engine::Gui::GetMatrix();
    // Theta is 0 to the right and 90 down, so a downward picture needs theta - 90. The rotation
    // changes the GUI matrix, which is restored before the upright icon is drawn.
    engine::Gui::RotateAroundPivot(e.theta - 90, e.arrow);
    engine::Gui::DrawTexture(Centred(e.arrow, hud.arrow.size, hud.arrow.size), hud.arrow.ArrowIcon);
    engine::Gui::SetMatrix(matrix);
    engine::Gui::DrawTexture(HWPUtility::ScalerRect(e.icon), hud.m_Icon);

    const FollowType type = A::FollowType();
    if (type == FollowType::HudPointerOff || type == FollowType::FollowPointerOff) return;
    const float sw = float(engine::Screen::Width()), sh = float(engine::Screen::Height());
    const float is = OffScreenIconSize;
    const engine::Vector2 q = e.pivot;
    if (hud.ShowDistance) {
        OffScreenLabel(label_, hud, engine::Vector3::Distance(LocalPlayer->Position(), target));
        const engine::Vector2 s = TextStyle.CalcSize(label_);
        // Keeps the label clear of the edges and the icon: a 60 pixel wide text with a 25 pixel
        // icon on a 1600 wide screen has its centre between 115 and 1505.
        const engine::Vector2 c(M::Clamp(q.x, s.x + is + 30, sw - is - 10 - s.x),
                                M::Clamp(q.y, s.y + is + 35, sh - s.y - is - 20));
        engine::Gui::Label(HWPUtility::ScalerRect(Centred(c, s.x, s.y)), label_, TextStyle);
    } else if (!hud.text.empty()) {
        const engine::Vector2 s = TextStyle.CalcSize(hud.text);
        // A name without distance is pulled back from the edge towards the centre and turned with
        // the arrow.
        const engine::Vector2 c = q - dir * offScreenNameDis;
        engine::Gui::RotateAroundPivot(e.theta - 90, c);
        engine::Gui::Label(HWPUtility::ScalerRect(Centred(c, s.x, s.y)), hud.text, TextStyle);
        engine::Gui::SetMatrix(matrix);
    }
}
