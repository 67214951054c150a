/*
 * Puts the picker rig on a canvas and checks that its colour, knobs, gradient pictures and pointer
 * handling agree. One path starts at a colour set with Color(c) and ends at the hue, saturation,
 * value, opacity, knob positions and swatch. The other starts at fed pointer events, each followed
 * by a frame, and ends at the colour read back. Hue is counted in sixths of the circle, from 0 to
 * 6, not in degrees.
 */
#include "game/ui/ColorPicker.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/GameFixture.h"
#include "game/ui/ColorPickerRig.h"
#include "toolkit/ExtensionEntity.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Vector2;

// Compares channel by channel within eps. Pixels read from textures get a looser 1e-2, which would
// cover a channel held in 8 bits, where one step is about 0.004.
void ExpectColor(const Color& c, const Color& want, float eps = 1e-4f) {
    EXPECT_NEAR(c.r, want.r, eps);
    EXPECT_NEAR(c.g, want.g, eps);
    EXPECT_NEAR(c.b, want.b, eps);
    EXPECT_NEAR(c.a, want.a, eps);
}

class ColorPickerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Screen::SetSize(800, 600);
        canvas = engine::RectTransform::Create("Canvas");
        // The same size as the screen, which gives the canvas scale 1 that the rig's pixel layout
        // relies on.
        canvas->GetSceneObject().AddComponent<engine::Canvas>()->referenceResolution = Vector2(800, 600);
        picker = rig::BuildPicker(canvas);
        Frame();
    }
    void TearDown() override { GameFixture::TearDown(); }
    // The path is relative to the picker and must exist, as the result is dereferenced unchecked.
    // The position counts from the lower-left corner of the knob's bar or square.
    engine::Vector3 Knob(const char* path) const {
        return ExtensionEntity::Find(&picker->GetSceneObject(), path)->LocalPosition();
    }
    // Presses at `from`, drags to `to` and releases there, a frame for each step.
    void Drag(Vector2 from, Vector2 to) {
        engine::Input::FeedPointerDown(from);
        // Without a frame between the steps, the press, the move and the release would not be seen
        // one at a time.
        Frame();
        engine::Input::FeedPointerMove(to);
        Frame();
        engine::Input::FeedPointerUp(to);
        Frame();
    }
    engine::RectTransform* canvas = nullptr;
    ColorPicker* picker = nullptr;
};

TEST_F(ColorPickerTest, ColorSetPlacesTheKnobsAndIsReadBack) {
    // Knob places follow from bars 300 long: hue 2 sits at 2 / 6 * 300 = 100, hue 5.5 at 275, and
    // opacity 0.25 at 75. Grey has no saturation, so its hue is 0 and its pure hue red.
    struct Case {
        Color in;
        float h, s, v;
        Color pure;
        engine::Vector3 sv;
        float hueY, alphaX;
    } cases[] = {
        {Color(0, 1, 0, 1), 2, 1, 1, Color(0, 1, 0, 1), {300, 300, 0}, 100, 300},
        {Color(0.5f, 0.5f, 0.5f, 0.5f), 0, 0, 0.5f, Color(1, 0, 0, 1), {0, 150, 0}, 0, 150},
        {Color(1, 0, 0.5f, 0.25f), 5.5f, 1, 1, Color(1, 0, 0.5f, 1), {300, 300, 0}, 275, 75},
    };
    // One picker serves all cases, so each colour must replace what the last one left; grey has to
    // bring the hue back from 2 to 0.
    for (const Case& c : cases) {
        picker->Color(c.in);
        EXPECT_NEAR(picker->Hue(), c.h, 1e-4f);
        EXPECT_NEAR(picker->Saturation(), c.s, 1e-4f);
        EXPECT_NEAR(picker->Value(), c.v, 1e-4f);
        EXPECT_NEAR(picker->Opacity(), c.in.a, 1e-4f);
        ExpectColor(picker->PureHue(), c.pure);
        ExpectColor(picker->Color(), c.in);
        EXPECT_NEAR(Knob("SaturationValue/Knob").x, c.sv.x, 1e-3f);
        EXPECT_NEAR(Knob("SaturationValue/Knob").y, c.sv.y, 1e-3f);
        EXPECT_NEAR(Knob("Hue/Knob").y, c.hueY, 1e-3f);
        EXPECT_NEAR(Knob("Alpha/Knob").x, c.alphaX, 1e-3f);
        // The swatch shows the chosen colour too.
        ExpectColor(ExtensionEntity::Find<engine::Image>(&picker->GetSceneObject(), "Result/Result")->color,
                    c.in);
    }
}

