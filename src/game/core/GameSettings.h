#pragma once

#include "engine/core/FieldValue.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/Data.h"
#include "game/core/GameState.h"
#include "game/core/SaveboxData.h"
#include "game/core/Singleton.h"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class InputField;
}

// The in-game tuning panel: shows chosen stored values in ordinary controls, writes edits back
// to the game controller's static field of the same name and to the store, and can erase the
// whole store. While the panel is open the game is frozen (time scale 0, state Settings).
//
// Besides the stored rows, `fieldRows` bind controls to the game controller's own (scene)
// fields by name, such as the player colour and the follow type; they are shown and saved with
// the rest, and what was saved is given to the controller of every later scene of this launch
// (they are not stored).
class GameSettings : public Singleton<GameSettings> {
public:
    // A control bound to an instance field of the game controller.
    struct FieldRow {
        std::string name;
        engine::Ref<engine::SceneObject> go;
    };

    std::vector<SaveboxData> datas;
    engine::Ref<engine::SceneObject> panelSettings; // the first child; hidden at creation
    GameState tmpState = GameState::Starting;       // the state before the panel opened
    std::vector<FieldRow> fieldRows;

    // Done() when the panel shows, otherwise Show().
    virtual void Settings();
    virtual void Show();
    virtual void Done();
    // Both leave the start menu's name field showing the stored name.
    virtual void Save();
    // Erases every key of the store (not only the rows'), then resets every row from the
    // defaults.
    virtual void Clear();

    // A key without a static field of its name in the game controller is a set-up error: it is
    // logged and the row is left alone.
    void ShowData(Data key, engine::SceneObject* go);
    void SaveData(Data key, engine::SceneObject* go);
    void ResetData(Data key, engine::SceneObject* go);

    // Child i of go gets vals[i] as text.
    static void SetVecGo(engine::SceneObject* go, std::span<const float> vals);
    // Child i's input field as a float, 0 when it is not a number (or missing).
    static float InpVal(engine::SceneObject* go, int i);
    // key read from the store as T, written into the field as text (empty for an empty text).
    template <class T> static T GetValSetInp(engine::InputField* inp, Data key);

    // Drops the saved field-row values (a fresh launch, or a test).
    static void ForgetFieldRows();

    void Awake() override;

private:
    void ShowField(const FieldRow& row);
    void SaveField(const FieldRow& row);
    // The start menu's name field (when the scene has one) shows the stored name.
    static void ShowStoredNameOnMenu();

    // The saved values of the field rows, by field name, for the next scenes.
    static inline std::vector<std::pair<std::string, engine::FieldValue>> kept_;
};
