#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/PointerHandlers.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Text;

// A choice among options. The caption text shows the selected option; a click opens the list
// (a child object "Dropdown List" hanging below the control, one item per option); a click
// on an item selects it and closes the list. While a list is open, a press anywhere outside
// it only closes it.
class Dropdown final : public Component, public PointerClickHandler {
public:
    // The clickable row of an open list.
    class Item final : public Component, public PointerClickHandler {
    public:
        Ref<Dropdown> owner;
        int index = 0;
        void OnPointerClick(const PointerEventData& event) override;
    };

    std::vector<std::string> options;
    Ref<Text> captionText;
    float itemHeight = 40; // canvas units per row of the list
    Color listColor = Color::White();
    Color selectedColor{0.8f, 0.8f, 0.8f, 1};
    std::function<void(int)> onValueChanged;

    Dropdown() = default;
    Dropdown(const Dropdown& o);

    int Value() const noexcept { return value_; }
    // Clamped to the options (0 without options); onValueChanged when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Writes the selected option into the caption (after changing `options`).
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEventData& event) override;

    // Closes an open list when a press lands outside it; true when the press is used up.
    static bool PressOutsideOpenList(SceneObject* hit);

private:
    void OnEnabledInHierarchy() override { RefreshShownValue(); }
    void OnDisabledInHierarchy() override { Hide(); }

    int value_ = 0;
    Ref<SceneObject> list_;
};

} // namespace engine
