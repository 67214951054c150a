/*
 * Fades a group of elements together and restyles whole scenes. Alpha records elements and their
 * opacities in parallel lists, and Update rescales those elements on each call. Calling Alpha in
 * the middle of a fade would therefore record the faded opacities as the new full values. Color
 * and Font ignore the recorded lists and search the scenes instead.
 */
#include "game/ui/UIChange.h"

#include "engine/text/Text3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "toolkit/A.Assets.h"
#include "toolkit/A.h"
#include "toolkit/Col.h"
#include "toolkit/ExtensionEntity.h"
#include "toolkit/M.h"

namespace {

// These overloads let the templates below treat both families alike, although one uses accessors
// and the other a plain field.
engine::Color ColorOf(const engine::Text3D& t) {
    return t.GetColor();
}
engine::Color ColorOf(const engine::Graphic& g) {
    return g.color;
}
void SetColorOf(engine::Text3D& t, const engine::Color& c) {
    t.SetColor(c);
}
void SetColorOf(engine::Graphic& g, const engine::Color& c) {
    g.color = c;
}

template <class T>
void Record(engine::SceneObject& go, std::vector<engine::Ref<T>>& list, std::vector<float>& alphas) {
    list.clear();
    alphas.clear();
    for (T* e : ExtensionEntity::Gca<T>(&go)) {
        list.emplace_back(e);
        alphas.push_back(ColorOf(*e).a);
    }
}

template <class T>
void Fade(std::vector<engine::Ref<T>>& list, const std::vector<float>& alphas, float alpha) {
    // The lists are public and could differ in length, so only complete pairs are used.
    const std::size_t n = std::min(list.size(), alphas.size());
    // Scaling starts from the recorded opacity, not the current one, so frames do not compound:
    // 0.8 at alpha 0.5 stays 0.4.
    for (std::size_t i = 0; i < n; ++i)
        if (T* e = list[i].Get()) SetColorOf(*e, Col::A(ColorOf(*e), alphas[i] * alpha));
}

template <class T> void Replace(const engine::Color& from, const engine::Color& to) {
    for (T* e : A::FOsOT<T>()) SetColorOf(*e, ColorOf(*e) == from ? to : ColorOf(*e));
}

} // namespace

void UIChange::Alpha() {
    Record(go(), tmpLis, tmpALis);
    tmLis.clear();
    tmALis.clear();
    Record(go(), txtLis, txtALis);
    Record(go(), imgLis, imgALis);
}

void UIChange::Color() {
    Replace<engine::Text3D>(color, color2);
    Replace<engine::Text>(color, color2);
    Replace<engine::Image>(color, color2);
    A::SaveOpenScenes();
}

void UIChange::Font() {
    for (engine::Text3D* t : A::FOsOT<engine::Text3D>()) t->SetFont(tmpFont);
    for (engine::Text* t : A::FOsOT<engine::Text>()) t->font = font;
    A::SaveOpenScenes();
}

void UIChange::Update() {
    alpha = M::Clamp01(alpha);
    Fade(tmpLis, tmpALis, alpha);
    Fade(tmLis, tmALis, alpha);
    Fade(txtLis, txtALis, alpha);
    Fade(imgLis, imgALis, alpha);
}
