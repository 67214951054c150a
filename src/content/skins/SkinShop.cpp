/*
 * Builds the skin screen once in code, hides it, and from then on switches it and the start menu
 * on and off in turn. A press reaches Open, Close or Pick through the SkinTap on a button or card,
 * and Pick changes what is owned or chosen through Skins. Refresh rewrites the coins line and the
 * cards from the current state. Update calls it when the coins or the chosen skin differ from what
 * was last drawn.
 */
#include "content/skins/SkinShop.h"

#include "content/art/Palette.h"
#include "content/screens/SafeArea.h"
#include "content/screens/UiKit.h"
#include "content/skins/SkinTap.h"
#include "content/skins/Skins.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/ui/SkinController.h"

#include <string>

namespace content {

namespace {
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

constexpr int kColumns = 5;
constexpr float kCardW = 196, kCardH = 300, kGap = 8;

const Color kCard(0.1f, 0.12f, 0.19f, 0.9f);
const Color kChosen = palette::Gold;
const Color kOwned(0.26f, 0.52f, 0.96f, 1);
const Color kLocked(0.35f, 0.37f, 0.42f, 1);

// `what` is either a skin's index or one of SkinTap's two codes; the codes are negative, so no
// index can be mistaken for one.
SkinTap* Tap(RectTransform* r, SkinShop* shop, int what) {
    auto* t = r->GetSceneObject().AddComponent<SkinTap>();
    t->shop = engine::Ref<SkinShop>(shop);
    t->what = what;
    return t;
}
} // namespace

SkinShop* SkinShop::Build(RectTransform* canvas, RectTransform* menu) {
    auto* screen = ui::Stretch(canvas, "Skins");
    screen->GetSceneObject().AddComponent<SkinController>();
    auto* shop = screen->GetSceneObject().AddComponent<SkinShop>();
    shop->menu_ = engine::Ref<engine::SceneObject>(&menu->GetSceneObject());

    // The cards keep clear of a notch and the home bar. A plate over the top of the screen (out
    // to its edges) takes the presses there; the runner stays in view below it, wearing what is
    // chosen.
    screen->GetSceneObject().AddComponent<SafeArea>();
    auto* shade = ui::Stretch(screen, "Shade");
    shade->GetSceneObject().AddComponent<SafeArea>()->bleed = true;
    auto* plate = ui::Rect(shade, "Plate", Vector2(0, 1), Vector2(1, 1), Vector2(0, 0), Vector2(0, 930),
                           Vector2(0.5f, 1));
    ui::Panel(plate, Color(0.05f, 0.07f, 0.12f, 0.8f), false);
    ui::Label(ui::At(screen, "Title", Vector2(0.5f, 1), Vector2(0, -110), Vector2(900, 120)), "SKINS", 100,
              palette::Gold);
    shop->coins_ = engine::Ref<engine::Text>(
        ui::Label(ui::At(screen, "Coins", Vector2(0.5f, 1), Vector2(0, -220), Vector2(900, 80)), "", 60,
                  Color::White()));

    const auto& skins = Skins::All();
    // Five cards of 196 and four gaps of 8 make a row 1012 wide. The first column's centre is
    // therefore at -506 + 98 = -408 from the middle, and each further column lies 204 to the
    // right.
    const float rowW = kColumns * kCardW + (kColumns - 1) * kGap;
    for (int i = 0; i < static_cast<int>(skins.size()); ++i) {
        const Skins::Skin& s = skins[static_cast<std::size_t>(i)];
        const float x = -rowW / 2 + kCardW / 2 + static_cast<float>(i % kColumns) * (kCardW + kGap);
        // Measured down from the top: row 0 is centred at -450 and row 1 at -758, so ten skins
        // reach down to -908. More than two rows would run past the plate, which is 930 high.
        const float y = -300 - kCardH / 2 - static_cast<float>(i / kColumns) * (kCardH + kGap);
        auto* card = ui::At(screen, "Skin" + std::to_string(i), Vector2(0.5f, 1), Vector2(x, y),
                            Vector2(kCardW, kCardH));
        // The frame starts in the locked colour and Refresh sets the real one. The inner panel is
        // 14 smaller in each direction, which leaves the frame showing as a border 7 wide.
        engine::Image* frame = ui::Panel(card, kLocked);
        auto* inner = ui::Rect(card, "Inner", Vector2(0, 0), Vector2(1, 1), Vector2(0, 0), Vector2(-14, -14));
        // Whatever lies over the frame gives up its raycasts, so a touch anywhere on the card
        // lands on the frame and reaches the card's SkinTap.
        ui::Panel(inner, kCard)->raycastTarget = false;
        // The colours: the body as a disc, the limbs below it, the trail's colour as a ring.
        ui::Disc(ui::At(card, "Trail", Vector2(0.5f, 1), Vector2(0, -85), Vector2(130, 130)), s.trail)
            ->raycastTarget = false;
        // Made after the trail's disc so that it lies on top: 100 over 130 leaves a ring 15 wide.
        ui::Disc(ui::At(card, "Body", Vector2(0.5f, 1), Vector2(0, -85), Vector2(100, 100)), s.body)
            ->raycastTarget = false;
        ui::Panel(ui::At(card, "Limbs", Vector2(0.5f, 1), Vector2(0, -160), Vector2(80, 22)), s.limbs, false)
            ->raycastTarget = false;
        ui::Label(ui::At(card, "Name", Vector2(0.5f, 0), Vector2(0, 98), Vector2(kCardW - 16, 56)), s.name,
                  44, Color::White())
            ->raycastTarget = false;
        engine::Text* status =
            ui::Label(ui::At(card, "Status", Vector2(0.5f, 0), Vector2(0, 42), Vector2(kCardW - 16, 56)), "",
                      44, palette::Gold);
        status->raycastTarget = false;
        Tap(card, shop, i);
        // Cards must be added in the order of the skin table, because Refresh takes a card's place
        // in this list as its skin's index.
        shop->cards_.push_back({engine::Ref<engine::Image>(frame), engine::Ref<engine::Text>(status)});
    }

    auto* back = ui::At(screen, "SkinsBack", Vector2(0.5f, 0), Vector2(0, 220), Vector2(600, 170));
    ui::Panel(back, palette::Rgb(102, 187, 106));
    ui::Label(ui::Stretch(back, "Caption"), "BACK", 80, Color::White());
    Tap(back, shop, SkinTap::kClose);

    // The way in: top left of the start menu.
    auto* open = ui::At(menu, "SkinsButton", Vector2(0, 1), Vector2(170, -100), Vector2(280, 130));
    ui::Panel(open, Color(0.05f, 0.08f, 0.16f, 0.7f));
    ui::Label(ui::Stretch(open, "Caption"), "SKINS", 56, palette::Gold);
    // This tap hangs on the menu and not on the screen, so it can be pressed while the screen is
    // switched off.
    Tap(open, shop, SkinTap::kOpen);

    screen->GetSceneObject().SetActive(false);
    return shop;
}

void SkinShop::Open() {
    // Outside the Starting state the press is ignored, so the screen can't cover a run in
    // progress.
    if (GameController::State != GameState::Starting) return;
    if (menu_) menu_->SetActive(false);
    GetSceneObject().SetActive(true);
    // Draws on every opening, even when coins and choice are as before, a case Update would leave
    // alone.
    Refresh();
}

void SkinShop::Close() {
    GetSceneObject().SetActive(false);
    if (menu_) menu_->SetActive(true);
}

bool SkinShop::Pick(int skin) {
    // An owned skin is only chosen and costs nothing again; one not owned goes to Buy, which also
    // chooses it when the purchase succeeds.
    const bool done = Skins::Owned(skin) ? Skins::Choose(skin) : Skins::Buy(skin);
    Refresh();
    return done;
}

// Two comparisons a frame spare the texts from being rebuilt each time, and still catch a change
// that did not come through Pick.
void SkinShop::Update() {
    if (GameController::Coin != shownCoins_ || Skins::Chosen() != shownSkin_) Refresh();
}

void SkinShop::Refresh() {
    // Records what is about to be drawn, so the next Update finds both values equal and stays
    // quiet until one of them moves.
    shownCoins_ = GameController::Coin;
    shownSkin_ = Skins::Chosen();
    if (coins_)
        coins_->text = "COINS  " + std::to_string(shownCoins_) + "     DIAMONDS  " +
                       std::to_string(GameController::Diamond);
    const auto& skins = Skins::All();
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const int idx = static_cast<int>(i);
        // Chosen wins over owned in the text and the frame: with skin 1 chosen and only 0 and 1
        // owned, card 0 reads OWNED, card 1 reads ON and the others show their prices.
        const bool chosen = idx == shownSkin_, owned = Skins::Owned(idx);
        if (Card& c = cards_[i]; c.status) {
            c.status->text = chosen ? "ON" : (owned ? "OWNED" : std::to_string(skins[i].price));
            // Gold also marks a price the coins cover. With 300 coins and only skin 0 owned, OCEAN
            // (100) and FOREST (250) are gold, while SUNSET (500) and dearer ones are grey.
            c.status->color = chosen || owned || skins[i].price <= shownCoins_
                                  ? palette::Gold
                                  : Color(0.75f, 0.75f, 0.78f, 1);
            if (c.frame) c.frame->color = chosen ? kChosen : (owned ? kOwned : kLocked);
        }
    }
}

} // namespace content
