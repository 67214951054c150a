/*
 * Shows a choice in a caption and builds its list of rows only while it is open. Show creates the
 * rows as child objects and Hide destroys them, so changes to the options appear the next time the
 * list opens. One shared reference names the open dropdown; through it, opening one closes
 * another, and a press elsewhere finds the list to close.
 */
#include "engine/ui/Dropdown.h"
#include "engine/core/EngineState.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {
Ref<Dropdown>& OpenOne() {
    struct Open {
        Ref<Dropdown> ref;
    };
    return EngineState::Get<Open>().ref;
}
} // namespace

Dropdown::Dropdown(const Dropdown& o)
    : Component(o), PointerClickHandler(o), options(o.options), captionText(o.captionText),
      itemHeight(o.itemHeight), listColor(o.listColor), selectedColor(o.selectedColor),
      onValueChanged(o.onValueChanged), value_(o.value_) {}

void Dropdown::Item::OnPointerClick(const PointerEventData&) {
    if (Dropdown* d = owner.Get()) {
        // Copied first because Hide deactivates and destroys the row that holds this item. Closing
        // before SetValue also means that onValueChanged runs with the list already closed.
        const int i = index;
        d->Hide();
        d->SetValue(i);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    const int n = static_cast<int>(options.size());
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case is separate because
    // std::clamp needs its upper bound, here -1, not to lie below the lower.
    value_ = n == 0 ? 0 : std::clamp(index, 0, n - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and value 2, SetValue(9) stays at 2 and notifies
    // nobody.
    if (value_ != before && onValueChanged) onValueChanged(value_);
}

void Dropdown::RefreshShownValue() {
    // The options may have shrunk since the value was set; the caption is then emptied and the
    // value left alone.
    if (Text* t = captionText.Get())
        t->text = value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : std::string();
}

void Dropdown::Show() {
    if (list_ || !IsLive()) return;
    if (Dropdown* other = OpenOne().Get(); other && other != this) other->Hide();
    RectTransform& rt = RectTransform::Of(GetSceneObject());
    RectTransform* list = RectTransform::Create("Dropdown List", &rt);
    // The pivot on the top edge and the anchors on the control's bottom edge make the list hang
    // below at the control's width.
    list->SetPivot(Vector2(0.5f, 1));
    list->SetAnchors(Vector2(0, 0), Vector2(1, 0));
    list->SetSizeDelta(Vector2(0, itemHeight * static_cast<float>(options.size())));
    list->SetAnchoredPosition(Vector2(0, 0));
    Text* caption = captionText.Get();
    for (std::size_t i = 0; i < options.size(); ++i) {
        RectTransform* row = RectTransform::Create("Item " + std::to_string(i), list);
        row->SetPivot(Vector2(0.5f, 1));
        row->SetAnchors(Vector2(0, 1), Vector2(1, 1));
        row->SetSizeDelta(Vector2(0, itemHeight));
        // Rows stack downwards from the list's top: at height 40, row 2 sits at -80.
        row->SetAnchoredPosition(Vector2(0, -itemHeight * static_cast<float>(i)));
        auto* bg = row->GetSceneObject().AddComponent<Image>();
        bg->color = static_cast<int>(i) == value_ ? selectedColor : listColor;
        auto* item = row->GetSceneObject().AddComponent<Item>();
        item->owner = Ref<Dropdown>(this);
        item->index = static_cast<int>(i);
        RectTransform* label = RectTransform::Create("Item Label", row);
        label->SetAnchors(Vector2(0, 0), Vector2(1, 1));
        label->SetSizeDelta(Vector2(-20, 0));
        auto* text = label->GetSceneObject().AddComponent<Text>();
        text->text = options[i];
        text->alignment = TextAnchor::MiddleLeft;
        text->raycastTarget = false;
        if (caption) {
            text->font = caption->font;
            text->fontSize = caption->fontSize;
            text->color = caption->color;
        }
    }
    list_ = Ref<SceneObject>(&list->GetSceneObject());
    OpenOne() = Ref<Dropdown>(this);
}

void Dropdown::Hide() {
    // Deferred: Hide may run inside a click on one of the list's own items.
    if (SceneObject* l = list_.Get()) {
        l->SetActive(false);
        Object::Destroy(l);
    }
    list_ = nullptr;
    // Hide also runs when a closed dropdown is disabled, which must not clear the reference to
    // another one that is open.
    if (OpenOne() == this) OpenOne() = nullptr;
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (IsExpanded())
        Hide();
    else
        Show();
}

bool Dropdown::PressOutsideOpenList(SceneObject* hit) {
    Dropdown* d = OpenOne().Get();
    if (!d || !d->list_) return false;
    // A null hit skips the loop and counts as outside. So does the control itself, since the list
    // is its child and not its ancestor.
    for (SceneObject* o = hit; o; o = o->Parent())
        if (o == d->list_.Get()) return false;
    d->Hide();
    return true;
}

} // namespace engine
