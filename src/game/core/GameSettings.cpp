/*
 * Moves values between the tuning panel's controls, the game controller's fields and the
 * persistent store. Two helpers do the control work: ShowControl writes a value into a control and
 * ReadControl reads one back, both choosing the control type by the object's name. Stored rows go
 * through a static field found by the key's name, and the field is the middle step: opening fills
 * controls from it, while saving writes it first and then copies it to the store. Field rows use
 * instance fields instead, and their saved values wait in the static kept_ until Awake applies
 * them to the next scene's controller. Opening and closing come in pairs, since closing restores
 * the state that opening recorded.
 */
#include "game/core/GameSettings.h"

#include "engine/core/FieldRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/core/A.h"
#include "game/core/ExtensionData.h"
#include "game/core/ExtensionTypeCast.h"
#include "game/core/GameController.h"
#include "game/ui/CanvasController.h"
#include "game/ui/ColorPicker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <type_traits>

namespace {

using engine::FieldValue;
namespace tc = ExtensionTypeCast;

engine::ClassFields<GameController>& Fields() {
    return engine::FieldRegistry::Of<GameController>();
}

// The static field a row is bound to, or null (logged: the row is a set-up error).
const engine::FieldInfo* StaticField(Data key) {
    // The key's name doubles as the field's name, so renaming either one alone breaks the row.
    const std::string name(DataName(key));
    const engine::FieldInfo* f = Fields().Find(name);
    if (!f || !f->IsStatic()) {
        engine::Log::Error("GameSettings: GameController has no static field named \"" + name + "\"");
        return nullptr;
    }
    return f;
}

FieldValue ToField(const DataValue& v) {
    return std::visit([](const auto& x) { return FieldValue(x); }, v);
}

// Throws std::bad_cast for a field type the store cannot hold. Quaternions are refused explicitly,
// even if a DataValue could be built from one.
DataValue ToData(const FieldValue& v) {
    return std::visit(
        [](const auto& x) -> DataValue {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_constructible_v<DataValue, T> && !std::is_same_v<T, engine::Quaternion>)
                return DataValue(x);
            else
                throw std::bad_cast();
        },
        v);
}

// The value type of a key: the type of its default.
FieldValue DefaultOf(Data key) {
    // A key without a default counts as an int 0, so its input field is later parsed as an int.
    auto it = GameController::Datas.find(key);
    return it == GameController::Datas.end() ? FieldValue(0) : ToField(it->second);
}

