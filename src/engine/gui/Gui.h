#pragma once

#include "engine/gui/GuiStyle.h"
#include "engine/gui/Rect.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

#include <memory>
#include <string_view>

namespace engine {

class Batcher2D;
class Texture;

// The immediate-mode GUI pass: behaviours draw from their OnGui callback with these calls.
// Pixels, origin top-left, y down. Every OnGui call starts with the tint white and the matrix
// identity (and the flowing layout at the top-left); both then hold until changed or reset.
// Drawn colour = style colour x tint. The matrix maps GUI points to the screen, so
// RotateAroundPivot(deg, p) makes M = T(p) Rz(deg) T(-p) M, turning what follows clockwise on
// the screen for positive degrees; rotations accumulate until the matrix is set again.
//
// Outside the pass (no UiModule frame running) the drawing calls do nothing.
class Gui {
public:
    static const Color& GetColor();
    static void SetColor(const Color& tint);
    static const Matrix4x4& GetMatrix();
    static void SetMatrix(const Matrix4x4& m);
    static void RotateAroundPivot(float degrees, const Vector2& pivot);

    // A text in a rectangle (with the style's background when it has one).
    static void Label(const Rect& r, std::string_view text);
    static void Label(const Rect& r, std::string_view text, const GuiStyle& style);
    // A framed rectangle with a centred text.
    static void Box(const Rect& r, std::string_view text);
    static void Box(const Rect& r, std::string_view text, const GuiStyle& style);
    // A picture stretched over a rectangle, tinted (nothing without a picture).
    static void DrawTexture(const Rect& r, const std::shared_ptr<Texture>& texture);
    // A plain rectangle of a colour, tinted.
    static void DrawRect(const Rect& r, const Color& color);

    // The default label and box styles.
    static GuiStyle& LabelStyle();
    static GuiStyle& BoxStyle();

    // --- the pass (UiModule) -----------------------------------------------------------------
    static void BeginPass(Batcher2D& batcher);
    static void EndPass();
    static bool InPass();
    // Tint white, identity matrix, layout at the top-left: before each OnGui call.
    static void ResetCallState();

    // The flowing layout's cursor (GuiLayout).
    static float& LayoutCursor();
};

} // namespace engine
