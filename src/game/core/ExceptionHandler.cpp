/*
 * Shows the latest logged error or exception as a label whose opacity follows a curve over `time`
 * seconds. While enabled, the component listens to the log; HandleLog stores the text and rewinds
 * dt to 0. Update then advances dt and sets the style's colours, which OnGui draws with.
 */
#include "game/core/ExceptionHandler.h"

#include "engine/gui/GuiLayout.h"
#include "engine/render/Texture.h"
#include "toolkit/Col.h"
#include "toolkit/M.h"

#include <vector>

void ExceptionHandler::Awake() {
    // Starts at the curve's end; a message rewinds it.
    dt = time;
    style.wordWrap = true;
}

void ExceptionHandler::OnEnable() {
    // Subscribing twice would lose the first id, and with it the means to unsubscribe.
    if (subscription_.on) return;
    subscription_.id =
        engine::Log::Subscribe([this](const std::string& message, const std::string& stack,
                                      engine::LogLevel level) { HandleLog(message, stack, level); },
                               engine::LogLevel::Error); // it shows errors and exceptions only
    subscription_.on = true;
}

// The subscribed lambda captures this, so it must not outlive the component.
void ExceptionHandler::OnDisable() {
    if (!subscription_.on) return;
    engine::Log::Unsubscribe(subscription_.id);
    subscription_.on = false;
}

void ExceptionHandler::HandleLog(const std::string& logStr, const std::string& stackTrace,
                                 engine::LogLevel type) {
    if (isEditor) return;
    if (type != engine::LogLevel::Error && type != engine::LogLevel::Exception) return;
    error = std::string(type == engine::LogLevel::Error ? "Error" : "Exception") + ": " + logStr + "\n" +
            stackTrace;
    dt = 0;
}

void ExceptionHandler::Update() {
    dt = M::Clamp(dt + DT(), 0.0f, time);
    // With time 4 and dt 1 the curve is read at 0.25; a zero time would divide by zero, so it
    // reads the end.
    t = curve.Evaluate(time > 0 ? dt / time : 1.0f);
    style.fontSize = fontSize;
    style.textColor = Col::A(foregroundColor, foregroundColor.a * t);
    const engine::Color back = Col::A(backgroundColor, backgroundColor.a * t);
    if (!background_)
        background_ = FillTexture(1, 1, back);
    else {
        // The single pixel is recoloured in place, which avoids creating a texture every frame.
        background_->SetPixel(0, 0, back);
        background_->Apply();
    }
    style.background = background_;
}

void ExceptionHandler::OnGui() {
    if (error.empty()) return;
    engine::GuiLayout::Label(error, style);
}

std::shared_ptr<engine::Texture> ExceptionHandler::FillTexture(int width, int height,
                                                               const engine::Color& color) {
    auto tex = engine::Texture::Create(width, height, "Fill");
    tex->SetPixels(std::vector<engine::Color>(static_cast<std::size_t>(width) * height, color));
    tex->Apply();
    return tex;
}
