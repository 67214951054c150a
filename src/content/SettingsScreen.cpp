/*
 * Builds the settings panel from anchored rectangles and binds its controls to a GameSettings
 * component. Build works from top to bottom: rows for the typed values, the toggle and the
 * drop-down, then the colour picker and the buttons. The component comes after them, because its
 * lists refer to the objects that carry the controls. A separate button under the menu opens the
 * way to the panel.
 */
#include "content/SettingsScreen.h"

#include "content/Palette.h"
#include "content/UiKit.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameSettings.h"
#include "game/ui/ColorPicker.h"
#include "game/ui/UIButton.h"

namespace content {

namespace {
using engine::Color;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

const Color kWhite = Color::White();
const Color kDark(0.13f, 0.15f, 0.2f, 1);
// Distance from one row's centre to the next. Controls are 24 lower than this, which leaves a gap
// of 24 between them.
constexpr float kRowH = 120;

// A row: its caption on the left, the control's rectangle (named after its kind) on the right.
RectTransform* Row(RectTransform* panel, int i, const char* caption, const char* kind) {
    // Counted down from the top edge of the panel: row 0 sits at -330, row 4 at -330 - 480 = -810.
    float y = -330 - kRowH * static_cast<float>(i);
    ui::Label(ui::Rect(panel, std::string(caption) + "Caption", Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(-250, y),
                       Vector2(400, kRowH - 20)),
              caption, 50, kWhite, TextAnchor::MiddleLeft);
    // The three input rows pass the same kind, so the panel gets three children of one name. Build
    // keeps the returned pointers, as a lookup by name could not tell them apart.
    auto* r = ui::Rect(panel, kind, Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(200, y), Vector2(460, kRowH - 24));
    ui::Panel(r, Color(1, 1, 1, 0.95f));
    return r;
}

// The text is a child stretched over the control, while the field sits on the control itself; that
// object is the one Build binds.
engine::InputField* Input(RectTransform* r) {
    auto* t = ui::Label(ui::Stretch(r, "Text"), "", 50, kDark, TextAnchor::MiddleCenter, false);
    auto* f = r->GetSceneObject().AddComponent<engine::InputField>();
    f->textComponent = engine::Ref<engine::Text>(t);
    return f;
}

// The picker's parts by the paths it looks for; the bars' pivots at their lower-left corners.
RectTransform* Box(RectTransform* parent, const char* name, Vector2 pos, Vector2 size, bool image = true) {
    // The anchor is the parent's lower-left corner as well, so pos runs from corner to corner: the
    // hue bar at x 370 begins 30 to the right of the square, which ends at 340.
    auto* r = ui::Rect(parent, name, Vector2(0, 0), Vector2(0, 0), pos, size, Vector2(0, 0));
    if (image) r->GetSceneObject().AddComponent<engine::Image>();
    return r;
}

// The pivot is at the top centre, so y is the upper edge: with -980 and a height of 420 the picker
// reaches down to -1400.
RectTransform* Picker(RectTransform* panel, float y) {
    auto* root = ui::Rect(panel, "ColorPicker", Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, y), Vector2(560, 420),
                          Vector2(0.5f, 1));
    auto* sv = Box(root, "SaturationValue", Vector2(0, 80), Vector2(340, 340));
    Box(sv, "Knob", Vector2(0, 0), Vector2(24, 24));
    auto* hue = Box(root, "Hue", Vector2(370, 80), Vector2(60, 340));
    Box(hue, "Knob", Vector2(0, 0), Vector2(60, 10));
    auto* alpha = Box(root, "Alpha", Vector2(0, 0), Vector2(340, 56));
    Box(alpha, "Knob", Vector2(0, 0), Vector2(10, 56));
    // The outer Result is a frame without an image; the child of the same name carries it, which
    // gives the path Result/Result.
    auto* result = Box(root, "Result", Vector2(460, 0), Vector2(100, 100), false);
    Box(result, "Result", Vector2(0, 0), Vector2(100, 100));
    // Added once the children exist, so they can be found however early the component looks for
    // them.
    root->GetSceneObject().AddComponent<ColorPicker>();
    return root;
}

// Placed from the bottom centre of the panel. At x -330, 0 and 330 with a width of 300,
// neighbouring buttons are 30 apart.
void Button(RectTransform* panel, const char* name, float x, const Color& c, const char* caption, UIButtonType type) {
    auto* r = ui::Rect(panel, name, Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(x, 200), Vector2(300, 150));
    ui::Panel(r, c);
    ui::Label(ui::Stretch(r, "Caption"), caption, 60, kWhite);
    r->GetSceneObject().AddComponent<UIButton>()->type = type;
}
} // namespace

