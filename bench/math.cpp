// Throughput of the engine math that runs every frame: rotating many vectors, composing
// matrices, and the smooth-damp springs the cameras and characters use.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector3.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Scalar;
using engine::Vector3;

namespace {

// Elements per pass in the array benchmarks; their item counts use it too, so the reported rates
// stay per element when it changes.
constexpr int kCount = 1'000'000;

// Gives every run the same varied input. Element 100, for example, is about (0.1, -3.7, 4.5),
// since 100 % 97 is 3 and 100 % 13 is 9.
std::vector<Vector3> MakeVectors() {
    std::vector<Vector3> v(kCount);
    for (int i = 0; i < kCount; ++i) v[i] = {i * 0.001f, (i % 97) * 0.1f - 4.0f, (i % 13) * 0.5f};
    return v;
}

// Applies one fixed rotation to the whole array, so work that depends only on the quaternion can
// be shared between elements.
void RotateMillionVectors(benchmark::State& state) {
    const std::vector<Vector3> in = MakeVectors();
    std::vector<Vector3> out(kCount);
    const Quaternion q = Quaternion::Euler(12, 70, -33);
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) out[i] = q * in[i];
        // Exposes the output buffer, and the clobber after it makes the writes count as observed.
        // Without the pair the compiler could drop the loop. The other array benchmarks rely on
        // the same two calls.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(RotateMillionVectors)->Unit(benchmark::kMillisecond);

// Reads a different quaternion for each vector, so nothing derived from the rotation can be moved
// out of the loop as it can in RotateMillionVectors.
void RotateMillionVectorsEachOwnRotation(benchmark::State& state) {
    const std::vector<Vector3> in = MakeVectors();
    std::vector<Quaternion> rots(kCount);
    // Built before timing starts, which leaves the Euler conversions out of the result.
    for (int i = 0; i < kCount; ++i) rots[i] = Quaternion::Euler(i * 0.01f, i * 0.03f, i * 0.07f);
    std::vector<Vector3> out(kCount);
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) out[i] = rots[i] * in[i];
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(RotateMillionVectorsEachOwnRotation)->Unit(benchmark::kMillisecond);

void TransformMillionPoints(benchmark::State& state) {
    const std::vector<Vector3> in = MakeVectors();
    std::vector<Vector3> out(kCount);
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) out[i] = m.MultiplyPoint3x4(in[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(TransformMillionPoints)->Unit(benchmark::kMillisecond);

void MultiplyMatrices(benchmark::State& state) {
    // A parent chain of TRS matrices, composed the way a transform hierarchy is.
    std::vector<Matrix4x4> chain;
    for (int i = 0; i < 64; ++i)
        chain.push_back(Matrix4x4::TRS({i * 0.1f, 0, 1}, Quaternion::Euler(0, i * 5.0f, 0), {1, 1, 1}));
    for (auto _ : state) {
        // Starts afresh each pass, so the product does not build on that of the pass before.
        Matrix4x4 acc;
        for (const Matrix4x4& m : chain) acc = acc * m;
        benchmark::DoNotOptimize(acc);
    }
    // Must equal the chain's length, as one item is one matrix product.
    state.SetItemsProcessed(state.iterations() * 64);
}
BENCHMARK(MultiplyMatrices);

void BuildTrsAndInverse(benchmark::State& state) {
    float a = 0;
    for (auto _ : state) {
        // A new angle and offset each pass keep the compiler from computing the result once and
        // reusing it. The scale below has no zero component, so the matrix stays invertible.
        a += 0.5f;
        const Matrix4x4 m = Matrix4x4::TRS({a, 1, 2}, Quaternion::Euler(a, 2 * a, 0), {1, 2, 3});
        benchmark::DoNotOptimize(m.Inverse());
    }
}
BENCHMARK(BuildTrsAndInverse);

// Positions and velocities carry over between passes, as they do for a spring updated each frame.
// Nothing is reset, so later passes continue from wherever the earlier ones left the values.
void SmoothDampScalarMillion(benchmark::State& state) {
    std::vector<float> cur(kCount, 0.0f), vel(kCount, 0.0f);
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i)
            cur[i] = Scalar::SmoothDamp(cur[i], 10.0f, vel[i], 0.3f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(cur.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(SmoothDampScalarMillion)->Unit(benchmark::kMillisecond);

// The vector form of the same test, with a different target on each axis.
void SmoothDampVectorMillion(benchmark::State& state) {
    std::vector<Vector3> cur(kCount), vel(kCount);
    const Vector3 target{10, -3, 4};
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i)
            cur[i] = Vector3::SmoothDamp(cur[i], target, vel[i], 0.3f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(cur.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(SmoothDampVectorMillion)->Unit(benchmark::kMillisecond);

void SlerpRotations(benchmark::State& state) {
    const Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(40, 200, 10);
    float t = 0;
    for (auto _ : state) {
        // Sweeps t from 0 in steps of 0.001, about a thousand passes per sweep. The test looks at
        // the old value, so one pass per sweep uses a t slightly above 1 before it returns to 0.
        t = t > 1 ? 0 : t + 0.001f;
        benchmark::DoNotOptimize(Quaternion::Slerp(a, b, t));
    }
}
BENCHMARK(SlerpRotations);

void EulerRoundTrip(benchmark::State& state) {
    float a = 0;
    for (auto _ : state) {
        a += 0.7f;
        // Only the cost of the two conversions matters; the angles that come back are not compared
        // with those put in.
        benchmark::DoNotOptimize(Quaternion::Euler(a, 2 * a, 3 * a).EulerAngles());
    }
}
BENCHMARK(EulerRoundTrip);

} // namespace
