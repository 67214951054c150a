/*
 * Gives each stored value its preference name and its default. The two lists must cover the same
 * keys, since the store looks up the default first and then the name.
 */
#include "game/core/Data.h"

std::string_view DataName(Data key) {
    switch (key) {
    case Data::IsWin:
        return "IsWin";
    case Data::Score:
        return "Score";
    case Data::Best:
        return "Best";
    case Data::Level:
        return "Level";
    case Data::Diamond:
        return "Diamond";
    case Data::Coin:
        return "Coin";
    case Data::PlayerName:
        return "PlayerName";
    case Data::IsVibration:
        return "IsVibration";
    case Data::PlayerSkinIdx:
        return "PlayerSkinIdx";
    case Data::LevelIdx:
        return "LevelIdx";
    }
    return {};
}

const std::map<Data, DataValue>& DataDefaults() {
    // The literal picks the variant alternative and so the storage type: 0 is an int, 0.0f a
    // float.
    static const std::map<Data, DataValue> datas = {
        {Data::IsWin, true},
        {Data::Score, 0.0f},
        {Data::Best, 0.0f},
        {Data::Level, 1},
        {Data::Diamond, 0},
        {Data::Coin, 0},
        {Data::PlayerName, std::string("Player")},
        {Data::IsVibration, true},
        {Data::PlayerSkinIdx, 0},
        {Data::LevelIdx, -1},
    };
    return datas;
}
