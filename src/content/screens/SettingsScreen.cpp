/*
 * Builds the settings panel under the canvas and hands its controls to a GameSettings component.
 * Field, Switch and Choice dress a rectangle made by Row, and Build stacks these on a card by a
 * running row number. Order matters: the entries of datas are queued as the rows are made, and a
 * walk over the card's children then pairs them with their objects. GameSettings is added near the
 * end, when the controls it refers to exist. OpenButton makes the button that leads to the panel,
 * for the start menu or another screen.
 */
#include "content/screens/SettingsScreen.h"

#include "content/art/Palette.h"
#include "content/feel/DevMode.h"
#include "content/screens/SafeArea.h"
#include "content/screens/UiKit.h"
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

#include <string>

namespace content {

namespace {
using engine::Color;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;

const Color kWhite = Color::White();
const Color kInk = palette::Ink;
const Color kCard(0.1f, 0.12f, 0.19f, 0.94f);
const Color kField(1, 1, 1, 0.95f);

// Rows are measured from the card's top edge with up as positive, so their y is negative: row 0 is
// centred at -160 and row 7 at -160 - 92 * 7 = -804.
constexpr float kRowH = 92;
constexpr float kFirstRow = -160;

template <class T> engine::Ref<T> R(T* p) {
    return engine::Ref<T>(p);
}

// A row: its caption on the left, the control's rectangle on the right, named as the control's
// kind (the panel reads the control by that name).
RectTransform* Row(RectTransform* card, int index, const char* caption, const char* kind, float width = 520) {
    // Both pivots lie halfway up, so y is the middle of the row for caption and control alike. The
    // height of 92 - 14 = 78 leaves a gap of 14 between neighbours.
    const float y = kFirstRow - kRowH * float(index);
    ui::Label(ui::Rect(card, std::string(caption) + "Caption", Vector2(0, 1), Vector2(0, 1), Vector2(60, y),
                       Vector2(380, kRowH - 14), Vector2(0, 0.5f)),
              caption, 46, kWhite, TextAnchor::MiddleLeft);
    // The right edge is held 60 inside the card's, so a larger width grows to the left: on the
    // card of 1000, a width of 520 spans 420 to 940, and the drop-down's 560 starts at 380.
    return ui::Rect(card, kind, Vector2(1, 1), Vector2(1, 1), Vector2(-60, y), Vector2(width, kRowH - 14),
                    Vector2(1, 0.5f));
}

engine::InputField* Field(RectTransform* r, engine::InputField::ContentType type) {
    ui::Panel(r, kField);
    // With stretched anchors the size delta is added to the parent's size, so -40 leaves a margin
    // of 20 on the left and right.
    auto* text = ui::Label(ui::Rect(r, "Text", Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(-40, 0)),
                           "", 46, kInk, TextAnchor::MiddleLeft, false);
    // The component goes on the row's own rectangle, not on the text, because Build stores the
    // object it finds under the name "InputField".
    auto* input = r->GetSceneObject().AddComponent<engine::InputField>();
    input->textComponent = R(text);
    input->contentType = type;
    input->characterLimit = 16;
    return input;
}

engine::Toggle* Switch(RectTransform* r) {
    auto* box = ui::Rect(r, "Box", Vector2(1, 0.5f), Vector2(1, 0.5f), Vector2(0, 0), Vector2(80, 80),
                         Vector2(1, 0.5f));
    ui::Panel(box, kField);
    auto* check =
        ui::Panel(ui::Rect(box, "Check", Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(-28, -28)),
                  palette::Rgb(102, 187, 106));
    // The check must not take presses itself; they go to the box behind it.
    check->raycastTarget = false;
    // The toggle belongs to the whole row rectangle, which carries the name Build looks for; the
    // box of 80 at its right end is only the visible part.
    auto* toggle = r->GetSceneObject().AddComponent<engine::Toggle>();
    toggle->graphic = engine::Ref<engine::Graphic>(check);
    return toggle;
}

engine::Dropdown* Choice(RectTransform* r, std::vector<std::string> options) {
    ui::Panel(r, kField);
    auto* caption =
        ui::Label(ui::Rect(r, "Label", Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(-40, 0)), "", 42,
                  kInk, TextAnchor::MiddleLeft, false);
    ui::Label(
        ui::Rect(r, "Arrow", Vector2(1, 0), Vector2(1, 1), Vector2(-20, 0), Vector2(60, 0), Vector2(1, 0.5f)),
        "v", 42, kInk, TextAnchor::MiddleCenter, false);
    auto* dd = r->GetSceneObject().AddComponent<engine::Dropdown>();
    dd->options = std::move(options);
    dd->captionText = R(caption);
    // An item is as high as a closed row, 92 - 14 = 78; change it together with kRowH.
    dd->itemHeight = 78;
    dd->selectedColor = Color(0.8f, 0.88f, 1, 1);
    return dd;
}

// A bar of the picker: lower-left pivot, so local 0 .. size is its value range.
RectTransform* Bar(RectTransform* parent, const char* name, Vector2 pos, Vector2 size) {
    auto* r = ui::Rect(parent, name, Vector2(0, 0), Vector2(0, 0), pos, size, Vector2(0, 0));
    r->GetSceneObject().AddComponent<engine::Image>();
    return r;
}

// The knob starts on the middle of the bar's other axis, where the picker keeps it.
void Knob(RectTransform* bar, Vector2 size, bool round, Vector2 at = Vector2(0, 0)) {
    // Anchored at the bar's lower-left corner with a centred pivot, so `at` is the knob's middle
    // in the bar's own coordinates. The hue bar is 70 wide and passes x = 35, the opacity bar is
    // 70 high and passes y = 35.
    auto* k = ui::Rect(bar, "Knob", Vector2(0, 0), Vector2(0, 0), at, size);
    auto* ring = round ? ui::Disc(k, kWhite) : ui::Panel(k, kWhite);
    // Ring and inner part both ignore presses, so that a press on the knob still lands on the bar.
    ring->raycastTarget = false;
    auto* inner = ui::Rect(k, "Inner", Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(-12, -12));
    auto* dot = round ? ui::Disc(inner, kInk) : ui::Panel(inner, kInk, false);
    dot->raycastTarget = false;
    dot->color.a = 0.55f;
}

ColorPicker* Picker(RectTransform* card, float top) {
    auto* root = ui::Rect(card, "ColorPicker", Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, top),
                          Vector2(880, 480), Vector2(0.5f, 1));
    // Positions count from the root's lower-left corner. The square covers 0 to 380, the hue bar
    // 410 to 480, and the opacity bar below runs the full 480, so its width has to follow theirs.
    // The swatch and the hint start at 540.
    auto* sv = Bar(root, "SaturationValue", Vector2(0, 100), Vector2(380, 380));
    Knob(sv, Vector2(46, 46), true);
    auto* hue = Bar(root, "Hue", Vector2(410, 100), Vector2(70, 380));
    Knob(hue, Vector2(86, 24), false, Vector2(35, 0));
    // The opacity bar over a dark backing, so that transparency shows.
    ui::Panel(ui::Rect(root, "AlphaBacking", Vector2(0, 0), Vector2(0, 0), Vector2(0, 0), Vector2(480, 70),
                       Vector2(0, 0)),
              Color(0.35f, 0.37f, 0.42f, 1), false);
    auto* alpha = Bar(root, "Alpha", Vector2(0, 0), Vector2(480, 70));
    Knob(alpha, Vector2(24, 86), false, Vector2(0, 35));
    auto* result = ui::Rect(root, "Result", Vector2(0, 0), Vector2(0, 0), Vector2(540, 220),
                            Vector2(240, 200), Vector2(0, 0));
    ui::Panel(result, kWhite);
    // Two nested objects share the name "Result": the outer one is the white frame, this one the
    // swatch, 12 smaller on each side.
    ui::Panel(ui::Rect(result, "Result", Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(-24, -24)),
              kWhite, false);
    ui::Label(ui::Rect(root, "Hint", Vector2(0, 0), Vector2(0, 0), Vector2(540, 50), Vector2(300, 130),
                       Vector2(0, 0)),
              "hue, shade\nand opacity", 36, Color(1, 1, 1, 0.8f), TextAnchor::MiddleLeft, false);
    return root->GetSceneObject().AddComponent<ColorPicker>();
}

void Button(RectTransform* card, const char* name, float x, const Color& c, const char* caption,
            UIButtonType type) {
    // Anchored to the card's bottom edge, so the button covers 40 to 160 above it. Build places
    // the three at -320, 0 and 320, which with a width of 290 leaves gaps of 30.
    auto* r = ui::At(card, name, Vector2(0.5f, 0), Vector2(x, 100), Vector2(290, 120));
    ui::Panel(r, c);
    ui::Label(ui::Stretch(r, "Caption"), caption, 54, kWhite);
    r->GetSceneObject().AddComponent<UIButton>()->type = type;
}
} // namespace

