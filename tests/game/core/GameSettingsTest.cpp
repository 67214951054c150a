/*
 * Exercises the settings panel, which copies controller values into UI controls when it opens and
 * writes them back on Save. Rows come in two kinds: datas rows tie a Data key to a static of the
 * controller and to the store, while fieldRows name a field of the controller object. Show and
 * Done, or the Settings toggle, bracket an edit by freezing time and remembering the state to
 * return to. Clear wipes the store and puts the defaults back into statics and controls.
 */
#include "game/core/GameSettings.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/GameFixture.h"
#include "game/core/A.h"
#include "game/core/ExtensionData.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/ui/CanvasController.h"
#include "game/ui/ColorPicker.h"
#include "game/ui/ColorPickerRig.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
namespace tc = ExtensionTypeCast;

class GameSettingsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::Screen::SetSize(800, 600);
        gc = engine::SceneObject::Create("GameController")->AddComponent<GameController>();
        canvas = engine::RectTransform::Create("Canvas");
        canvas->GetSceneObject().AddComponent<engine::Canvas>()->referenceResolution = Vector2(800, 600);
        // The panel is the settings object's first child; the controls sit on it.
        auto* holder = engine::RectTransform::Create("GameSettings", canvas);
        panel = engine::RectTransform::Create("Panel", holder);
        level = Control<engine::InputField>("InputField");
        name = Control<engine::InputField>("InputField");
        vibration = Control<engine::Toggle>("Toggle");
        follow = Control<engine::Dropdown>("Dropdown");
        // The dropdown's index is used as the int of FollowType, so the labels have to stand in
        // the order of the enum's values.
        follow->options = {"None",   "Hud",           "HudPointer",      "HudPointerOff",
                           "Follow", "FollowPointer", "FollowPointerOff"};
        picker = rig::BuildPicker(panel);
        gs = holder->GetSceneObject().AddComponent<GameSettings>();
        // These keys lead to statics by their Data name, so each row needs a controller static of
        // that name.
        gs->datas = {{Data::Level, &level->GetSceneObject()},
                     {Data::PlayerName, &name->GetSceneObject()},
                     {Data::IsVibration, &vibration->GetSceneObject()}};
        // These rows give the field name as text, so a field renamed in the controller has to be
        // renamed here too.
        gs->fieldRows = {{"playerCol", &picker->GetSceneObject()}, {"followType", &follow->GetSceneObject()}};
        // The first frame runs start-up, after which the panel is hidden; every test therefore
        // begins with it closed.
        Frame();
    }
    void TearDown() override {
        // Some tests end with the panel open and time frozen. The time scale is global, so without
        // this the next test would inherit a stopped clock.
        engine::Time::SetTimeScale(1);
        GameFixture::TearDown();
    }
    // kind becomes the object's name, and the name matters: the "Notes" row further down carries
    // an InputField component and is still treated as an unknown control.
    template <class T> T* Control(const char* kind) {
        return engine::RectTransform::Create(kind, panel)->GetSceneObject().AddComponent<T>();
    }

    GameController* gc = nullptr;
    engine::RectTransform* canvas = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::InputField *level = nullptr, *name = nullptr;
    engine::Toggle* vibration = nullptr;
    engine::Dropdown* follow = nullptr;
    ColorPicker* picker = nullptr;
    GameSettings* gs = nullptr;
};

TEST_F(GameSettingsTest, OpeningFreezesTheGameAndDoneRestoresTheState) {
    EXPECT_EQ(gs->panelSettings.Get(), &panel->GetSceneObject());
    EXPECT_FALSE(panel->GetSceneObject().IsActiveSelf());
    // The values go into the controller and not the store, so the texts checked below show which
    // of the two the panel reads.
    GameController::State = GameState::Playing;
    GameController::Level = 3;
    GameController::PlayerName = "Ana";
    GameController::IsVibration = false;
    gc->playerCol = engine::Color(0, 1, 0, 1);
    gc->followType = FollowType::HudPointer;

    // Settings is a toggle: this call opens the panel, and the same call further down closes it.
    A::GS().Settings();
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_EQ(GameController::State, GameState::Settings);
    // tmpState holds the state to return to, because State itself reads Settings while the panel
    // is open.
    EXPECT_EQ(gs->tmpState, GameState::Playing);
    EXPECT_TRUE(panel->GetSceneObject().IsActiveSelf());
    // The controls show the controller's values.
    EXPECT_EQ(level->GetText(), "3");
    EXPECT_EQ(name->GetText(), "Ana");
    EXPECT_FALSE(vibration->IsOn());
    EXPECT_EQ(follow->Value(), int(FollowType::HudPointer));
    EXPECT_EQ(picker->Color(), engine::Color(0, 1, 0, 1));
    const float before = engine::Time::Now();
    Frame(10);
    EXPECT_EQ(engine::Time::Now(), before); // frozen

    A::GS().Settings();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_FALSE(panel->GetSceneObject().IsActiveSelf());

    // Even a game paused before opening runs again after Done.
    GameController::State = GameState::Pause;
    engine::Time::SetTimeScale(0);
    gs->Show();
    gs->Done();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_EQ(GameController::State, GameState::Pause);
}

