/*
 * Builds the game's screens in code: one canvas laid out for 1080 x 1920 units, holding the HUD,
 * the start menu, the pause screen and the result screens. Screens::Build makes the controller
 * first, then runs the builders; a builder either fills the controller's fields itself or returns
 * its component for Build to store. Small helpers make the recurring parts: captioned buttons,
 * leaderboards, inset screens and formatted texts. The builders create objects and wire references
 * between them; what the screens show later is up to the attached components.
 */
#include "content/screens/Screens.h"

#include <algorithm>

#include "content/art/Palette.h"
#include "content/feel/BladeHint.h"
#include "content/feel/Countdown.h"
#include "content/feel/DevMode.h"
#include "content/feel/FailReason.h"
#include "content/feel/IronShine.h"
#include "content/feel/KeyHint.h"
#include "content/feel/Pulse.h"
#include "content/feel/ResultBreakdown.h"
#include "content/feel/ResultCanvas.h"
#include "content/screens/CanvasFit.h"
#include "content/screens/MenuSwitches.h"
#include "content/screens/PauseKey.h"
#include "content/screens/SafeArea.h"
#include "content/screens/SettingsScreen.h"
#include "content/screens/UiKit.h"
#include "content/skins/SkinProgress.h"
#include "content/skins/SkinShop.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/ui/BlinkText.h"
#include "game/ui/CanvasController.h"
#include "game/ui/FormatTxt.h"
#include "game/ui/GameOver.h"
#include "game/ui/HudTime.h"
#include "game/ui/LeaderBoard.h"
#include "game/ui/LevelBar.h"
#include "game/ui/LevelCompleted.h"
#include "game/ui/NewBest.h"
#include "game/ui/TutorialHand.h"
#include "game/ui/UIButton.h"

