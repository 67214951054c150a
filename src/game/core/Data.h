#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

// The values kept between launches. Each one's preference key is its name, exactly as spelled
// here; its default's type decides how it is stored (see ExtensionData).
enum class Data : int {
    IsWin = 0,
    Score = 1,
    Best = 2,
    Level = 3,
    Diamond = 4,
    Coin = 5,
    PlayerName = 6,
    IsVibration = 7,
    PlayerSkinIdx = 8,
    LevelIdx = 9,
};

// A boxed stored value: one of the types a Data default may have.
using DataValue = std::variant<bool, int, float, std::string, engine::Vector2, engine::Vector2Int,
                               engine::Vector3, engine::Vector3Int, engine::Vector4, engine::Color>;

// The preference key of a Data value: its enum name; empty for a value outside the enum.
std::string_view DataName(Data key);

// The defaults table, built once on first use; GameController::Datas is this table.
const std::map<Data, DataValue>& DataDefaults();