// Accepts a null object, so callers need only one null check for both a missing object and a
// missing component.
template <class T> T* ControlOf(engine::SceneObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

std::string NumberText(const FieldValue& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return tc::Str(*f);
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

// A vector's components as floats; empty for anything else.
std::vector<float> Components(const FieldValue& v) {
    // Integer vectors are widened to float, so Vector2Int(3, 4) gives {3, 4}. Callers use the
    // empty result as the test for "not a vector".
    return std::visit(
        [](const auto& x) -> std::vector<float> {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector2Int>)
                return {float(x.x), float(x.y)};
            else if constexpr (std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Vector3Int>)
                return {float(x.x), float(x.y), float(x.z)};
            else if constexpr (std::is_same_v<T, engine::Vector4>)
                return {x.x, x.y, x.z, x.w};
            else
                return {};
        },
        v);
}

// Puts a value into the control named by its object.
void ShowControl(engine::SceneObject* go, const FieldValue& v) {
    // A value whose type does not suit the control leaves it unchanged: a Slider takes only a
    // float, a Dropdown only an int. The built-in controls are set without notification, so
    // filling the panel does not fire their change handlers.
    if (!go) return;
    const std::string& kind = go->Name();
    if (kind == "ColorPicker") {
        auto* picker = ControlOf<ColorPicker>(go);
        if (auto* c = std::get_if<engine::Color>(&v); picker && c) picker->Color(*c);
    } else if (kind == "Dropdown") {
        auto* dd = ControlOf<engine::Dropdown>(go);
        if (auto* i = std::get_if<int>(&v); dd && i) dd->SetValueWithoutNotify(*i);
    } else if (kind == "InputField") {
        auto* inp = ControlOf<engine::InputField>(go);
        if (inp && (std::holds_alternative<int>(v) || std::holds_alternative<float>(v) ||
                    std::holds_alternative<std::string>(v)))
            inp->SetTextWithoutNotify(NumberText(v));
    } else if (kind == "Slider") {
        auto* s = ControlOf<engine::Slider>(go);
        if (auto* f = std::get_if<float>(&v); s && f) s->SetValueWithoutNotify(*f);
    } else if (kind == "Toggle") {
        auto* t = ControlOf<engine::Toggle>(go);
        if (auto* b = std::get_if<bool>(&v); t && b) t->SetIsOnWithoutNotify(*b);
    } else if (kind == "Vector") {
        const std::vector<float> c = Components(v);
        if (!c.empty()) GameSettings::SetVecGo(go, c);
    }
}

// Reads the control into a value of the type `v` holds; false leaves v as it was.
bool ReadControl(engine::SceneObject* go, FieldValue& v) {
    // For InputField and Vector the type v holds on entry decides how the text is parsed, so
    // callers must load v with a value of the right type first. For the other kinds the control
    // decides the type and v is simply replaced.
    if (!go) return false;
    const std::string& kind = go->Name();
    if (kind == "ColorPicker") {
        auto* picker = ControlOf<ColorPicker>(go);
        if (!picker) return false;
        v = picker->Color();
    } else if (kind == "Dropdown") {
        auto* dd = ControlOf<engine::Dropdown>(go);
        if (!dd) return false;
        v = dd->Value();
    } else if (kind == "InputField") {
        auto* inp = ControlOf<engine::InputField>(go);
        if (!inp) return false;
        if (std::holds_alternative<int>(v))
            v = tc::I(std::string_view(inp->GetText()));
        else if (std::holds_alternative<float>(v))
            v = tc::F(std::string_view(inp->GetText()));
        else if (std::holds_alternative<std::string>(v))
            v = inp->GetText();
        else
            return false;
    } else if (kind == "Slider") {
        auto* s = ControlOf<engine::Slider>(go);
        if (!s) return false;
        v = s->Value();
    } else if (kind == "Toggle") {
        auto* t = ControlOf<engine::Toggle>(go);
        if (!t) return false;
        v = t->IsOn();
    } else if (kind == "Vector") {
        auto c = [go](int i) { return GameSettings::InpVal(go, i); };
        // Integer vectors drop the fraction toward zero: 2.9 becomes 2 and -2.9 becomes -2.
        auto ci = [&c](int i) { return static_cast<int>(std::trunc(c(i))); };
        if (std::holds_alternative<engine::Vector2>(v))
            v = engine::Vector2(c(0), c(1));
        else if (std::holds_alternative<engine::Vector3>(v))
            v = engine::Vector3(c(0), c(1), c(2));
        else if (std::holds_alternative<engine::Vector4>(v))
            v = engine::Vector4(c(0), c(1), c(2), c(3));
        else if (std::holds_alternative<engine::Vector2Int>(v))
            v = engine::Vector2Int(ci(0), ci(1));
        else if (std::holds_alternative<engine::Vector3Int>(v))
            v = engine::Vector3Int(ci(0), ci(1), ci(2));
        else
            return false;
    } else {
        return false;
    }
    return true;
}

} // namespace

void GameSettings::Awake() {
    if (tf().ChildCount() > 0) panelSettings = &tf().GetChild(0)->GetSceneObject();
    if (panelSettings) panelSettings->SetActive(false);
    // kept_ is static, so it outlives the scene that filled it; each new instance hands the saved
    // values to the current controller here.
    for (const auto& [name, value] : kept_) Fields().Set(A::GC(), name, value);
}

void GameSettings::Settings() {
    if (panelSettings && panelSettings->IsActiveSelf())
        Done();
    else
        Show();
}

void GameSettings::Show() {
    engine::Time::SetTimeScale(0);
    if (panelSettings) panelSettings->SetActive(true);
    // The state must be recorded before the next line overwrites it, because Done has no other
    // source for it. For the same reason the panel should be closed when this runs; Settings
    // checks that.
    tmpState = GameController::State;
    GameController::State = GameState::Settings;
    for (const SaveboxData& row : datas) ShowData(row.key, row.go.Get());
    for (const FieldRow& row : fieldRows) ShowField(row);
}

// Saves nothing. Edits that were not saved are overwritten the next time Show fills the controls
// from the fields.
void GameSettings::Done() {
    engine::Time::SetTimeScale(1);
    if (panelSettings) panelSettings->SetActive(false);
    GameController::State = tmpState;
}

void GameSettings::Save() {
    for (const SaveboxData& row : datas) SaveData(row.key, row.go.Get());
    for (const FieldRow& row : fieldRows) SaveField(row);
    // Comes last because the menu reads the stored name, which the loops above may have just
    // changed.
    ShowStoredNameOnMenu();
}

void GameSettings::Clear() {
    // The store has to be emptied before the rows are reset: ResetData reads each key back through
    // the store, and only a missing key yields its default.
    engine::Prefs::DeleteAll();
    for (const SaveboxData& row : datas) ResetData(row.key, row.go.Get());
    ShowStoredNameOnMenu();
}

void GameSettings::ShowStoredNameOnMenu() {
    // Play stores what the start menu's field holds: it must not hold the name from before.
    if (auto* cc = engine::SceneManager::FindFirstOfType<CanvasController>()) cc->ShowStoredName();
}

void GameSettings::ShowData(Data key, engine::SceneObject* go) {
    const engine::FieldInfo* f = StaticField(key);
    if (!f) return;
    FieldValue v;
    if (Fields().GetStatic(f->name, v)) ShowControl(go, v);
}