TEST_F(GameSettingsTest, SaveWritesTheControlsToTheFieldsAndTheStore) {
    // Show fills the controls from the controller, so edits have to come after it or they would be
    // overwritten.
    gs->Show();
    level->SetText("7");
    name->SetText("Bea");
    vibration->SetIsOn(false);
    follow->SetValue(int(FollowType::FollowPointerOff));
    picker->Color(engine::Color(0, 0, 1, 0.5f));
    // Each control is read in its own way: the text "7" becomes the int 7, the toggle a bool, the
    // dropdown's index an enum value, and the picker's colour keeps its alpha of 0.5.
    gs->Save();
    EXPECT_EQ(GameController::Level, 7);
    EXPECT_EQ(engine::Prefs::GetInt("Level"), 7);
    EXPECT_EQ(GameController::PlayerName, "Bea");
    EXPECT_EQ(engine::Prefs::GetString("PlayerName"), "Bea");
    EXPECT_FALSE(GameController::IsVibration);
    EXPECT_FALSE(tc::B(Data::IsVibration));
    // Our own rows reach the controller's scene fields (they are not stored).
    EXPECT_EQ(gc->followType, FollowType::FollowPointerOff);
    EXPECT_EQ(gc->playerCol, engine::Color(0, 0, 1, 0.5f));
    // Saving leaves the panel open.
    EXPECT_TRUE(panel->GetSceneObject().IsActiveSelf());
    // The next scene's controller gets our own rows' saved values.
    gc->followType = FollowType::None;
    // Adding the component is enough, with no frame in between. The value comes from the Save made
    // through the other GameSettings object, so saved rows are not tied to the object that saved
    // them.
    engine::SceneObject::Create("NextSettings")->AddComponent<GameSettings>();
    EXPECT_EQ(gc->followType, FollowType::FollowPointerOff);

    // A text that is not a number saves 0.
    level->SetText("seven");
    // The failed parse is not skipped: 0 replaces the 7 saved earlier in both the static and the
    // store.
    gs->Save();
    EXPECT_EQ(GameController::Level, 0);
    EXPECT_EQ(engine::Prefs::GetInt("Level"), 0);
}

TEST_F(GameSettingsTest, ClearErasesTheWholeStoreAndResetsTheRows) {
    // Neither key belongs to a row. Losing LevelZero has an effect of its own: the next controller
    // start-up reports level 0 again, as on a first start.
    engine::Prefs::SetInt("LevelZero", 1);
    engine::Prefs::SetString("Unrelated", "x");
    ExtensionData::Set(Data::Level, 9);
    ExtensionData::Set(Data::PlayerName, std::string("Cid"));
    GameController::Level = 9;
    GameController::PlayerName = "Cid";
    GameController::IsVibration = false;
    gs->Clear();
    EXPECT_FALSE(engine::Prefs::HasKey("LevelZero"));
    EXPECT_FALSE(engine::Prefs::HasKey("Unrelated"));
    // The defaults have to reach the statics and the controls as well as the store. Show was not
    // called, so Clear itself refills the controls.
    EXPECT_EQ(GameController::Level, 1);
    EXPECT_EQ(GameController::PlayerName, "Player");
    EXPECT_TRUE(GameController::IsVibration);
    EXPECT_EQ(level->GetText(), "1");
    EXPECT_EQ(name->GetText(), "Player");
    EXPECT_TRUE(vibration->IsOn());
    EXPECT_EQ(tc::I(Data::Level), 1);
}

