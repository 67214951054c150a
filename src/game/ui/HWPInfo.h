#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/ui/HWPType.h"

#include <memory>
#include <string>

class Character;
namespace engine {
class Texture;
}

// The settings and state of one screen marker, shared by its HWP script, the manager's list and
// the character it belongs to.
class HWPInfo {
public:
    // The off-screen arrow.
    struct m_Arrow {
        bool ShowArrow = true;
        std::shared_ptr<engine::Texture> ArrowIcon; // points down when unrotated
        engine::Vector3 ArrowOffset{0, 0, 0};       // not used by the drawing
        float size = 30;                            // side of the arrow square, pixels
    };

    engine::Ref<Character> character; // may be empty
    std::string text;                 // name above the icon and near the arrow
    engine::Ref<engine::Transform> m_Target;
    std::shared_ptr<engine::Texture> m_Icon;
    engine::Color color{1, 1, 1, 1}; // tint; its alpha pulses when isPalpitin
    engine::Vector3 Offset{0, 0, 0};
    HWPType m_TypeHud = HWPType::Decreasing;
    float m_MaxSize = 50;
    float HideOnCloseDistance = 0; // > 0: hidden while nearer
    float HideOnLargeDistance = 0; // > 0: hidden while farther
    bool ShowDistance = true;
    bool ShowDynamically = false; // hidden until an HWPRayHelper points at it
    bool isPalpitin = true;
    m_Arrow arrow;
    bool tip = false; // the pulse is falling
    bool Hide = false;
};
