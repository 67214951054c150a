#include "game/ui/LeaderBoardData.h"

#include "engine/math/NumberText.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/ui/A.Format.h"
#include "toolkit/Rnd.h"

#include <cmath>

LeaderBoardDatas LeaderBoardData::GetDatas() {
    LeaderBoardDatas datas;
    GetDatas(datas);
    return datas;
}

void LeaderBoardData::GetDatas(LeaderBoardDatas& out) {
    out.clear();
    for (const engine::Ref<Character>& c : A::Characters())
        if (c && c->data) out.push_back(c->data);
}

namespace {

// a ranks before b: live before dead, then the higher score.
bool Before(const LeaderBoardData& a, const LeaderBoardData& b) {
    if (a.isLive != b.isLive) return a.isLive;
    return a.score > b.score;
}

} // namespace

void LeaderBoardData::Sort(LeaderBoardDatas& datas) {
    // Insertion sort: stable, in place, and boards hold a handful of rows.
    for (std::size_t i = 1; i < datas.size(); ++i) {
        // Taking the row out leaves a gap that moves left as lower-ranked rows shift right. Live
        // scores 5, 9, 7 become 9, 5, 7 and then 9, 7, 5.
        std::shared_ptr<LeaderBoardData> row = std::move(datas[i]);
        std::size_t j = i;
        // The comparison is strict, so a row stops behind an equal one and ties keep their order.
        // Both rows are dereferenced, so the list must hold no null pointers; GetDatas leaves them
        // out.
        while (j > 0 && Before(*row, *datas[j - 1])) {
            datas[j] = std::move(datas[j - 1]);
            --j;
        }
        datas[j] = std::move(row);
    }
}

int LeaderBoardData::PlayerIdx(const LeaderBoardDatas& datas) {
    for (std::size_t i = 0; i < datas.size(); ++i)
        if (datas[i] && datas[i]->isPlayer) return static_cast<int>(i);
    return -1;
}

void LeaderBoardData::SetPlayerData(const std::string& name) {
    ::Player* player = A::Player();
    if (!player) return;
    // The row shows the run's score, which a level may carry from the last one.
    auto row =
        std::make_shared<LeaderBoardData>(name, GameController::Score, 0.0f, true, true, A::GC().playerCol);
    player->CreateName(std::move(row));
}

void LeaderBoardData::SetDatas() {
    std::vector<engine::Ref<Character>>& characters = A::Characters();
    const int n = static_cast<int>(characters.size());
    const std::vector<std::string> names = Rnd::List(A::Names, n);
    const std::vector<engine::Color> cols = Rnd::List(A::GC().botCols, n);
    for (int i = 0; i < n; ++i) {
        // The roster may change under CreateName; index it afresh each time.
        if (static_cast<std::size_t>(i) >= characters.size()) break;
        // Held by value, because a reference into the vector could dangle if CreateName changes
        // the roster.
        engine::Ref<Character> c = characters[static_cast<std::size_t>(i)];
        if (!c) continue;
        // The player is recognised by the row it already has, so that row must exist before this
        // call. The name and colour drawn for this index then go unused.
        if (c->data && c->data->isPlayer) {
            SetPlayerData("");
            continue;
        }
        const engine::Color col = static_cast<std::size_t>(i) < cols.size()
                                      ? cols[static_cast<std::size_t>(i)]
                                      : engine::Color::White();
        c->CreateName(std::make_shared<LeaderBoardData>(names[static_cast<std::size_t>(i)], 0.0f, 0.0f, false,
                                                        true, col));
    }
}

void LeaderBoardData::RemoveNames() {
    for (const engine::Ref<Character>& c : A::Characters())
        if (c) c->RemoveName();
}

namespace {

// The default number text; whole numbers skip the float path (same digits, no heap use), as
// the in-play board formats its slots every frame.
std::string NumberOf(float v) {
    // Below this limit a whole float converts exactly: 12 takes the integer path, 12.5 and 2e7 do
    // not. NaN fails the first test and infinity the second, so neither reaches the cast.
    if (v == std::trunc(v) && std::fabs(v) < 1e7f)
        return engine::NumberText::General(static_cast<long long>(v));
    return engine::NumberText::General(v);
}

// Keys are searched with their brackets, so "(score)" is not found inside "(score2)".
bool Has(std::string_view format, std::string_view key) {
    return format.find(key) != std::string_view::npos;
}

} // namespace

std::string LeaderBoardData::Format(std::string_view format, int place) const {
    std::string out;
    Format(out, format, place);
    return out;
}

void LeaderBoardData::Format(std::string& out, std::string_view format, int place) const {
    // Only the numbers the format asks for are written.
    const std::string s = Has(format, "(score)") ? NumberOf(score) : std::string();
    const std::string s2 = Has(format, "(score2)") ? NumberOf(score2) : std::string();
    const std::string p = Has(format, "(place)") ? engine::NumberText::General(place) : std::string();
    // Keys and values alternate. The values are views into name and the local strings above, so
    // those strings must live until A::Format returns.
    const std::string_view keyDatas[] = {"(name)", name, "(score)", s, "(score2)", s2, "(place)", p};
    A::Format(out, format, keyDatas);
}
