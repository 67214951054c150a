/*
 * Maps each value to and from the preference store, with the type of the key's default deciding
 * the stored form. Both directions look the default up first and then visit a variant: writing
 * visits the value passed in, reading visits the default, whose type also picks the parser. Before
 * either touches the store, the expected type of every key is registered. The typed reads at the
 * end all go through Get, which checks the type of what GetValue returns.
 */
#include "game/core/ExtensionData.h"

#include "engine/platform/Prefs.h"
#include "game/core/ExtensionTypeCast.h"

namespace ExtensionData {

namespace {

// Merges several lambdas into one callable, so that std::visit picks the branch by the held type.
// An exact non-template match wins over a generic lambda, so the auto branches receive just the
// types not named beside them.
template <class... Ts> struct Overloaded : Ts... { using Ts::operator()...; };
// Spelled out: not every compiler deduces an aggregate's template arguments by itself.
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// Tells the store which type each key holds, so that an entry of another type in the file is
// reported and set aside like any unreadable one instead of silently reading the default.
void ExpectTypes() {
    // A local static is initialised once, so the first Set or GetValue registers the keys and
    // later calls skip the loop.
    static const bool done = [] {
        for (const auto& [key, d] : DataDefaults()) {
            // Must agree with the calls in Set: a bool is expected as Int because it is written as
            // 1 or 0, vectors and colours as Text.
            auto type = std::visit(Overloaded{
                                       [](bool) { return engine::Prefs::Type::Int; },
                                       [](int) { return engine::Prefs::Type::Int; },
                                       [](float) { return engine::Prefs::Type::Float; },
                                       [](const auto&) { return engine::Prefs::Type::Text; },
                                   },
                                   d);
            engine::Prefs::Expect(std::string(DataName(key)), type);
        }
        return true;
    }();
    (void)done;
}

} // namespace

void Set(Data key, const DataValue& value) {
    ExpectTypes();
    const auto& datas = DataDefaults();
    auto it = datas.find(key);
    if (it == datas.end()) return;
    // The variant index stands for the type and nothing is converted: a float key needs 0.0f,
    // since a plain 0 holds an int and throws.
    if (it->second.index() != value.index()) throw std::bad_cast();
    std::string name(DataName(key));
    std::visit(Overloaded{
                   [&](bool b) { engine::Prefs::SetInt(name, b ? 1 : 0); },
                   [&](int i) { engine::Prefs::SetInt(name, i); },
                   [&](float f) { engine::Prefs::SetFloat(name, f); },
                   [&](const std::string& s) { engine::Prefs::SetString(name, s); },
                   [&](const auto& v) { engine::Prefs::SetString(name, ExtensionTypeCast::Str(v)); },
               },
               value);
}

DataValue GetValue(Data key) {
    ExpectTypes();
    const auto& datas = DataDefaults();
    auto it = datas.find(key);
    // A value-initialised variant holds its first alternative, so Get throws for a key without a
    // default unless T is that type.
    if (it == datas.end()) return {};
    std::string name(DataName(key));
    // Visits the default rather than a stored value, so d gives both the type to read and the
    // fallback.
    return std::visit(
        Overloaded{
            [&](bool d) -> DataValue { return engine::Prefs::GetInt(name, d ? 1 : 0) == 1; },
            [&](int d) -> DataValue { return engine::Prefs::GetInt(name, d); },
            [&](float d) -> DataValue { return engine::Prefs::GetFloat(name, d); },
            [&](const std::string& d) -> DataValue { return engine::Prefs::GetString(name, d); },
            [&]<class V>(const V& d) -> DataValue {
                // The default goes through its text as well, so a missing entry is parsed like a
                // stored one. A colour default thereby comes back with three decimals: 100/255
                // reads as 0.392.
                std::string text = engine::Prefs::GetString(name, ExtensionTypeCast::Str(d));
                if constexpr (std::is_same_v<V, engine::Vector2>)
                    return ExtensionTypeCast::V2(text);
                else if constexpr (std::is_same_v<V, engine::Vector2Int>)
                    return ExtensionTypeCast::V2I(text);
                else if constexpr (std::is_same_v<V, engine::Vector3>)
                    return ExtensionTypeCast::V3(text);
                else if constexpr (std::is_same_v<V, engine::Vector3Int>)
                    return ExtensionTypeCast::V3I(text);
                else if constexpr (std::is_same_v<V, engine::Vector4>)
                    return ExtensionTypeCast::V4(text);
                else
                    return ExtensionTypeCast::Col(text);
            },
        },
        it->second);
}

} // namespace ExtensionData

// The typed reads of ExtensionTypeCast live with the store they read.
namespace ExtensionTypeCast {

// Each read below names a type that must match the key's default exactly; F on an int key throws
// instead of converting.
bool B(Data key) {
    return ExtensionData::Get<bool>(key);
}
int I(Data key) {
    return ExtensionData::Get<int>(key);
}
float F(Data key) {
    return ExtensionData::Get<float>(key);
}
std::string Str(Data key) {
    return ExtensionData::Get<std::string>(key);
}
engine::Vector2 V2(Data key) {
    return ExtensionData::Get<engine::Vector2>(key);
}
engine::Vector2Int V2I(Data key) {
    return ExtensionData::Get<engine::Vector2Int>(key);
}
engine::Vector3 V3(Data key) {
    return ExtensionData::Get<engine::Vector3>(key);
}
engine::Vector3Int V3I(Data key) {
    return ExtensionData::Get<engine::Vector3Int>(key);
}
engine::Vector4 V4(Data key) {
    return ExtensionData::Get<engine::Vector4>(key);
}
engine::Color Col(Data key) {
    return ExtensionData::Get<engine::Color>(key);
}

} // namespace ExtensionTypeCast
