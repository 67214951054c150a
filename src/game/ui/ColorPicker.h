#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/core/MB.h"

#include <array>
#include <memory>
#include <string_view>

namespace engine {
class Image;
class Texture;
} // namespace engine

// A colour chooser from plain images: a saturation-value square, a hue bar, an opacity bar, a
// knob on each and a result swatch, all children found by path ("SaturationValue",
// "SaturationValue/Knob", "Hue", "Hue/Knob", "Alpha", "Alpha/Knob", "Result/Result"). The bars'
// rectangles have their pivot at the lower-left corner: local 0 .. size is the value range.
// It draws the three gradients itself and follows the finger while it drags a knob.
class ColorPicker : public MB {
public:
    engine::Color color{1, 0, 0, 1};
    // The input mode, run every frame.
    void (ColorPicker::*update)() = &ColorPicker::Idle;

    engine::Color Color() const { return color; }
    // Rebuilds the picker around value.
    void Color(const engine::Color& value) { Setup(value); }

    void Setup(const engine::Color& inputColor);
    engine::SceneObject* Go(std::string_view name);
    static engine::Vector2 GetWidgetSize(engine::SceneObject* go);
    // The pointer in go's local coordinates, clamped into its rectangle; whether it was inside.
    bool GetLocalMouse(engine::SceneObject* go, engine::Vector2& result) const;
    // h in sixths of the circle (0 red, 2 green, 4 blue), s and v in 0..1.
    static void RGBToHSV(const engine::Color& color, float& h, float& s, float& v);

    // The set-up state, for looking at.
    float Hue() const { return hue_; }
    float Saturation() const { return saturation_; }
    float Value() const { return value_; }
    float Opacity() const { return alpha_; }
    const engine::Color& PureHue() const { return corners_[3]; }
    const std::shared_ptr<engine::Texture>& HueTexture() const { return hueTex_; }
    const std::shared_ptr<engine::Texture>& AlphaTexture() const { return alphaTex_; }
    const std::shared_ptr<engine::Texture>& SquareTexture() const { return squareTex_; }

    // The input modes: idle waits for a press on a widget; each drag follows the pointer until
    // it is released.
    void Idle();
    void DragHue();
    void DragSquare();
    void DragAlpha();

    void Awake() override;
    void Update() override;

private:
    void ApplyHue();
    void ApplySaturationValue();
    void RefreshSquare();

    engine::Ref<engine::SceneObject> sv_, svKnob_, hueGo_, hueKnob_, alphaGo_, alphaKnob_, result_;
    std::array<engine::Color, 6> hues_{};
    std::array<engine::Color, 4> corners_{};
    std::shared_ptr<engine::Texture> hueTex_, alphaTex_, squareTex_;
    engine::Vector2 svSize_, hueSize_, alphaSize_;
    float hue_ = 0, saturation_ = 1, value_ = 1, alpha_ = 1;
};
