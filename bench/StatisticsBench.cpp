// Statistics kinds evaluated on a wire, each beside a plain loop over std::vector<double> doing
// the same work in the same run: Mean and CumSum of 1000 x 1000 (one pass over the elements),
// and Sort of 1000 x 100, whose exchange sort is quadratic in the rows of each column.

#include "BenchSupport.h"
#include "model/Factory.h"
#include "model/Wire.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

using namespace tnw;
using namespace tnw::bench;

namespace {

// A real double wire holding rows x cols random values, and the kind sized for it as the
// simulator sizes it before each evaluation.
struct KindOnWire {
    KindOnWire(const char* type, int rows, int cols)
        : kind(MakeComponent(type, "X")), wire(rows, cols, true, true, false) {
        RealMatrix<double> value(rows, cols);
        const auto v = RandomValues(static_cast<std::size_t>(rows) * cols, 1);
        std::copy(v.begin(), v.end(), value.Data());
        wire.Set(std::move(value));
        kind->PropagateSize(1, &wire, nullptr, nullptr, nullptr, nullptr);
    }
    RealMatrix<double> Evaluate() {
        return kind->EvaluateRealDouble(1, &wire, nullptr, nullptr, nullptr, nullptr, 1);
    }
    std::unique_ptr<Component> kind;
    Wire wire;
};

// ---- Mean of 1000 x 1000

void BM_Mean(benchmark::State& state) {
    KindOnWire k("Mean", 1000, 1000);
    for (auto _ : state) {
        RealMatrix<double> r = k.Evaluate();
        benchmark::DoNotOptimize(r.Data());
    }
}
BENCHMARK(BM_Mean)->Apply(MillisecondArgs);

void BM_MeanReference(benchmark::State& state) {
    const std::size_t n = 1000 * 1000;
    const auto a = RandomValues(n, 1);
    for (auto _ : state) {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += a[i];
        std::vector<double> out(1, sum / static_cast<double>(n));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MeanReference)->Apply(MillisecondArgs);

// ---- CumSum of 1000 x 1000, down each column

void BM_CumSum(benchmark::State& state) {
    KindOnWire k("CumSum", 1000, 1000);
    for (auto _ : state) {
        RealMatrix<double> r = k.Evaluate();
        benchmark::DoNotOptimize(r.Data());
    }
}
BENCHMARK(BM_CumSum)->Apply(MillisecondArgs);

void BM_CumSumReference(benchmark::State& state) {
    const std::size_t rows = 1000;
    const std::size_t cols = 1000;
    const auto a = RandomValues(rows * cols, 1);
    for (auto _ : state) {
        std::vector<double> out(rows * cols);
        std::vector<double> running(cols);
        for (std::size_t i = 0; i < rows; ++i)
            for (std::size_t j = 0; j < cols; ++j)
                out[i * cols + j] = running[j] += a[i * cols + j];
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_CumSumReference)->Apply(MillisecondArgs);

// ---- Sort of 1000 x 100, each column by exchanges

void BM_Sort(benchmark::State& state) {
    KindOnWire k("Sort", 1000, 100);
    for (auto _ : state) {
        RealMatrix<double> r = k.Evaluate();
        benchmark::DoNotOptimize(r.Data());
    }
}
BENCHMARK(BM_Sort)->Apply(MillisecondArgs);

void BM_SortReference(benchmark::State& state) {
    const std::size_t rows = 1000;
    const std::size_t cols = 100;
    const auto a = RandomValues(rows * cols, 1);
    for (auto _ : state) {
        std::vector<double> out = a;
        for (std::size_t c = 0; c < cols; ++c)
            for (std::size_t j = 0; j + 1 < rows; ++j)
                for (std::size_t k = j + 1; k < rows; ++k)
                    if (out[j * cols + c] > out[k * cols + c])
                        std::swap(out[j * cols + c], out[k * cols + c]);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_SortReference)->Apply(MillisecondArgs);

} // namespace