void SettingsScreen::Build(RectTransform* canvas, RectTransform* menu) {
    // Last on the canvas, so that it lies over every screen.
    auto* holder = ui::Stretch(canvas, "GameSettings");
    // The card keeps clear of a notch and the home bar; the shade around it covers the screen
    // and takes the presses around the card.
    auto* panel = ui::Stretch(holder, "Panel");
    panel->GetSceneObject().AddComponent<SafeArea>();
    auto* shade = ui::Stretch(panel, "Shade");
    shade->GetSceneObject().AddComponent<SafeArea>()->bleed = true;
    ui::Panel(shade, Color(0.02f, 0.03f, 0.06f, 0.45f), false);
    auto* card = ui::Rect(panel, "Card", Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -40),
                          Vector2(1000, 1640), Vector2(0.5f, 1));
    ui::Panel(card, kCard);
    ui::Label(ui::Rect(card, "Title", Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0, -75), Vector2(900, 100)),
              "SETTINGS", 80, palette::Gold);

    using CT = engine::InputField::ContentType;
    // The order of this table is the order of the rows and of the entries in datas. One more row
    // pushes everything below down by 92, but the picker ends at -946 - 480 = -1426 and the
    // buttons begin at -1480, so the card would have to grow too.
    struct StoredRow {
        Data key;
        const char* caption;
        CT type;
    } stored[] = {{Data::Score, "Score", CT::DecimalNumber},        {Data::Level, "Level", CT::IntegerNumber},
                  {Data::Diamond, "Diamonds", CT::IntegerNumber},   {Data::Coin, "Coins", CT::IntegerNumber},
                  {Data::PlayerSkinIdx, "Skin", CT::IntegerNumber}, {Data::PlayerName, "Name", CT::Standard}};
    std::vector<SaveboxData> datas;
    int row = 0;
    for (const StoredRow& s : stored) {
        Field(Row(card, row++, s.caption, "InputField"), s.type);
        datas.push_back({s.key, nullptr});
    }
    Switch(Row(card, row++, "Vibration", "Toggle"));
    datas.push_back({Data::IsVibration, nullptr});
    // The controls in row order (the rectangles named after their kind, after each caption).
    int i = 0;
    // Pairs by position: the n-th child named "InputField" or "Toggle" goes to the n-th entry, so
    // there must be as many such children as entries, here six fields and one toggle for seven.
    // Captions have names such as "ScoreCaption" and are passed over.
    for (std::size_t c = 0; c < card->GetTransform().ChildCount(); ++c) {
        engine::SceneObject& child = card->GetTransform().GetChild(c)->GetSceneObject();
        if (child.Name() == "InputField" || child.Name() == "Toggle") datas[i++].go = &child;
    }

    // Reserves row 7 for the drop-down, although it is made after the picker. The colour caption
    // then takes row 8 at -896, and the picker's top lies 50 lower at -946.
    const int followRow = row++;
    ui::Label(ui::Rect(card, "ColourCaption", Vector2(0, 1), Vector2(0, 1),
                       Vector2(60, kFirstRow - kRowH * float(row)), Vector2(600, kRowH - 14),
                       Vector2(0, 0.5f)),
              "Player colour", 46, kWhite, TextAnchor::MiddleLeft);
    ColorPicker* picker = Picker(card, kFirstRow - kRowH * float(row) - 50);
    // The follow type last, so that its open list lies over the picker.
    engine::Dropdown* follow =
        Choice(Row(card, followRow, "Follow type", "Dropdown", 560),
               {"None", "Hud", "HudPointer", "HudPointerOff", "Follow", "FollowPointer", "FollowPointerOff"});

    Button(card, "SaveButton", -320, palette::Rgb(102, 187, 106), "SAVE", UIButtonType::Save);
    Button(card, "ClearButton", 0, palette::Rgb(239, 83, 80), "CLEAR", UIButtonType::Clear);
    Button(card, "DoneButton", 320, palette::Rgb(66, 133, 244), "DONE", UIButtonType::Done);

    auto* gs = holder->GetSceneObject().AddComponent<GameSettings>();
    // The list is moved out, so datas must not be read after this.
    gs->datas = std::move(datas);
    gs->fieldRows = {{"playerCol", R(&picker->GetSceneObject())},
                     {"followType", R(&follow->GetSceneObject())}};

    // The way in: a small button at the top right of the start menu.
    if (DevMode::on) OpenButton(menu, Vector2(-95, -95));
}

void SettingsScreen::OpenButton(RectTransform* screen, Vector2 pos) {
    // The anchor is the top right corner, so pos has to be negative to point inwards. At -95 a
    // button of 130 keeps 30 clear of both edges.
    auto* open = ui::At(screen, "SettingsButton", Vector2(1, 1), pos, Vector2(130, 130));
    ui::Panel(open, Color(0.05f, 0.08f, 0.16f, 0.55f));
    ui::Label(ui::Stretch(open, "Caption"), "SET", 40, kWhite);
    open->GetSceneObject().AddComponent<UIButton>()->type = UIButtonType::Settings;
}

} // namespace content
