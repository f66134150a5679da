// Element-wise function kinds evaluated as the simulator evaluates them, against plain loops
// over std::vector<double> doing the same math in the same run: Sine and Round on a real
// double matrix, Absolute on a complex double one, 1000 x 1000 each.

#include "BenchSupport.h"
#include "model/Factory.h"
#include "model/MatrixKinds.h"
#include "model/Wire.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace tnw;

namespace {

using bench::Fastest;

constexpr int kSize = 1000;

// Values whose integer and fractional parts both vary, so Round takes both branches.
std::vector<double> RandomValues(std::size_t count, unsigned seed) {
    return bench::RandomValues(count, seed, -100, 100);
}

void Args(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
}

// The kind and a wire holding a kSize x kSize value of type M filled from RandomValues.
template <typename M> struct KindOnWire {
    explicit KindOnWire(const char* type)
        : kind(MakeComponent(type, "X")), wire(kSize, kSize, true, !IsComplexMatrix<M>, false) {
        M value(kSize, kSize);
        const std::size_t n = std::size_t{kSize} * kSize * (IsComplexMatrix<M> ? 2 : 1);
        const std::vector<double> v = RandomValues(n, 1);
        std::copy(v.begin(), v.end(), value.Data());
        wire.Set<M>(std::move(value));
        kind->PropagateSize(1, &wire, nullptr, nullptr, nullptr, nullptr);
    }
    M Evaluate() {
        if constexpr (IsComplexMatrix<M>)
            return kind->EvaluateComplexDouble(1, &wire, nullptr, nullptr, nullptr, nullptr, 1);
        else
            return kind->EvaluateRealDouble(1, &wire, nullptr, nullptr, nullptr, nullptr, 1);
    }
    std::unique_ptr<Component> kind;
    Wire wire;
};

template <typename M> void EvaluateKind(benchmark::State& state, const char* type) {
    KindOnWire<M> k(type);
    for (auto _ : state) {
        M out = k.Evaluate();
        benchmark::DoNotOptimize(out.Data());
    }
}

// The reference loops make their output each time, as an evaluation does.
template <typename F> void ReferenceLoop(benchmark::State& state, int width, F f) {
    const std::size_t n = std::size_t{kSize} * kSize;
    const std::vector<double> in = RandomValues(n * width, 1);
    for (auto _ : state) {
        std::vector<double> out(n * width);
        for (std::size_t i = 0; i < n; ++i)
            f(&in[i * width], &out[i * width]);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_Sine(benchmark::State& state) {
    EvaluateKind<RealDouble>(state, "Sine");
}
BENCHMARK(BM_Sine)->Apply(Args);

void BM_SineReference(benchmark::State& state) {
    ReferenceLoop(state, 1, [](const double* x, double* y) { *y = std::sin(*x); });
}
BENCHMARK(BM_SineReference)->Apply(Args);

void BM_Round(benchmark::State& state) {
    EvaluateKind<RealDouble>(state, "Round");
}
BENCHMARK(BM_Round)->Apply(Args);

void BM_RoundReference(benchmark::State& state) {
    ReferenceLoop(state, 1, [](const double* x, double* y) {
        const double sign = *x < 0 ? -1.0 : 1.0;
        const double magnitude = std::fabs(*x);
        const double whole = std::trunc(magnitude);
        *y = sign * (magnitude - whole > 0.5 ? whole + 1 : whole);
    });
}
BENCHMARK(BM_RoundReference)->Apply(Args);

void BM_AbsoluteComplex(benchmark::State& state) {
    EvaluateKind<ComplexDouble>(state, "Absolute");
}
BENCHMARK(BM_AbsoluteComplex)->Apply(Args);

void BM_AbsoluteComplexReference(benchmark::State& state) {
    ReferenceLoop(state, 2, [](const double* z, double* y) {
        y[0] = std::sqrt(z[0] * z[0] + z[1] * z[1]);
        y[1] = 0.0;
    });
}
BENCHMARK(BM_AbsoluteComplexReference)->Apply(Args);

} // namespace
