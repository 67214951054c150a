#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/text/TextAnchor.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace engine

// Small builders for the screens: rectangles by anchors, rounded panels and labels with shadows.
namespace content::ui {

using engine::Vector2;

// A rectangle under `parent`: anchors min/max, anchored position, size delta, pivot.
engine::RectTransform* Rect(engine::RectTransform* parent, std::string name, Vector2 anchorMin,
                            Vector2 anchorMax, Vector2 pos, Vector2 size,
                            Vector2 pivot = Vector2(0.5f, 0.5f));
// Fills the parent.
engine::RectTransform* Stretch(engine::RectTransform* parent, std::string name);
// A rectangle anchored at one point of the parent.
engine::RectTransform* At(engine::RectTransform* parent, std::string name, Vector2 anchor, Vector2 pos,
                          Vector2 size);

// A rounded panel (nine-sliced) in a colour; `round` false gives a plain rectangle.
engine::Image* Panel(engine::RectTransform* r, const engine::Color& c, bool round = true);
// A filled circle.
engine::Image* Disc(engine::RectTransform* r, const engine::Color& c);
// A text filling its rectangle, with a soft drop shadow when `shadow`.
engine::Text* Label(engine::RectTransform* r, std::string text, int size, const engine::Color& c,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter, bool shadow = true);

// The shared sprites: a rounded rectangle (border 28 px), a disc and a pointing hand.
std::shared_ptr<engine::Sprite> RoundSprite();
std::shared_ptr<engine::Sprite> DiscSprite();
std::shared_ptr<engine::Sprite> HandSprite();

} // namespace content::ui