namespace content {

namespace {
using engine::Color;
using engine::RectTransform;
using engine::TextAnchor;
using engine::Vector2;
using ui::At;
using ui::Label;
using ui::Panel;
using ui::Rect;
using ui::Stretch;

const Color kWhite = Color::White();
const Color kDark = palette::Ink;
// Partly transparent, so the run stays visible behind a screen that uses it.
const Color kShade(0.05f, 0.07f, 0.12f, 0.62f);
const Color kGold = palette::Gold;
const Color kRed = palette::Rgb(239, 83, 80);
const Color kGreen = palette::Rgb(102, 187, 106);

// Deduces the reference's type from the pointer. Where a field holds a base type, such as Graphic
// or Transform, the Ref is spelled out instead.
template <class T> engine::Ref<T> R(T* p) {
    return engine::Ref<T>(p);
}

// Puts the formatter on the text's own object and returns it. The screens store this component
// rather than the text, so a value passes through the pattern on its way to the label.
FormatTxt* Format(engine::Text* t, const char* format) {
    auto* f = t->GetSceneObject().AddComponent<FormatTxt>();
    f->txt = R(t);
    f->format = format;
    return f;
}

// A wide button with a caption; acts when the finger goes down on it.
RectTransform* Button(RectTransform* parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size,
                      const Color& c, const char* caption, int fontSize, UIButtonType type) {
    auto* r = At(parent, name, anchor, pos, size);
    Panel(r, c);
    // Dark on a light button, white on a dark one: the caption keeps a strong contrast.
    const float light = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    // The green buttons come to about 0.64 and get the dark caption; the black pause button comes
    // to 0 and gets white. The alpha test is there because a faint plate takes on the look of what
    // lies behind it, whatever its own colour.
    const bool dark = light > 0.35f && c.a > 0.5f;
    // The caption has to stay the button's first child: BuildMenu fetches it with GetChild(0).
    Label(Stretch(r, "Caption"), caption, fontSize, dark ? kDark : kWhite, TextAnchor::MiddleCenter, !dark);
    r->GetSceneObject().AddComponent<UIButton>()->type = type;
    return r;
}

// A board of `slots` rows: background image, the name as child 0, the score as child 1.
LeaderBoard* Board(RectTransform* parent, const char* name, Vector2 anchor, Vector2 pos, float width,
                   float rowH, int slots, bool hud) {
    // The pivot is at the top edge, so the board hangs down from pos and more slots extend it
    // downwards. Five slots of 80 make it 400 high.
    auto* r = Rect(parent, name, anchor, anchor, pos, Vector2(width, rowH * slots), Vector2(0.5f, 1));
    for (int i = 0; i < slots; ++i) {
        // Rows step down by rowH but are 8 lower than that, which leaves the gap between them:
        // with 80, the tops lie at 0, -80, -160 and so on, and a row is 72 high. The anchors span
        // the board, so a width of 0 means its full width.
        auto* row = Rect(r, "Row" + std::to_string(i), Vector2(0, 1), Vector2(1, 1), Vector2(0, -rowH * i),
                         Vector2(0, rowH - 8), Vector2(0.5f, 1));
        Panel(row, Color(0, 0, 0, 0.3f))->raycastTarget = false;
        auto* n = Rect(row, "Name", Vector2(0, 0), Vector2(0.7f, 1), Vector2(24, 0), Vector2(-24, 0));
        // Half the row's height, but at least 44: a row of 80 would give 40 and gets 44.
        const int font = std::max(44, static_cast<int>(rowH * 0.5f)); // 15 px on a 360-px screen
        Label(n, "", font, kWhite, TextAnchor::MiddleLeft);
        auto* s = Rect(row, "Score", Vector2(0.7f, 0), Vector2(1, 1), Vector2(-24, 0), Vector2(-24, 0));
        Label(s, "", font, kWhite, TextAnchor::MiddleRight);
    }
    auto* lb = r->GetSceneObject().AddComponent<LeaderBoard>();
    lb->isHud = hud;
    // Positions among a row's children, given as text. Name must therefore be created before
    // Score, and nothing may be put in front of them.
    lb->nameChild = "0";
    lb->scoreChild = "1";
    lb->nameFormat = hud ? "(place). (name)" : "(name)";
    return lb;
}

// A screen's controls stay inside the safe area; its shade still covers the whole screen.
RectTransform* Inset(RectTransform* r) {
    // Hands its argument back, so that it can wrap the call that creates the rectangle.
    r->GetSceneObject().AddComponent<SafeArea>();
    return r;
}

RectTransform* Screen(RectTransform* canvas, const char* name, const Color& shade) {
    auto* r = Inset(Stretch(canvas, name));
    auto* back = Stretch(r, "Shade");
    // The shade is a child of the inset rectangle and would end where that ends. Its own SafeArea
    // cancels the parent's: an inset that pulls the parent's top down by 45 units pushes the
    // shade's top up by the same 45.
    back->GetSceneObject().AddComponent<SafeArea>()->bleed = true;
    // The shade takes no pointer hits itself. It is made before the screen's other children, as
    // the background they stand on.
    Panel(back, shade, false)->raycastTarget = false;
    return r;
}

// Returns the menu because the skin shop and the settings screen are built onto it afterwards.
RectTransform* BuildMenu(RectTransform* canvas, CanvasController& cc) {
    auto* menu = Inset(Stretch(canvas, "Menu"));
    cc.menu = R(&menu->GetSceneObject());
    auto* band = Rect(menu, "TitleBand", Vector2(0, 1), Vector2(1, 1), Vector2(0, -235), Vector2(0, 300),
                      Vector2(0.5f, 1));
    Panel(band, Color(0.05f, 0.08f, 0.16f, 0.45f), false)->raycastTarget = false;
    Label(At(menu, "Title", Vector2(0.5f, 1), Vector2(0, -330), Vector2(1000, 160)), "FORGE RUNNER", 132,
          kGold);
    Label(At(menu, "Tagline", Vector2(0.5f, 1), Vector2(0, -460), Vector2(1000, 80)),
          "collect iron  -  forge a sword  -  cut through", 44, kWhite);

    // The name: a white field holding the stored name.
    Label(At(menu, "NameCaption", Vector2(0.5f, 0.5f), Vector2(0, 330), Vector2(700, 70)), "YOUR NAME", 44,
          kWhite);
    auto* field = At(menu, "PlayerName", Vector2(0.5f, 0.5f), Vector2(0, 230), Vector2(720, 130));
    Panel(field, Color(1, 1, 1, 0.95f));
    auto* text = Label(Stretch(field, "Text"), "", 60, kDark, TextAnchor::MiddleCenter, false);
    auto* hint = Label(Stretch(field, "Placeholder"), "tap to type", 52, Color(0.5f, 0.5f, 0.55f, 1),
                       TextAnchor::MiddleCenter, false);
    auto* input = field->GetSceneObject().AddComponent<engine::InputField>();
    input->textComponent = R(text);
    // The typed text and the hint fill the same field, one on top of the other, and the input
    // field needs to know both to tell them apart.
    input->placeholder = engine::Ref<engine::Graphic>(hint);
    input->characterLimit = 16;

    // The tutorial hand traces a figure of eight: drag to steer.
    auto* tutorial = At(menu, "Tutorial", Vector2(0.5f, 0.5f), Vector2(0, -260), Vector2(10, 10));
    auto* handR = At(tutorial, "Hand", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(150, 150));
    auto* hand = handR->GetSceneObject().AddComponent<engine::Image>();
    hand->sprite = ui::HandSprite();
    hand->raycastTarget = false;
    auto* handShadow = handR->GetSceneObject().AddComponent<engine::Shadow>();
    handShadow->effectColor = Color(0, 0, 0, 0.5f);
    handShadow->effectDistance = Vector2(5, -6);
    auto* th = tutorial->GetSceneObject().AddComponent<TutorialHand>();
    th->handTf = engine::Ref<engine::Transform>(&handR->GetTransform());
    // The centre is listed twice because the path crosses itself there: out over the upper left
    // and the lower right, back over the upper right and the lower left, ending next to the point
    // it started from.
    th->points = {{-260, 0, 0}, {-150, 90, 0}, {0, 0, 0}, {150, -90, 0},
                  {260, 0, 0},  {150, 90, 0},  {0, 0, 0}, {-150, -90, 0}};
    th->speed = 420;
    th->spacing = 12;
    Label(At(menu, "DragHint", Vector2(0.5f, 0.5f), Vector2(0, -430), Vector2(900, 70)), "drag to steer", 46,
          kWhite);

    auto* play = Button(menu, "PlayButton", Vector2(0.5f, 0), Vector2(0, 300), Vector2(940, 210), kGold,
                        "TAP TO PLAY", 92, UIButtonType::Play);
    auto* caption = play->GetTransform().GetChild(0)->GetSceneObject().GetComponent<engine::Text>();
    // The pulse goes on the caption's object, found as the button's first child, and not on the
    // button that takes the tap.
    caption->GetSceneObject().AddComponent<Pulse>();
    BuildMenuSwitches(menu);
    return menu;
}

void BuildHud(RectTransform* canvas, CanvasController& cc) {
    auto* hud = Inset(Stretch(canvas, "Hud"));
    cc.hud = R(&hud->GetSceneObject());

    // Level bar: the current level, the progress to the boss, the next level.
    auto* bar = At(hud, "LevelBar", Vector2(0.5f, 1), Vector2(-20, -100), Vector2(500, 40));
    auto* bg = Panel(bar, Color(0, 0, 0, 0.3f));
    auto* fill = Panel(Stretch(bar, "Fill"), kGreen, false);
    // The fill covers the whole bar and is revealed by its fill amount, which is why it is set to
    // the Filled type and starts at 0.
    fill->type = engine::Image::Type::Filled;
    fill->SetFillAmount(0);
    auto* cur = At(bar, "Current", Vector2(0, 0.5f), Vector2(-50, 0), Vector2(92, 92));
    ui::Disc(cur, kGreen);
    auto* curTxt = Label(Stretch(cur, "Text"), "1", 48, kWhite);
    auto* nxt = At(bar, "Next", Vector2(1, 0.5f), Vector2(50, 0), Vector2(92, 92));
    auto* nxtImg = ui::Disc(nxt, Color(0.55f, 0.58f, 0.62f, 1));
    auto* nxtTxt = Label(Stretch(nxt, "Text"), "2", 48, kWhite);
    auto* lb = bar->GetSceneObject().AddComponent<LevelBar>();
    lb->bgImg = R(bg);
    lb->scrImg = R(fill);
    lb->nxtLvlImg = R(nxtImg);
    lb->curLvlTxt = R(curTxt);
    lb->nxtLvlTxt = R(nxtTxt);
    cc.hudLevelBar = R(lb);

    auto* timeBox = At(hud, "Time", Vector2(0.5f, 1), Vector2(-20, -215), Vector2(230, 96));
    auto* timePlate = Panel(timeBox, Color(0, 0, 0, 0.3f));
    auto* time = Label(Stretch(timeBox, "Text"), "02:00", 62, kWhite);
    // Countdown and HudTime are given the same text. HudTime is the one the controller knows;
    // Countdown has the plate as well. Whoever changes how one of them writes to the label must
    // look at the other.
    auto* countdown = timeBox->GetSceneObject().AddComponent<Countdown>();
    countdown->text = R(time);
    countdown->plate = R(timePlate);
    auto* ht = timeBox->GetSceneObject().AddComponent<HudTime>();
    ht->txt = R(time);
    cc.hudTime = R(ht);

    auto* score = Label(At(hud, "Score", Vector2(1, 1), Vector2(-250, -225), Vector2(440, 80)), "0", 56,
                        kGold, TextAnchor::MiddleRight);
    cc.hudScore = R(Format(score, "SCORE (data)"));
    // Pivoted at its right edge, so its bump on a kill grows into the screen, not off it.
    auto* kills = Label(ui::Rect(hud, "Kills", Vector2(1, 1), Vector2(1, 1), Vector2(-30, -300),
                                 Vector2(440, 70), Vector2(1, 0.5f)),
                        "0", 46, kWhite, TextAnchor::MiddleRight);
    cc.hudKills = R(Format(kills, "KILLS (data)"));
    // The stack's iron, opposite the kills.
    auto* ironBox = At(hud, "IronCount", Vector2(0, 1), Vector2(150, -300), Vector2(240, 76));
    Panel(ironBox, Color(0, 0, 0, 0.3f))->raycastTarget = false;
    auto* iron = Label(Stretch(ironBox, "Text"), "IRON 0", 46, palette::IronGlow.WithAlpha(1));
    hud->GetSceneObject().AddComponent<IronShine>()->count = R(iron);

    Button(hud, "PauseButton", Vector2(1, 1), Vector2(-85, -100), Vector2(120, 120), Color(0, 0, 0, 0.35f),
           "II", 60, UIButtonType::Pause);
    // Read once, while the HUD is built: switching the mode later does not add or remove this
    // button until the screens are built again.
    if (DevMode::on) SettingsScreen::OpenButton(hud, Vector2(-95, -400));
    // "Main" has no bots: an in-play board would only ever hold the player's own row.

    // The blades of the held sword, and the rule they follow, taught in the first levels.
    auto* blades = Label(At(hud, "Blades", Vector2(1, 1), Vector2(-250, -370), Vector2(440, 70)), "", 46,
                         kWhite, TextAnchor::MiddleRight);
    auto* hintBox = At(hud, "BladeHint", Vector2(0.5f, 0), Vector2(0, 420), Vector2(980, 110));
    Panel(hintBox, kShade)->raycastTarget = false;
    Label(Stretch(hintBox, "Text"), BladeHint::kHint, 56, kGold);
    // The box starts hidden. BladeHint sits on the HUD object, outside the box, so hiding the box
    // does not take along the component that refers to it.
    hintBox->GetSceneObject().SetActive(false);
    auto* bh = hud->GetSceneObject().AddComponent<BladeHint>();
    bh->count = R(blades);
    bh->hint = R(&hintBox->GetSceneObject());
}

void BuildPause(RectTransform* canvas, CanvasController& cc) {
    auto* p = Screen(canvas, "Pause", kShade);
    cc.pause = R(&p->GetSceneObject());
    Label(At(p, "Title", Vector2(0.5f, 0.5f), Vector2(0, 260), Vector2(1000, 160)), "PAUSED", 140, kWhite);
    Button(p, "ResumeButton", Vector2(0.5f, 0.5f), Vector2(0, -60), Vector2(760, 200), kGreen, "RESUME", 90,
           UIButtonType::Resume);
    // This only names the key. PauseKey, added to the canvas in Screens::Build, handles it, so a
    // different key means changing both places.
    auto* hint = Label(At(p, "Hint", Vector2(0.5f, 0.5f), Vector2(0, -220), Vector2(900, 70)),
                       "or press Escape", 44, kWhite);
    hint->GetSceneObject().AddComponent<KeyHint>();
}

// Serves two result screens that differ in object name, title and first subtitle. Each call makes
// its own set of objects, and the caller stores the returned component in the matching controller
// field.
GameOver* BuildGameOver(RectTransform* canvas, const char* name, const char* title, const char* subtitle) {
    auto* p = Screen(canvas, name, kShade);
    Label(At(p, "Title", Vector2(0.5f, 1), Vector2(0, -380), Vector2(1000, 170)), title, 136, kRed);
    // Why it ended, in place of the subtitle once the screen shows.
    auto* why =
        Label(At(p, "Reason", Vector2(0.5f, 1), Vector2(0, -520), Vector2(1000, 100)), subtitle, 84, kWhite);
    auto* what =
        Label(At(p, "ReasonDetail", Vector2(0.5f, 1), Vector2(0, -610), Vector2(1040, 70)), "", 46, kWhite);
    auto* reason = p->GetSceneObject().AddComponent<FailReason>();
    reason->title = R(why);
    reason->detail = R(what);
    auto* score = Label(At(p, "Score", Vector2(0.5f, 1), Vector2(0, -720), Vector2(900, 90)), "", 70, kGold);
    auto* best = Label(At(p, "Best", Vector2(0.5f, 1), Vector2(0, -810), Vector2(900, 70)), "", 52, kWhite);
    auto* go = p->GetSceneObject().AddComponent<GameOver>();
    go->score = R(Format(score, "SCORE (data)"));
    go->best = R(Format(best, "BEST (data)"));
    // The board hangs from the top and ends at 1300, while the replay button is tied to the bottom
    // and reaches up to 425. At a height of 1920 that leaves 195 between them, less the top and
    // bottom insets, so two more rows of 80 would nearly use it up.
    go->leaderBoard = R(Board(p, "Board", Vector2(0.5f, 1), Vector2(0, -900), 760, 80, 5, false));
    Button(p, "ReplayButton", Vector2(0.5f, 0), Vector2(0, 320), Vector2(860, 210), kGreen, "TRY AGAIN", 90,
           UIButtonType::Replay);
    return go;
}

// Laid out from the middle of the screen, apart from the button. The reason labels are wired as on
// the game over screens, but start empty.
NewBest* BuildNewBest(RectTransform* canvas) {
    auto* p = Screen(canvas, "NewBest", kShade);
    auto* why =
        Label(At(p, "Reason", Vector2(0.5f, 0.5f), Vector2(0, 620), Vector2(1000, 100)), "", 84, kWhite);
    auto* what =
        Label(At(p, "ReasonDetail", Vector2(0.5f, 0.5f), Vector2(0, 530), Vector2(1040, 70)), "", 46, kWhite);
    auto* reason = p->GetSceneObject().AddComponent<FailReason>();
    reason->title = R(why);
    reason->detail = R(what);
    Label(At(p, "Title", Vector2(0.5f, 0.5f), Vector2(0, 380), Vector2(1000, 170)), "NEW BEST!", 150, kGold);
    auto* score =
        Label(At(p, "Score", Vector2(0.5f, 0.5f), Vector2(0, 200), Vector2(900, 110)), "", 90, kWhite);
    auto* nb = p->GetSceneObject().AddComponent<NewBest>();
    // The pattern is the bare value, since the title above already says what it is.
    nb->score = R(Format(score, "(data)"));
    Button(p, "ReplayButton", Vector2(0.5f, 0), Vector2(0, 320), Vector2(860, 210), kGreen, "PLAY AGAIN", 90,
           UIButtonType::Replay);
    return nb;
}

LevelCompleted* BuildLevelCompleted(RectTransform* canvas) {
    auto* p = Screen(canvas, "LevelCompleted", Color(0.05f, 0.12f, 0.08f, 0.55f));
    auto* lvl = Label(At(p, "Title", Vector2(0.5f, 1), Vector2(0, -380), Vector2(1000, 170)), "", 110, kGold);
    Label(At(p, "Subtitle", Vector2(0.5f, 1), Vector2(0, -500), Vector2(1000, 90)), "COMPLETED!", 80, kWhite);
    auto* lc = p->GetSceneObject().AddComponent<LevelCompleted>();
    lc->level = R(Format(lvl, "LEVEL (data)"));
    // The score's breakdown, counted up line by line.
    auto* breakdown = p->GetSceneObject().AddComponent<ResultBreakdown>();
    // Pointers to the breakdown's own fields, so the loop can create a label and store it in one
    // step. The order must match the names below. A further line needs an entry in both arrays, a
    // higher loop bound and a look at the tests on i, which make the total (2) larger and the
    // total, coins and diamond (2, 4, 5) gold.
    engine::Ref<engine::Text>* lines[] = {&breakdown->kills, &breakdown->finish, &breakdown->total,
                                          &breakdown->best,  &breakdown->coins,  &breakdown->diamond};
    const char* names[] = {"Kills", "FinishBonus", "Total", "BestLine", "CoinsLine", "DiamondLine"};
    // Lines are 100 apart: the kills at -640, the total at -840, the diamond at -1140. The skin
    // bar at -1240 takes the next step, so a seventh line would land on it.
    for (int i = 0; i < 6; ++i)
        *lines[i] = R(Label(At(p, names[i], Vector2(0.5f, 1),
                               Vector2(0, -640 - 100.0f * static_cast<float>(i)), Vector2(900, 90)),
                            "", i == 2 ? 84 : 64, i == 2 || i >= 4 ? kGold : kWhite));
    // The way to the next skin, filling as the coins come in.
    auto* toSkin = At(p, "SkinProgress", Vector2(0.5f, 1), Vector2(0, -1240), Vector2(760, 36));
    Panel(toSkin, Color(0, 0, 0, 0.35f));
    auto* skinFill = Panel(Stretch(toSkin, "Fill"), kGold, false);
    skinFill->type = engine::Image::Type::Filled;
    skinFill->SetFillAmount(0);
    auto* progress = p->GetSceneObject().AddComponent<SkinProgress>();
    progress->fill = R(skinFill);
    progress->text = R(Label(
        At(p, "SkinProgressText", Vector2(0.5f, 1), Vector2(0, -1305), Vector2(1000, 70)), "", 48, kWhite));
    lc->leaderBoard = R(Board(p, "Board", Vector2(0.5f, 1), Vector2(0, -1380), 760, 80, 5, false));
    lc->time = 4.5f;
    // One tap anywhere goes on at once; otherwise the next level comes by itself.
    auto* next = Stretch(p, "NextButton");
    // Fully transparent but, unlike the shade, left open to pointer hits: it is the surface that
    // catches the tap.
    Panel(next, Color(0, 0, 0, 0), false);
    // The same type as the "TRY AGAIN" and "PLAY AGAIN" buttons, so the type alone does not tell
    // which level comes next.
    next->GetSceneObject().AddComponent<UIButton>()->type = UIButtonType::Replay;
    Label(At(p, "Next", Vector2(0.5f, 0), Vector2(0, 300), Vector2(900, 90)), "tap for the next level", 60,
          kWhite);
    return lc;
}
} // namespace

void Screens::Build() {
    auto* canvas = engine::RectTransform::Create("Canvas");
    auto* c = canvas->GetSceneObject().AddComponent<engine::Canvas>();
    // Positions and sizes in the builders are in these units. Set before CanvasFit is added,
    // because that divides by the reference height.
    c->referenceResolution = Vector2(1080, 1920);
    canvas->GetSceneObject().AddComponent<CanvasFit>();
    canvas->GetSceneObject().AddComponent<PauseKey>();
    // Held as the base type: the builders see a plain CanvasController, and the result screens'
    // additions stay inside ResultCanvas.
    CanvasController* cc = canvas->GetSceneObject().AddComponent<ResultCanvas>();

    BuildHud(canvas, *cc);
    // Kept for the skin shop and the settings screen below, so the menu has to be built before
    // them.
    RectTransform* menu = BuildMenu(canvas, *cc);
    BuildPause(canvas, *cc);
    // The two calls fill different fields: one for a run that is over, one for a level that was
    // not completed. Swapping them would show the wrong title.
    cc->gameOverComplete = R(BuildGameOver(canvas, "GameOver", "GAME OVER", "the run is over"));
    cc->gameOverUnCompleted = R(BuildGameOver(canvas, "LevelFailed", "LEVEL FAILED", "try it once more"));
    cc->newBest = R(BuildNewBest(canvas));
    cc->levelCompleted = R(BuildLevelCompleted(canvas));
    SkinShop::Build(canvas, menu);
    SettingsScreen::Build(canvas, menu);
}

} // namespace content
