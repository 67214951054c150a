/*
 * Fades a text in and out by rewriting its alpha each frame, and does nothing while there is no
 * text.
 */
#include "game/core/LoadingScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"

void LoadingScreen::Awake() {
    loadingText = GetSceneObject().GetComponentInChildren<engine::Text>();
}

void LoadingScreen::Update() {
    if (!loadingText) return;
    engine::Color c = loadingText->color;
    // At 0.25 s the alpha is 0.25; at 1.25 s it is on its way down, at 0.75.
    c.a = engine::Scalar::PingPong(engine::Time::Now(), 1);
    loadingText->color = c;
}
