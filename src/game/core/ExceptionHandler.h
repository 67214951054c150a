#pragma once

#include "engine/core/Log.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "game/core/MB.h"

#include <memory>
#include <string>

namespace engine {
class Texture;
}

// Shows errors and exceptions from the log on the device: the latest one in the top-left
// corner, red on white, fading out over `time` seconds.
class ExceptionHandler : public MB {
public:
    engine::Curve curve = engine::Curve::EaseInOut(0, 1, 1, 0); // visibility by elapsed fraction
    engine::Color foregroundColor{1, 0, 0, 1};
    engine::Color backgroundColor{1, 1, 1, 1};
    int fontSize = 30;
    float time = 3;
    float dt = 0; // since the last captured message, capped at time
    float t = 0;  // visibility now, 1 = fully visible
    std::string error;
    engine::GuiStyle style;

    // Errors and exceptions replace the shown message ("{0}: {1}\n{2}": type, message, stack);
    // everything else is ignored, and so is everything inside an editor.
    void HandleLog(const std::string& logStr, const std::string& stackTrace, engine::LogLevel type);
    static std::shared_ptr<engine::Texture> FillTexture(int width, int height, const engine::Color& color);

    // The game never runs inside an editor; kept as a switch so the rule stays visible.
    static inline bool isEditor = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnGui() override;

private:
    // A copy of the script starts unsubscribed; it subscribes when it is enabled.
    struct Subscription {
        int id = 0;
        bool on = false;
        Subscription() = default;
        Subscription(const Subscription&) {}
        Subscription& operator=(const Subscription&) { return *this; }
    };
    Subscription subscription_;
    std::shared_ptr<engine::Texture> background_; // one 1x1 texture, refilled every frame
};
