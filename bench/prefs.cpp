// Cost of the prefs store: in-memory reads and writes, and the end-of-frame write of a dirty
// store (temp file + fsync + rename + directory fsync) for a game-sized and a large store.
#include "engine/platform/Prefs.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using engine::Prefs;

namespace {

struct ScratchStore {
    std::string dir;
    explicit ScratchStore(int keys) {
        std::string base = std::filesystem::temp_directory_path().string() + "/fr-bench-XXXXXX";
        dir = ::mkdtemp(base.data()) ? base : std::string(".");
        Prefs::SetPath(dir + "/prefs.json");
        for (int i = 0; i < keys; ++i) {
            if (i % 3 == 0)
                Prefs::SetInt("int" + std::to_string(i), i);
            else if (i % 3 == 1)
                Prefs::SetFloat("float" + std::to_string(i), float(i) * 0.37f);
            else
                Prefs::SetString("text" + std::to_string(i), "value number " + std::to_string(i));
        }
        Prefs::Flush();
    }
    ~ScratchStore() {
        Prefs::SetPath("");
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_GetInt(benchmark::State& state) {
    ScratchStore store(12);
    for (auto _ : state) benchmark::DoNotOptimize(Prefs::GetInt("int3", -1));
}
BENCHMARK(BM_GetInt);

void BM_SetFloat(benchmark::State& state) {
    ScratchStore store(12);
    float v = 0;
    for (auto _ : state) Prefs::SetFloat("float4", v += 1.0f);
}
BENCHMARK(BM_SetFloat);

// One changed key, then the write the engine does at the end of that frame.
void BM_FlushDirty(benchmark::State& state) {
    ScratchStore store(int(state.range(0)));
    int v = 0;
    for (auto _ : state) {
        Prefs::SetInt("int0", ++v);
        if (!Prefs::Flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_FlushDirty)->Arg(12)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A frame in which nothing changed.
void BM_FlushClean(benchmark::State& state) {
    ScratchStore store(12);
    for (auto _ : state) benchmark::DoNotOptimize(Prefs::Flush());
}
BENCHMARK(BM_FlushClean);

} // namespace
