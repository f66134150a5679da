// Kinds' element loops against plain loops over the storage doing the same work in the same
// run: Transpose and FlipDown of a 1000 x 1000 real double wire.

#include "components/basic/FlipDown.h"
#include "components/basic/Transpose.h"
#include "model/Wire.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace tnw;

namespace {

constexpr int kSize = 1000;

// The C library adapts its large-block strategy to the largest block freed so far; one large
// block freed up front puts the kinds and the reference loops in the same heap state.
const bool kHeapSettled = [] {
    void* block = ::operator new(16 << 20);
    benchmark::DoNotOptimize(block);
    ::operator delete(block);
    return true;
}();

// A real double wire holding 0, 1, 2, ... row by row.
Wire& Input() {
    static Wire wire(kSize, kSize, true, true, false);
    static const bool filled = [] {
        double* data = wire.RealDoubleValue.Data();
        for (int i = 0; i < kSize * kSize; ++i)
            data[i] = i;
        return true;
    }();
    (void)filled;
    return wire;
}

double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

void Args(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
}

template <typename Kind> void RunKind(benchmark::State& state) {
    Kind kind("X", kSize, kSize);
    Wire& in = Input();
    for (auto _ : state) {
        RealMatrix<double> out =
            kind.EvaluateRealDouble(1, &in, nullptr, nullptr, nullptr, nullptr, 1);
        benchmark::DoNotOptimize(out.Data());
    }
}

void BM_Transpose(benchmark::State& state) {
    RunKind<TransposeComp>(state);
}
BENCHMARK(BM_Transpose)->Apply(Args);

// A new matrix, element (i, j) of the input stored at position to(i, j), in one plain loop.
template <typename To> void RunReference(benchmark::State& state, To to) {
    const double* a = Input().RealDoubleValue.Data();
    for (auto _ : state) {
        RealMatrix<double> out(kSize, kSize);
        double* o = out.Data();
        for (int i = 0; i < kSize; ++i)
            for (int j = 0; j < kSize; ++j)
                o[to(i, j)] = a[i * kSize + j];
        benchmark::DoNotOptimize(o);
    }
}

void BM_TransposeReference(benchmark::State& state) {
    RunReference(state, [](int i, int j) { return j * kSize + i; });
}
BENCHMARK(BM_TransposeReference)->Apply(Args);

void BM_FlipDown(benchmark::State& state) {
    RunKind<FlipDownComp>(state);
}
BENCHMARK(BM_FlipDown)->Apply(Args);

void BM_FlipDownReference(benchmark::State& state) {
    RunReference(state, [](int i, int j) { return (kSize - 1 - i) * kSize + j; });
}
BENCHMARK(BM_FlipDownReference)->Apply(Args);

} // namespace
