#pragma once
// What the benchmark files share: their random inputs, the figure they compare and a reporter
// that keeps quiet.

#include "core/Report.h"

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

// Drops every message but counts the errors, so that a benchmark can tell a clean run.
class QuietReporter : public Reporter {
public:
    QuietReporter() : m_previous(SetReporter(this)) {}
    ~QuietReporter() override { SetReporter(m_previous); }
    QuietReporter(const QuietReporter&) = delete;
    QuietReporter& operator=(const QuietReporter&) = delete;

    ErrorAnswer Error(const std::string&) override {
        ++Errors;
        return ErrorAnswer::Continue;
    }
    bool Warning(const std::string&, const std::string&) override { return true; }
    void LogLine(const std::string&) override {}
    void ConversionFailure(const std::string&) override { ++Errors; }

    int Errors = 0;

private:
    Reporter* m_previous;
};

} // namespace tnw::bench
