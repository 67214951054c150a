#include "game/ui/LeaderBoardData.h"

#include "game/core/A.h"
#include "game/player/Character.h"

LeaderBoardDatas LeaderBoardData::GetDatas() {
    LeaderBoardDatas datas;
    for (const engine::Ref<Character>& c : A::Characters())
        if (c && c->data) datas.push_back(c->data);
    return datas;
}

void LeaderBoardData::RemoveNames() {
    for (const engine::Ref<Character>& c : A::Characters())
        if (c) c->RemoveName();
}