void GameSettings::SaveData(Data key, engine::SceneObject* go) {
    const engine::FieldInfo* f = StaticField(key);
    if (!f) return;
    // The default is loaded for its type, which tells ReadControl how to parse. With an int
    // default, the text "12" arrives as the int 12.
    FieldValue v = DefaultOf(key);
    if (ReadControl(go, v)) Fields().SetStatic(f->name, v);
    // The store receives what the field holds after the write, not the control's raw value. If the
    // control could not be read, the field's current value is stored instead.
    FieldValue stored;
    if (Fields().GetStatic(f->name, stored)) ExtensionData::Set(key, ToData(stored));
}

void GameSettings::ResetData(Data key, engine::SceneObject* go) {
    const engine::FieldInfo* f = StaticField(key);
    if (!f || !go) return;
    const std::string& kind = go->Name();
    // Needed only for its type: it picks the parser for an input field and confirms that a Vector
    // row really has a vector key.
    const FieldValue type = DefaultOf(key);
    FieldValue v;
    if (kind == "ColorPicker") {
        v = tc::Col(key);
    } else if (kind == "Dropdown") {
        v = tc::I(key);
    } else if (kind == "InputField") {
        auto* inp = ControlOf<engine::InputField>(go);
        if (!inp) return;
        if (std::holds_alternative<int>(type))
            v = GetValSetInp<int>(inp, key);
        else if (std::holds_alternative<float>(type))
            v = GetValSetInp<float>(inp, key);
        else if (std::holds_alternative<std::string>(type))
            v = GetValSetInp<std::string>(inp, key);
        else
            return;
        // GetValSetInp has already written the text, so this branch sets the field and returns
        // without going through ShowControl.
        Fields().SetStatic(f->name, v);
        return;
    } else if (kind == "Slider") {
        v = tc::F(key);
    } else if (kind == "Toggle") {
        v = tc::B(key);
    } else if (kind == "Vector") {
        // A key whose default is not a vector leaves both the control and the field alone.
        if (Components(type).empty()) return;
        v = ToField(ExtensionData::GetValue(key));
    } else {
        return;
    }
    ShowControl(go, v);
    Fields().SetStatic(f->name, v);
}

void GameSettings::ShowField(const FieldRow& row) {
    FieldValue v;
    if (Fields().Get(A::GC(), row.name, v)) ShowControl(row.go.Get(), v);
}

void GameSettings::SaveField(const FieldRow& row) {
    GameController& gc = A::GC();
    FieldValue v;
    // Loading the current value first gives ReadControl the field's type, and a name the
    // controller does not have ends the save here.
    if (!Fields().Get(gc, row.name, v)) return;
    // A value is remembered only once the controller has accepted it, so kept_ never gains one
    // that was refused.
    if (!ReadControl(row.go.Get(), v) || !Fields().Set(gc, row.name, v)) return;
    // Each name keeps a single entry: saving the same row twice replaces the earlier value, so
    // Awake applies only the latest.
    auto it = std::find_if(kept_.begin(), kept_.end(), [&](const auto& k) { return k.first == row.name; });
    if (it == kept_.end())
        kept_.emplace_back(row.name, v);
    else
        it->second = v;
}

void GameSettings::ForgetFieldRows() {
    kept_.clear();
}

void GameSettings::SetVecGo(engine::SceneObject* go, std::span<const float> vals) {
    if (!go) return;
    engine::Transform& t = go->GetTransform();
    // Stops at the shorter of the two lists, so three values for two children drop the third. A
    // child without an input field is skipped but still uses up its index, which keeps later
    // components lined up with InpVal.
    for (std::size_t i = 0; i < vals.size() && i < t.ChildCount(); ++i)
        if (auto* inp = t.GetChild(i)->GetSceneObject().GetComponent<engine::InputField>())
            inp->SetTextWithoutNotify(tc::Str(vals[i]));
}

float GameSettings::InpVal(engine::SceneObject* go, int i) {
    // A missing child reads as 0, so a Vector4 row with only three children gets w = 0.
    if (!go || i < 0 || static_cast<std::size_t>(i) >= go->GetTransform().ChildCount()) return 0;
    auto* inp = go->GetTransform().GetChild(i)->GetSceneObject().GetComponent<engine::InputField>();
    return inp ? tc::F(std::string_view(inp->GetText())) : 0;
}

// The value is returned even when inp is null; only the text update is skipped.
template <class T> T GameSettings::GetValSetInp(engine::InputField* inp, Data key) {
    T v = ExtensionData::Get<T>(key);
    if (inp) inp->SetTextWithoutNotify(NumberText(FieldValue(v)));
    return v;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A new input field type needs its own line.
template int GameSettings::GetValSetInp<int>(engine::InputField*, Data);
template float GameSettings::GetValSetInp<float>(engine::InputField*, Data);
template std::string GameSettings::GetValSetInp<std::string>(engine::InputField*, Data);
