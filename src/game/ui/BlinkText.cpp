#include "game/ui/BlinkText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "toolkit/Col.h"

void BlinkText::Start() {
    t = duration;
    text = go().GetComponent<engine::Text>();
}

void BlinkText::Update() {
    t += isAlphaDown ? -DT() : DT();
    // The phase overshoots a little before it turns; it is not clamped.
    if (t < 0 || t > duration) isAlphaDown = !isAlphaDown;
    if (text && duration != 0) text->color = Col::A(text->color, t / duration);
}