void SettingsScreen::Build(RectTransform* canvas, RectTransform* menu) {
    auto* holder = ui::Stretch(canvas, "GameSettings");
    auto* panel = ui::Stretch(holder, "Panel");
    ui::Panel(panel, Color(0.06f, 0.08f, 0.14f, 0.92f), false);
    ui::Label(ui::At(panel, "Title", Vector2(0.5f, 1), Vector2(0, -190), Vector2(1000, 140)), "SETTINGS", 110,
              palette::Gold);

    engine::InputField* level = Input(Row(panel, 0, "Level", "InputField"));
    level->contentType = engine::InputField::ContentType::IntegerNumber;
    engine::InputField* score = Input(Row(panel, 1, "Score", "InputField"));
    score->contentType = engine::InputField::ContentType::DecimalNumber;
    engine::InputField* name = Input(Row(panel, 2, "Name", "InputField"));
    name->characterLimit = 16;

    auto* vib = Row(panel, 3, "Vibration", "Toggle");
    // The mark is a child of the control, anchored to its left edge, and is handed to the toggle
    // as the graphic that shows its state.
    auto* mark = ui::Panel(ui::Rect(vib, "Checkmark", Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(60, 0), Vector2(70, 70)),
                           Color(0.4f, 0.73f, 0.42f, 1));
    auto* toggle = vib->GetSceneObject().AddComponent<engine::Toggle>();
    toggle->graphic = engine::Ref<engine::Graphic>(mark);

    auto* followRow = Row(panel, 4, "Names", "Dropdown");
    auto* caption = ui::Label(ui::Stretch(followRow, "Label"), "", 46, kDark, TextAnchor::MiddleCenter, false);
    auto* follow = followRow->GetSceneObject().AddComponent<engine::Dropdown>();
    follow->options = {"None", "Hud", "HudPointer", "HudPointerOff", "Follow", "FollowPointer", "FollowPointerOff"};
    follow->captionText = engine::Ref<engine::Text>(caption);
    follow->itemHeight = 70;

    ui::Label(ui::At(panel, "ColourCaption", Vector2(0.5f, 1), Vector2(0, -930), Vector2(600, 70)), "Player colour", 50,
              kWhite);
    RectTransform* picker = Picker(panel, -980);
    Button(panel, "SaveButton", -330, palette::Rgb(102, 187, 106), "SAVE", UIButtonType::Save);
    Button(panel, "DoneButton", 0, palette::Rgb(66, 165, 245), "DONE", UIButtonType::Done);
    Button(panel, "ClearButton", 330, palette::Rgb(239, 83, 80), "CLEAR", UIButtonType::Clear);

    // The lists are filled after AddComponent has returned, so nothing the component does while it
    // is being added can count on them.
    auto* gs = holder->GetSceneObject().AddComponent<GameSettings>();
    // The lists hold objects, not components. Taking the base type lets one helper serve the
    // fields, the toggle, the drop-down and the picker's rectangle.
    auto ref = [](engine::Component* c) { return engine::Ref<engine::SceneObject>(&c->GetSceneObject()); };
    gs->datas = {{Data::Level, ref(level)}, {Data::Score, ref(score)}, {Data::PlayerName, ref(name)},
                 {Data::IsVibration, ref(toggle)}};
    // These rows are keyed by text instead of a Data value, so the compiler does not catch a
    // misspelt key.
    gs->fieldRows = {{"followType", ref(follow)}, {"playerCol", ref(picker)}};

    // The way in: a small button at the top right of the start menu.
    auto* open = ui::At(menu, "SettingsButton", Vector2(1, 1), Vector2(-95, -95), Vector2(130, 130));
    // The button belongs to the menu, so it appears and disappears with the menu and not with the
    // panel.
    ui::Panel(open, Color(0.05f, 0.08f, 0.16f, 0.55f));
    ui::Label(ui::Stretch(open, "Caption"), "SET", 40, kWhite);
    open->GetSceneObject().AddComponent<UIButton>()->type = UIButtonType::Settings;
}

} // namespace content