TEST_F(ColorPickerTest, GeneratesTheThreeGradientPictures) {
    // The square depends on the current hue, so the colour is set before the pictures are read.
    picker->Color(Color(0, 0, 1, 1));
    const auto& hue = picker->HueTexture();
    ASSERT_TRUE(hue);
    ASSERT_EQ(hue->Width(), 1);
    // Six sixths need seven pixels, with red at both ends, so the last sixth can blend from
    // magenta back to red.
    ASSERT_EQ(hue->Height(), 7);
    const Color bottomUp[] = {{1, 0, 0, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 1, 1},
                              {0, 0, 1, 1}, {1, 0, 1, 1}, {1, 0, 0, 1}};
    for (int y = 0; y < 7; ++y) ExpectColor(hue->GetPixel(0, y), bottomUp[y], 1e-2f);
    const auto& alpha = picker->AlphaTexture();
    ASSERT_EQ(alpha->Width(), 2);
    ExpectColor(alpha->GetPixel(0, 0), Color(1, 1, 1, 0), 1e-2f);
    ExpectColor(alpha->GetPixel(1, 0), Color(1, 1, 1, 1), 1e-2f);
    // Black along the bottom, white top left, the pure hue (blue here) top right.
    const auto& sq = picker->SquareTexture();
    // Blending these corners gives value * mix(white, hue, saturation). For red at saturation 0.5
    // and value 0.25 that is (0.25, 0.125, 0.125).
    ExpectColor(sq->GetPixel(0, 0), Color(0, 0, 0, 1), 1e-2f);
    ExpectColor(sq->GetPixel(1, 0), Color(0, 0, 0, 1), 1e-2f);
    ExpectColor(sq->GetPixel(0, 1), Color(1, 1, 1, 1), 1e-2f);
    ExpectColor(sq->GetPixel(1, 1), Color(0, 0, 1, 1), 1e-2f);
    // The hue bar shows the sprite from the bottom pixel's centre to the top one's.
    auto* hueImage = ExtensionEntity::Find<engine::Image>(&picker->GetSceneObject(), "Hue");
    ASSERT_TRUE(hueImage->sprite);
    // Starting at 0.5 with a height of 6 puts hue h at h + 0.5, the centre of pixel h: green, hue
    // 2, lies at 2.5.
    EXPECT_FLOAT_EQ(hueImage->sprite->Rect().y, 0.5f);
    EXPECT_FLOAT_EQ(hueImage->sprite->Rect().w, 6);
}

// Screen layout of the rig: square (100..400, 100..400), hue bar (420..460, 100..400),
// opacity bar (100..400, 40..80).
TEST_F(ColorPickerTest, DraggingAKnobSetsTheColourAndStopsAtTheBarsEnds) {
    picker->Color(Color(0, 0, 1, 1));
    // Past the top of the hue bar: hue 6, the blend from magenta to red at 1, red.
    Drag(Vector2(440, 250), Vector2(440, 700));
    // The pointer's 700 is held to the bar's top at 400, so the hue is (400 - 100) / 300 * 6 = 6.
    // It must not wrap to 0: the red is the same, but the knob would jump to the bottom.
    EXPECT_NEAR(picker->Hue(), 6, 1e-4f);
    ExpectColor(picker->PureHue(), Color(1, 0, 0, 1));
    ExpectColor(picker->Color(), Color(1, 0, 0, 1));
    EXPECT_NEAR(Knob("Hue/Knob").y, 300, 1e-3f);

    // The square: half saturation, a quarter value.
    Drag(Vector2(200, 200), Vector2(250, 175));
    // (250 - 100) / 300 = 0.5 across and (175 - 100) / 300 = 0.25 up; the hue stays at the red of
    // the drag before.
    EXPECT_NEAR(picker->Saturation(), 0.5f, 1e-4f);
    EXPECT_NEAR(picker->Value(), 0.25f, 1e-4f);
    ExpectColor(picker->Color(), Color(0.25f, 0.125f, 0.125f, 1));

    // Opacity: to a fifth, then past the right end, where it stays at 1.
    Drag(Vector2(200, 60), Vector2(160, 60));
    EXPECT_NEAR(picker->Color().a, 0.2f, 1e-4f);
    ExpectColor(picker->Color(), Color(0.25f, 0.125f, 0.125f, 0.2f));
    Drag(Vector2(200, 60), Vector2(900, 60));
    EXPECT_NEAR(picker->Color().a, 1, 1e-4f);
    EXPECT_NEAR(Knob("Alpha/Knob").x, 300, 1e-3f);
}

TEST_F(ColorPickerTest, APressOutsideTheWidgetsLeavesItIdle) {
    picker->Color(Color(0, 1, 0, 1));
    // The press decides which widget follows the pointer. This one ends on the square, where a
    // drag begun inside would have given saturation and value 0.5.
    Drag(Vector2(700, 500), Vector2(250, 250));
    EXPECT_EQ(picker->update, &ColorPicker::Idle);
    ExpectColor(picker->Color(), Color(0, 1, 0, 1));
}

TEST_F(ColorPickerTest, RGBToHSVInSixthsOfTheCircle) {
    // Worked by hand: the first row is (0 - 0.5) / 1 = -0.5, plus 6 is 5.5, and the fourth, with
    // blue largest, is 4 + 0.5. In yellow red and green tie, and either branch gives 1.
    struct Case {
        Color c;
        float h, s, v;
    } cases[] = {
        {{1, 0, 0.5f, 1}, 5.5f, 1, 1}, // red largest, negative hue wrapped
        {{0, 0, 0, 1}, 0, 0, 0},       // black: no hue, no saturation
        {{0.2f, 0.4f, 0.2f, 1}, 2, 0.5f, 0.4f},
        {{0.5f, 0, 1, 1}, 4.5f, 1, 1},
        {{1, 1, 0, 1}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // Left unset on purpose of the check: RGBToHSV must write all three, even for black, where
        // dividing by the largest channel is impossible.
        float h, s, v;
        ColorPicker::RGBToHSV(c.c, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-4f);
        EXPECT_NEAR(s, c.s, 1e-4f);
        EXPECT_NEAR(v, c.v, 1e-4f);
    }
}

} // namespace
