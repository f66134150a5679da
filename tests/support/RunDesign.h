#pragma once
// Runs a netlist the way the Run command does: a new simulator, made the current one, the
// pre-simulation pass and, when it succeeds, the simulation pass.

#include "model/NetList.h"
#include "model/Simulator.h"
#include "model/SimulatorHost.h"

#include <memory>

namespace tnw::test {

struct RunResult {
    std::shared_ptr<Simulator> sim;
    bool preSimulated = false;
    bool simulated = false;
};

inline RunResult RunDesign(const std::shared_ptr<NetList>& nets) {
    RunResult r;
    r.sim = std::make_shared<Simulator>();
    CurrentSimulatorHost().SetCurrentSimulator(r.sim);
    r.preSimulated = r.sim->PreSimulate(nets, 0.01, 0.01, 10);
    if (r.preSimulated) r.simulated = r.sim->Simulate();
    return r;
}

} // namespace tnw::test
