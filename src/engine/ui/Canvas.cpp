/*
 * Keeps a list of the enabled canvases, works out which of them are roots, and fits each root to
 * the screen. Enabling a canvas adds it to the list and lays it out at once; later UpdateLayout
 * calls on a root refresh its scale and Transform, and redo the rectangles only when something
 * they depend on changed. A nested canvas takes its scale from its root and its size from its own
 * rectangle.
 */
#include "engine/ui/Canvas.h"
#include "engine/core/EngineState.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::vector<Canvas*>& Live() {
    struct All {
        std::vector<Canvas*> list;
    };
    return EngineState::Get<All>().list;
}
} // namespace

// The layout record is not copied: the copy starts with width -1, so its first UpdateLayout as a
// root is a full one.
Canvas::Canvas(const Canvas& o)
    : Component(o), scaleMode(o.scaleMode), referenceResolution(o.referenceResolution),
      matchWidthOrHeight(o.matchWidthOrHeight), scaleFactor(o.scaleFactor), sortingOrder(o.sortingOrder) {}

Canvas::~Canvas() {
    std::erase(Live(), this);
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> roots;
    CollectAll(roots);
    return roots;
}

void Canvas::CollectAll(std::vector<Canvas*>& roots) {
    // Insertion sort: stable, in place (no buffer), and the list is short and nearly sorted.
    roots.clear();
    for (Canvas* c : Live())
        if (c->IsRoot()) roots.push_back(c);
    // Only a strictly greater neighbour is passed: orders 2, 0, 0 become 0, 0, 2, with the two
    // equal canvases still in enabling order.
    for (std::size_t i = 1; i < roots.size(); ++i)
        for (std::size_t j = i; j > 0 && roots[j - 1]->sortingOrder > roots[j]->sortingOrder; --j)
            std::swap(roots[j - 1], roots[j]);
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // The walk runs to the top instead of stopping at the first canvas found, so the last live one
    // is the outermost.
    for (SceneObject* o = GetSceneObject().Parent(); o; o = o->Parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->IsLive()) root = c;
    return root;
}

bool Canvas::IsRoot() const {
    return const_cast<Canvas*>(this)->RootCanvas() == this;
}

float Canvas::ScaleFactor() const {
    if (!IsRoot()) return const_cast<Canvas*>(this)->RootCanvas()->ScaleFactor();
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    // With reference 1080 x 1920 on a 2160 x 1920 screen, lw is 1 and lh is 0: match 0 gives
    // factor 2, match 1 gives 1, and match 0.5 gives about 1.41.
    const float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(lw + (lh - lw) * m);
}

Vector2 Canvas::Size() const {
    if (!IsRoot()) return Rect().Size();
    const float s = ScaleFactor();
    return Vector2(static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s);
}

RectTransform& Canvas::Rect() const {
    return RectTransform::Of(GetSceneObject());
}

void Canvas::OnEnabledInHierarchy() {
    RectTransform& rt = Rect();
    rect_ = Ref<RectTransform>(&rt);
    Live().push_back(this);
    UpdateLayout();
}

void Canvas::OnDisabledInHierarchy() {
    std::erase(Live(), this);
    // The rectangle is released only if it still names this canvas.
    if (rect_ && rect_->canvas_ == this) rect_->canvas_ = nullptr;
    rect_ = nullptr;
}

void Canvas::UpdateLayout() {
    RectTransform& rt = Rect();
    if (!IsRoot()) {
        // Nested: an ordinary rectangle of its root canvas.
        if (rt.canvas_ == this) rt.canvas_ = nullptr;
        rt.ApplyLayout();
        return;
    }
    rt.canvas_ = this;
    // A centred pivot goes with the position at the screen centre set below; together they make
    // the rectangle cover the screen.
    rt.pivot_ = Vector2(0.5f, 0.5f);
    const float s = ScaleFactor();
    Transform& t = GetTransform();
    const Vector3 centre(static_cast<float>(Screen::Width()) * 0.5f,
                         static_cast<float>(Screen::Height()) * 0.5f, 0);
    if (t.Position() != centre) t.SetPosition(centre);
    if (t.LocalRotation() != Quaternion::Identity()) t.SetLocalRotation(Quaternion::Identity());
    if (t.LocalScale() != Vector3(s, s, 1)) t.SetLocalScale(Vector3(s, s, 1));
    // Read before ApplyLayout, so if the layout itself advances the epoch, the next call sees a
    // difference and lays out again.
    const std::uint64_t epoch = RectTransform::LayoutEpoch();
    if (epoch == laidOutEpoch_ && Screen::Width() == laidOutWidth_ && Screen::Height() == laidOutHeight_ &&
        s == laidOutScale_)
        return;
    rt.ApplyLayout();
    laidOutEpoch_ = epoch;
    laidOutWidth_ = Screen::Width();
    laidOutHeight_ = Screen::Height();
    laidOutScale_ = s;
}

void Canvas::Draw(Batcher2D& batcher) {
    GetSceneObject().VisitSubtree(false, [&](const SceneObject& o) {
        for (std::size_t i = 0; i < o.ComponentCount(); ++i)
            if (auto* g = dynamic_cast<Graphic*>(o.ComponentAt(i)); g && g->IsLive()) g->Draw(batcher);
        return true;
    });
}

} // namespace engine
