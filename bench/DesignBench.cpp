// Generated designs read and run through the work of File Open and Run, against reading the
// same instances without wires; and a chain five times longer against the first.

#include "BenchSupport.h"
#include "DesignGen.h"
#include "model/DesignFiles.h"
#include "model/RunCommand.h"
#include "model/Sheet.h"
#include "model/Workspace.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

using namespace tnw;

namespace {

const std::string& ChainFile(int adders, bool withWires) {
    static bench::ScratchDirectory directory;
    static std::map<std::pair<int, bool>, std::string> files;
    auto [it, made] = files.try_emplace({adders, withWires});
    if (made) it->second = bench::WriteAdderChain(directory.Path(), adders, withWires);
    return it->second;
}

// One File Open, and the Run of what it read when run is set; the workspace goes untimed.
void OpenDesignFile(benchmark::State& state, const std::string& file, bool run) {
    bench::QuietReporter quiet;
    for (auto _ : state) {
        auto workspace = std::make_unique<Workspace>();
        WorkspaceHost host(*workspace);
        SimulatorHost* previous = SetSimulatorHost(&host);
        const OpenedDesign opened = OpenDesign(*workspace, file);
        bool ok = opened.Sheet && opened.Complete;
        if (ok && run) ok = RunSheet(*workspace, *opened.Sheet);
        SetSimulatorHost(previous);
        state.PauseTiming();
        if (!ok || quiet.Errors) state.SkipWithError("the design did not read or run cleanly");
        workspace.reset();
        state.ResumeTiming();
    }
}

void BM_OpenAndRunChain(benchmark::State& state) {
    OpenDesignFile(state, ChainFile(static_cast<int>(state.range(0)), true), true);
}
BENCHMARK(BM_OpenAndRunChain)
    ->Arg(5000)
    ->Arg(25000)
    ->Apply(bench::MillisecondArgs);

// The reference: the same instance records, no wire record, nothing run.
void BM_OpenChainWithoutWires(benchmark::State& state) {
    OpenDesignFile(state, ChainFile(static_cast<int>(state.range(0)), false), false);
}
BENCHMARK(BM_OpenChainWithoutWires)
    ->Arg(5000)
    ->Apply(bench::MillisecondArgs);

} // namespace
