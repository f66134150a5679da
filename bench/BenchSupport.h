#pragma once
// What the benchmark files share: their random inputs and the figure they compare.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

namespace tnw::bench {

// count values drawn evenly from [lo, hi), the same ones for the same seed.
inline std::vector<double> RandomValues(std::size_t count, unsigned seed, double lo = -1,
                                        double hi = 1) {
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> dist(lo, hi);
    std::vector<double> v(count);
    for (double& x : v)
        x = dist(gen);
    return v;
}

// The host is shared, so with --benchmark_repetitions the fastest run is the figure to compare.
inline double Fastest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

inline void MillisecondArgs(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
}

} // namespace tnw::bench