TEST_F(GameSettingsTest, SaveAndClearLeaveTheMenuFieldShowingTheStoredName) {
    // The start menu: its name field, read from the store when the canvas controller starts.
    auto* menu = engine::RectTransform::Create("Menu", canvas);
    auto* menuName = engine::RectTransform::Create("PlayerName", menu)
                         ->GetSceneObject()
                         .AddComponent<engine::InputField>();
    ExtensionData::Set(Data::PlayerName, std::string("Old"));
    auto* cc = canvas->GetSceneObject().AddComponent<CanvasController>();
    // The canvas controller looks up its name field and fills it during this frame. The two ASSERT
    // checks stop the test if that failed, since the cases below would then prove nothing.
    Frame();
    ASSERT_EQ(cc->playerNameInp.Get(), menuName);
    ASSERT_EQ(menuName->GetText(), "Old");

    const struct {
        // A member pointer lets Save and Clear go through identical steps. The typed text survives
        // Save ("Dee" stays "Dee") but not Clear, where "Eve" gives way to the default "Player".
        void (GameSettings::*op)();
        const char* typed;
        const char* shown;
    } cases[] = {{&GameSettings::Save, "Dee", "Dee"}, {&GameSettings::Clear, "Eve", "Player"}};
    for (const auto& c : cases) {
        gs->Show();
        name->SetText(c.typed);
        (gs->*c.op)();
        gs->Done();
        EXPECT_EQ(menuName->GetText(), c.shown);
        EXPECT_EQ(GameController::PlayerName, c.shown);
        EXPECT_EQ(tc::Str(Data::PlayerName), c.shown);
    }
    // The menu hidden (the panel opened during a run) makes no difference.
    menu->GetSceneObject().SetActive(false);
    // The panel is not reopened here: Save takes whatever the control holds at the moment.
    name->SetText("Fay");
    gs->Save();
    EXPECT_EQ(menuName->GetText(), "Fay");
}

TEST_F(GameSettingsTest, RowsWithoutAFieldOrAKnownControl) {
    // Best has no static field in the controller: a logged set-up error, nothing touched.
    auto* best = Control<engine::InputField>("InputField");
    // Typed in so that the unchanged "55" after Show proves the row was skipped and not filled
    // with Best's default of 0.
    best->SetText("55");
    gs->datas.push_back({Data::Best, &best->GetSceneObject()});
    // A control of no known kind: the field's unchanged value is stored.
    auto* other = Control<engine::InputField>("Notes");
    other->SetText("12");
    gs->datas.push_back({Data::Coin, &other->GetSceneObject()});
    // Differs from both Coin's default of 0 and the control's "12", so the 4 found in the store
    // can only have come from this static.
    GameController::Coin = 4;
    gs->Show();
    EXPECT_EQ(best->GetText(), "55");
    gs->Save();
    EXPECT_TRUE(HasLogLine("GameSettings: GameController has no static field named \"Best\""));
    EXPECT_FALSE(engine::Prefs::HasKey("Best"));
    EXPECT_EQ(GameController::Coin, 4);
    EXPECT_EQ(engine::Prefs::GetInt("Coin"), 4);
}

TEST_F(GameSettingsTest, VectorControlsTextsAndNumbers) {
    auto* vec = engine::RectTransform::Create("Vector", panel);
    for (int i = 0; i < 4; ++i)
        engine::RectTransform::Create("c" + std::to_string(i), vec)
            ->GetSceneObject()
            .AddComponent<engine::InputField>();
    const float vals[] = {1.5f, -2, 3};
    // Three values for four children: fields 0 to 2 receive 1.5, -2 and 3, and the last one stays
    // empty. InpVal then reads by child index and answers 0 where there is no number to read.
    GameSettings::SetVecGo(&vec->GetSceneObject(), vals);
    EXPECT_FLOAT_EQ(GameSettings::InpVal(&vec->GetSceneObject(), 0), 1.5f);
    EXPECT_FLOAT_EQ(GameSettings::InpVal(&vec->GetSceneObject(), 1), -2);
    EXPECT_FLOAT_EQ(GameSettings::InpVal(&vec->GetSceneObject(), 3), 0); // empty text
    EXPECT_FLOAT_EQ(GameSettings::InpVal(&vec->GetSceneObject(), 9), 0); // no such child

    ExtensionData::Set(Data::Diamond, 12);
    auto* inp = Control<engine::InputField>("InputField");
    // One call does two things: it returns the stored value and writes it into the input field as
    // text.
    EXPECT_EQ(GameSettings::GetValSetInp<int>(inp, Data::Diamond), 12);
    EXPECT_EQ(inp->GetText(), "12");
}

} // namespace
