#pragma once
// The steps of a run that belong to the control-flow kinds: finding a container's body by its
// link and running it in a nested simulator. InstallControlFlow gives a workspace the
// sub-design loader and makes every simulator use these steps.

#include "model/Simulator.h"

namespace tnw {

class Workspace;

class ControlExtension : public SimulatorExtension {
public:
    HostSheet* FindBodySheet(const Component& container) override;
    // One nested run of the body: a new simulator on the body's netlist, whose Inputs take
    // the outer wires while it runs; the log lines and windows as the View items ask.
    bool SimulateSubDesign(Simulator& outer, HostSheet& sheet) override;
    bool SimulateForLoop(Simulator& sim) override;
    bool SimulateWhileLoop(Simulator& sim) override;
    bool SimulateForEach(Simulator& sim) override;
    void ResizeResults(Simulator& sim, Component& forEach) override;
    // Named bindings at pre-simulation: the first wire of the name; none keeps the binding.
    void PrepareFeedback(Simulator& sim, Component& feedback) override;
    void BindConnectTo(Simulator& sim, Component& connectTo) override;
    Wire* BoundWire(const Component& connectTo) const override;
    // After a complete pass: every Feedback output moves toward its fed-back wire's value; when
    // the outputs have not converged the pass is run again.
    bool RelaxFeedback(Simulator& sim) override;
    // The input wire's value in its own type, to the file the component names.
    bool WriteFileOut(Simulator& sim, Component& fileOut) override;
};

void InstallControlFlow(Workspace& workspace);

} // namespace tnw
