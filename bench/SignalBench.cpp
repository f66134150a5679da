// The signal kinds against references in the same run: the transform of 2^16 complex samples
// against FFTW (an in-place plan made once, FFTW_ESTIMATE), a FIR of 10^6 samples with 64 taps
// against a plain loop, and the synthesis of 10^6 generator points.

#include "components/signal/FFT.h"
#include "components/signal/FIR.h"
#include "components/signal/FourierTransform.h"
#include "components/signal/Generator.h"
#include "model/Wire.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace tnw;

namespace {

constexpr std::size_t kTransformLength = 65536;

std::vector<double> Samples(std::size_t count) {
    std::mt19937 random(1);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<double> samples(count);
    for (double& v : samples)
        v = value(random);
    return samples;
}

// Each iteration starts again from the same samples, restored outside the timing; the plan, as
// FFTW's, is made before.
void BM_TransformOurs(benchmark::State& state) {
    const std::vector<double> input = Samples(2 * kTransformLength);
    std::vector<double> data = input;
    TransformPlan plan(kTransformLength, 1);
    for (auto _ : state) {
        plan.Execute(data.data());
        benchmark::DoNotOptimize(data.data());
        state.PauseTiming();
        data = input;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TransformOurs)->Unit(benchmark::kMicrosecond);

void BM_TransformFftw(benchmark::State& state) {
    const std::vector<double> input = Samples(2 * kTransformLength);
    auto* data = static_cast<fftw_complex*>(fftw_malloc(sizeof(fftw_complex) * kTransformLength));
    // The planner may overwrite the array: the samples go in after it.
    fftw_plan plan = fftw_plan_dft_1d(static_cast<int>(kTransformLength), data, data, FFTW_BACKWARD,
                                      FFTW_ESTIMATE);
    std::memcpy(data, input.data(), sizeof(fftw_complex) * kTransformLength);
    for (auto _ : state) {
        fftw_execute(plan);
        benchmark::DoNotOptimize(data);
        state.PauseTiming();
        std::memcpy(data, input.data(), sizeof(fftw_complex) * kTransformLength);
        state.ResumeTiming();
    }
    fftw_destroy_plan(plan);
    fftw_free(data);
}
BENCHMARK(BM_TransformFftw)->Unit(benchmark::kMicrosecond);

// The FFT kind's evaluation of a 65536 x 1 complex double wire: reading it, the transform and
// the result matrix.
void BM_FftEvaluation(benchmark::State& state) {
    const std::vector<double> input = Samples(2 * kTransformLength);
    ComplexMatrix<double> value(kTransformLength, 1);
    std::memcpy(value.Data(), input.data(), input.size() * sizeof(double));
    Wire wire(kTransformLength, 1, true, false, false);
    wire.SetComplexDouble(std::move(value));
    FFTComp fft("X", 2, 2);
    for (auto _ : state) {
        ComplexMatrix<double> out =
            fft.EvaluateComplexDouble(1, &wire, nullptr, nullptr, nullptr, nullptr, 1);
        benchmark::DoNotOptimize(out.Data());
    }
}
BENCHMARK(BM_FftEvaluation)->Unit(benchmark::kMicrosecond);

constexpr std::size_t kFirSamples = 1000000;
constexpr std::size_t kFirTaps = 64;

void BM_FirEvaluation(benchmark::State& state) {
    const std::vector<double> samples = Samples(kFirSamples);
    const std::vector<double> taps = Samples(kFirTaps);
    RealMatrix<double> value(kFirSamples, 1);
    std::memcpy(value.Data(), samples.data(), samples.size() * sizeof(double));
    Wire wire(kFirSamples, 1, true, true, false);
    wire.SetRealDouble(std::move(value));
    FIRComp fir("X", 2, 2);
    RealMatrix<double> coefficients(kFirTaps, 1);
    std::memcpy(coefficients.Data(), taps.data(), taps.size() * sizeof(double));
    fir.SetValueRealDouble(std::move(coefficients), kFirTaps, 1, 0);
    for (auto _ : state) {
        RealMatrix<double> out =
            fir.EvaluateRealDouble(1, &wire, nullptr, nullptr, nullptr, nullptr, 1);
        benchmark::DoNotOptimize(out.Data());
    }
}
BENCHMARK(BM_FirEvaluation)->Unit(benchmark::kMillisecond);

// The same sums in a plain loop over plain arrays.
void BM_FirPlainLoop(benchmark::State& state) {
    const std::vector<double> x = Samples(kFirSamples);
    const std::vector<double> h = Samples(kFirTaps);
    for (auto _ : state) {
        std::vector<double> y(kFirSamples);
        for (std::size_t r = 0; r < kFirSamples; ++r) {
            const std::size_t delays = std::min(kFirTaps, r + 1);
            double sum = 0.0;
            for (std::size_t i = 0; i < delays; ++i)
                sum += x[r - i] * h[i];
            y[r] = sum;
        }
        benchmark::DoNotOptimize(y.data());
    }
}
BENCHMARK(BM_FirPlainLoop)->Unit(benchmark::kMillisecond);

void BM_GeneratorSynthesis(benchmark::State& state) {
    const auto type = static_cast<std::int32_t>(state.range(0));
    GeneratorComp gen("X", 2, 1);
    for (auto _ : state)
        gen.Synthesize(type, 1000000, GeneratorComp::WaveForm::Real, gen);
    state.SetLabel(type == 0 ? "sine" : type == 1 ? "pulse" : "noise");
}
BENCHMARK(BM_GeneratorSynthesis)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
