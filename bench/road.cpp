// Laying a random lattice road by the backtracking search (target: 500 cells in at most 5 ms).
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "game/level/road/A.Road.h"

namespace {

void RandomRoad(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    unsigned seed = 1;
    for (auto _ : state) {
        engine::Random::Seed(seed++);
        RoadDatas datas = A::RoadCreateDatas(n, 3, 2);
        benchmark::DoNotOptimize(datas.data());
        if (static_cast<int>(datas.size()) != n) state.SkipWithError("the search found no road");
    }
}
BENCHMARK(RandomRoad)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
