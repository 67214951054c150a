// Cost of the in-play leaderboard, rebuilt every playing frame: the roster's rows gathered,
// copied, ranked, and five slots filled with formatted texts. Also counts heap allocations per
// rebuild, which should stay at zero once the lists and the texts are warm.
#include "game/ui/LeaderBoard.h"
#include "engine/app/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/A.h"
#include "game/core/GameController.h"
#include "game/player/BotSpawner.h"
#include "game/player/Character.h"
#include "game/ui/LeaderBoardData.h"

#include "AllocCount.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

namespace {

void InPlayBoard(benchmark::State& state) {
    const int characters = static_cast<int>(state.range(0));
    engine::Engine eng;
    engine::SceneManager::Register("BoardBench", [](engine::Scene&) {
        engine::SceneObject::Create("GameController")->AddComponent<GameController>();
        engine::SceneObject::Create("BotSpawner")->AddComponent<BotSpawner>();
        engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
        canvas->GetSceneObject().AddComponent<engine::Canvas>();
        engine::RectTransform* board = engine::RectTransform::Create("Board", canvas);
        LeaderBoard* lb = board->GetSceneObject().AddComponent<LeaderBoard>();
        lb->isHud = true;
        lb->nameChild = "0";
        lb->nameFormat = "(place). (name)";
        lb->scoreChild = "1";
        for (int i = 0; i < 5; ++i) {
            engine::RectTransform* slot = engine::RectTransform::Create("Slot", board);
            slot->GetSceneObject().AddComponent<engine::Image>();
            for (const char* part : {"Name", "Score"})
                engine::RectTransform::Create(part, slot)->GetSceneObject().AddComponent<engine::Text>();
        }
    });
    engine::SceneManager::LoadSceneNow("BoardBench");
    LeaderBoard* board = engine::SceneManager::FindFirstOfType<LeaderBoard>();
    for (int i = 0; i < characters; ++i) {
        Character* c = engine::SceneObject::Create("Runner")->AddComponent<Character>();
        c->data =
            std::make_shared<LeaderBoardData>(A::Names[static_cast<std::size_t>(i)], static_cast<float>(i),
                                              0.0f, i == characters / 2, true, engine::Color::White());
        A::Characters().push_back(engine::Ref<Character>(c));
    }

    LeaderBoardDatas rows;
    long rebuilds = 0, allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        // The ranking changes every frame: one bot overtakes the rest. The player keeps its score,
        // so which slots show settles (showing or hiding a slot is an activation, which costs
        // the engine's bookkeeping, not the board's).
        LeaderBoardData& moving = *A::Characters()[static_cast<std::size_t>(frame++ % characters)]->data;
        if (!moving.isPlayer) moving.score += static_cast<float>(characters);
        const long before = alloc_count::Now();
        LeaderBoardData::GetDatas(rows);
        board->Data(rows);
        allocations += alloc_count::Now() - before;
        ++rebuilds;
        benchmark::DoNotOptimize(board->places[0].nameTxt->text.data());
    }
    state.counters["allocs_per_rebuild"] = rebuilds ? static_cast<double>(allocations) / rebuilds : 0.0;
}

} // namespace

BENCHMARK(InPlayBoard)->Arg(5)->Arg(20)->Arg(100);
