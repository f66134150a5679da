// Runs of generated designs beside their plain references in the same run: a loop body turn, a
// sub-design against the same adder inline, a feedback relaxation pass, a long adder chain.
// Each design is read once, untimed, through File Open; its Run is timed.

#include "BenchSupport.h"
#include "DesignGen.h"
#include "components/control/ControlExtension.h"
#include "matrix/RealMatrix.h"
#include "model/DesignFiles.h"
#include "model/RunCommand.h"
#include "model/Sheet.h"
#include "model/Workspace.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace tnw;

namespace {

constexpr int kLoopTurns = 10000;
constexpr int kChainAdders = 10000;

bench::ScratchDirectory& Scratch() {
    static bench::ScratchDirectory directory;
    return directory;
}

// Each design is written once per process.
const std::string& DesignFile(const std::string& key, const std::function<std::string()>& write) {
    static std::map<std::string, std::string> files;
    auto [it, made] = files.try_emplace(key);
    if (made) it->second = write();
    return it->second;
}

// Reads file once and times its Run; items are what one run is counted in (turns, passes).
void TimeRuns(benchmark::State& state, const std::string& file, std::int64_t items) {
    bench::QuietReporter quiet;
    Workspace workspace;
    // As the programs do: sub-designs, loops and feedback run through the control-flow steps.
    InstallControlFlow(workspace);
    WorkspaceHost host(workspace);
    SimulatorHost* previous = SetSimulatorHost(&host);
    const OpenedDesign opened = OpenDesign(workspace, file);
    if (!opened.Sheet || !opened.Complete || quiet.Errors) {
        SetSimulatorHost(previous);
        state.SkipWithError("the design did not read cleanly");
        return;
    }
    for (auto _ : state) {
        if (!RunSheet(workspace, *opened.Sheet)) {
            state.SkipWithError("the run failed");
            break;
        }
    }
    SetSimulatorHost(previous);
    if (quiet.Errors) state.SkipWithError("the run reported an error");
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations() * items),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Counted(benchmark::State& state, std::int64_t items) {
    state.counters["per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations() * items),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void RunArgs(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::Fastest);
}

void SizeArgs(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(1000)->Apply(RunArgs);
}

RealMatrix<double> Ones(std::int64_t rows, std::int64_t cols) {
    RealMatrix<double> m(rows, cols);
    m.Fill(1.0);
    return m;
}

// ---- A ForLoop turn over a body of one 1 x 1 adder, per turn

void BM_ForLoopTurn(benchmark::State& state) {
    TimeRuns(
        state,
        DesignFile("for", [] { return bench::WriteForLoopAdder(Scratch().Path(), kLoopTurns); }),
        kLoopTurns);
}
BENCHMARK(BM_ForLoopTurn)->Apply(RunArgs);

// The same add in a plain loop: the body's input plus its constant, one new 1 x 1 sum a turn.
void BM_ForLoopTurnReference(benchmark::State& state) {
    auto in = Ones(1, 1), constant = Ones(1, 1);
    for (auto _ : state)
        for (int turn = 0; turn < kLoopTurns; ++turn) {
            auto sum = in + constant;
            benchmark::DoNotOptimize(sum.Data());
        }
    Counted(state, kLoopTurns);
}
BENCHMARK(BM_ForLoopTurnReference)->Apply(RunArgs);

// ---- A User sub-design adding its two inputs, beside the same adder inline

void BM_SubDesignAdder(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TimeRuns(state,
             DesignFile("user" + std::to_string(n),
                        [n] { return bench::WriteSubDesignAdder(Scratch().Path(), n, n); }),
             1);
}
BENCHMARK(BM_SubDesignAdder)->Apply(SizeArgs);

void BM_InlineAdder(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TimeRuns(state,
             DesignFile("adder" + std::to_string(n),
                        [n] { return bench::WriteLargeAdder(Scratch().Path(), n, n); }),
             1);
}
BENCHMARK(BM_InlineAdder)->Apply(SizeArgs);

// ---- Feedback relaxation, per pass

constexpr double kFactor = 0.5, kLag = 0.01, kRelativeAccuracy = 0.01;

// The run's arithmetic on plain vectors made once: each pass the adder's sum, then the
// relaxation of every element (the change, the test, the next value) until the relaxed elements
// are outnumbered by the converged ones or the pass limit is passed. Returns the passes.
int RelaxOnVectors(std::vector<double>& current, std::vector<double>& previous,
                   std::vector<double>& next, std::vector<double>& sum,
                   const std::vector<double>& constant, const std::vector<double>& initial) {
    const std::size_t count = current.size();
    std::copy(initial.begin(), initial.end(), current.begin());
    std::copy(initial.begin(), initial.end(), previous.begin());
    int passes = 0;
    for (;;) {
        for (std::size_t i = 0; i < count; ++i)
            sum[i] = current[i] + constant[i];
        if (++passes > 100) return passes;
        std::int64_t counter = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double a = current[i];
            const double e = std::fabs(1 - a / (previous[i] + 1e-14)) * 100;
            if (e > kRelativeAccuracy || passes <= 1) {
                --counter;
                next[i] = kFactor / (kLag + 1) * (kLag * a + sum[i]);
            } else {
                ++counter;
                next[i] = a;
            }
        }
        previous.swap(current);
        current.swap(next);
        if (counter > 0) return passes;
    }
}

int RelaxPasses(std::size_t count) {
    std::vector<double> a(count), b(count), c(count), s(count), k(count, 1.0), init(count, 1.0);
    return RelaxOnVectors(a, b, c, s, k, init);
}

void BM_FeedbackPass(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int passes = RelaxPasses(static_cast<std::size_t>(n) * n);
    state.counters["passes"] = passes;
    TimeRuns(state,
             DesignFile("feedback" + std::to_string(n),
                        [n] { return bench::WriteFeedbackAdder(Scratch().Path(), n, n); }),
             passes);
}
BENCHMARK(BM_FeedbackPass)->Apply(SizeArgs);

void BM_FeedbackPassReference(benchmark::State& state) {
    const std::size_t count = static_cast<std::size_t>(state.range(0) * state.range(0));
    std::vector<double> a(count), b(count), c(count), s(count), k(count, 1.0), init(count, 1.0);
    int passes = 0;
    for (auto _ : state) {
        passes = RelaxOnVectors(a, b, c, s, k, init);
        benchmark::DoNotOptimize(a.data());
    }
    state.counters["passes"] = passes;
    Counted(state, passes);
}
BENCHMARK(BM_FeedbackPassReference)->Apply(SizeArgs);

// ---- The adder chain, per adder

void BM_ChainRun(benchmark::State& state) {
    TimeRuns(
        state,
        DesignFile("chain",
                   [] { return bench::WriteAdderChain(Scratch().Path(), kChainAdders, true); }),
        kChainAdders);
}
BENCHMARK(BM_ChainRun)->Apply(RunArgs);

// The bare arithmetic: each adder's sum of the previous sum and its own 1 x 1 constant.
void BM_ChainReference(benchmark::State& state) {
    std::vector<RealMatrix<double>> constants;
    constants.reserve(kChainAdders + 1);
    for (int k = 0; k <= kChainAdders; ++k)
        constants.push_back(Ones(1, 1));
    // Every sum is kept, as every wire of the chain keeps its value.
    std::vector<RealMatrix<double>> sums;
    sums.reserve(kChainAdders + 1);
    for (auto _ : state) {
        state.PauseTiming();
        sums.clear();
        state.ResumeTiming();
        sums.push_back(constants[0]);
        for (int k = 1; k <= kChainAdders; ++k)
            sums.push_back(sums.back() + constants[k]);
        benchmark::DoNotOptimize(sums.back().Data());
    }
    Counted(state, kChainAdders);
}
BENCHMARK(BM_ChainReference)->Apply(RunArgs);

} // namespace
