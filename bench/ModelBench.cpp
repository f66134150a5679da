// Runs of small designs against the bare matrix arithmetic they perform: a chain of adders on
// 1 x 1 values in both list orders, and one adder on two 1000 x 1000 real double matrices.

#include "BenchSupport.h"
#include "components/basic/Constant.h"
#include "model/Simulator.h"
#include "support/NetBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace tnw;

namespace {

// Constant C0 feeds adder A1; adder Ak adds A(k-1) and its own constant Ck. Drawn in that
// order the list reads newest first (the last adder at the head); `dependencyFirst` places
// them the other way round, so that the list reads in dependency order.
std::shared_ptr<NetList> AdderChain(int n, bool dependencyFirst) {
    test::NetBuilder net;
    std::vector<Component*> constants(n + 1), adders(n + 1);
    if (dependencyFirst) {
        for (int k = n; k >= 1; --k) {
            adders[k] = net.Place("+");
            constants[k] = net.Place("Constant");
        }
        constants[0] = net.Place("Constant");
    } else {
        constants[0] = net.Place("Constant");
        for (int k = 1; k <= n; ++k) {
            constants[k] = net.Place("Constant");
            adders[k] = net.Place("+");
        }
    }
    for (Component* c : constants) {
        auto* k = static_cast<ConstantComp*>(c);
        k->ValueRows = k->ValueCols = 1;
        k->FillOnes();
    }
    for (int k = 1; k <= n; ++k) {
        net.Connect(k == 1 ? constants[0] : adders[k - 1], 1, adders[k], 1);
        net.Connect(constants[k], 1, adders[k], 2);
    }
    return net.Nets;
}

void RunOnce(const std::shared_ptr<NetList>& nets, benchmark::State& state) {
    Simulator sim;
    if (!sim.PreSimulate(nets, 0.01, 0.01, 10) || !sim.Simulate())
        state.SkipWithError("run failed");
}

void BM_AdderChainNewestFirst(benchmark::State& state) {
    auto nets = AdderChain(static_cast<int>(state.range(0)), false);
    for (auto _ : state)
        RunOnce(nets, state);
}
BENCHMARK(BM_AdderChainNewestFirst)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Apply(bench::MillisecondArgs);

void BM_AdderChainDependencyFirst(benchmark::State& state) {
    auto nets = AdderChain(static_cast<int>(state.range(0)), true);
    for (auto _ : state)
        RunOnce(nets, state);
}
BENCHMARK(BM_AdderChainDependencyFirst)->Arg(1000)->Arg(10000)->Apply(bench::MillisecondArgs);

// A plain walk that touches every component and wire of the chain once: what memory alone
// costs at each size, for reading the growth of the runs above.
void BM_ChainWalk(benchmark::State& state) {
    auto nets = AdderChain(static_cast<int>(state.range(0)), false);
    for (auto _ : state) {
        long sum = 0;
        for (Component* c : nets->Components) {
            c->InputReady.fill(false);
            sum += c->IsSource + c->OutPins[0].WireCount;
        }
        for (Wire* w : nets->Wires) {
            w->Known = false;
            sum += w->Dest->NumInputs;
            w->RealDoubleValue.Data()[0] += 1;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ChainWalk)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);

// The arithmetic of the chain alone: n additions of 1 x 1 matrices.
void BM_BareChain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RealMatrix<double> one(1, 1);
    one.Fill(1);
    for (auto _ : state) {
        RealMatrix<double> acc = one;
        for (int k = 0; k < n; ++k) {
            RealMatrix<double> next = acc + one;
            acc.Swap(next);
        }
        benchmark::DoNotOptimize(acc.Data());
    }
}
BENCHMARK(BM_BareChain)->Arg(1000)->Arg(10000)->Apply(bench::MillisecondArgs);

std::shared_ptr<NetList> LargeAdder(ConstantComp*& a) {
    test::NetBuilder net;
    a = net.PlaceAs<ConstantComp>("Constant");
    auto* b = net.PlaceAs<ConstantComp>("Constant");
    Component* add = net.Place("+");
    Component* out = net.Place("Output");
    for (ConstantComp* k : {a, b}) {
        k->ValueRows = k->ValueCols = 1000;
        k->FillOnes();
    }
    net.Connect(a, 1, add, 1);
    net.Connect(b, 1, add, 2);
    net.Connect(add, 1, out, 1);
    return net.Nets;
}

// The whole run: the two constants onto their wires, then the adder.
void BM_LargeAdderRun(benchmark::State& state) {
    ConstantComp* a = nullptr;
    auto nets = LargeAdder(a);
    for (auto _ : state)
        RunOnce(nets, state);
}
BENCHMARK(BM_LargeAdderRun)->Unit(benchmark::kMillisecond);

// The simulation pass alone, of every run after the first: the adder's evaluation and the
// store on its wire, which holds the value of the run before.
void BM_LargeAdderPass(benchmark::State& state) {
    ConstantComp* a = nullptr;
    auto nets = LargeAdder(a);
    RunOnce(nets, state);
    for (auto _ : state) {
        state.PauseTiming();
        auto sim = std::make_unique<Simulator>();
        sim->PreSimulate(nets, 0.01, 0.01, 10);
        state.ResumeTiming();
        if (!sim->Simulate()) state.SkipWithError("run failed");
        state.PauseTiming();
        sim.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LargeAdderPass)->Apply(bench::MillisecondArgs);

// The arithmetic the adder performs: one sum of two 1000 x 1000 matrices.
void BM_BareLargeAdd(benchmark::State& state) {
    RealMatrix<double> a(1000, 1000), b(1000, 1000);
    a.Fill(1);
    b.Fill(1);
    for (auto _ : state) {
        RealMatrix<double> r = a + b;
        benchmark::DoNotOptimize(r.Data());
    }
}
BENCHMARK(BM_BareLargeAdd)->Apply(bench::MillisecondArgs);

// The reference of the pass: a plain loop adding two vectors into a third made beforehand.
void BM_PlainLargeAdd(benchmark::State& state) {
    const std::size_t n = 1000 * 1000;
    std::vector<double> a(n, 1.0), b(n, 1.0), sum(n);
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i)
            sum[i] = a[i] + b[i];
        benchmark::DoNotOptimize(sum.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainLargeAdd)->Apply(bench::MillisecondArgs);

} // namespace
