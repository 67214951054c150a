#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "game/core/MB.h"

#include <string>

namespace engine {
class Text;
}

// A menu button that turns the sound or the music on and off; its caption says which and how
// it stands ("SOUND ON", "MUSIC OFF").
class SwitchButton : public MB, public engine::PointerDownHandler {
public:
    enum class Kind { Sound, Music };
    Kind kind = Kind::Sound;
    engine::Ref<engine::Text> caption;

    void Start() override;
    void OnPointerDown(const engine::PointerEventData& event) override;

    bool IsOn() const;
    std::string Caption() const;

private:
    void Refresh();
};
