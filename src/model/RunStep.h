#pragma once
// What the simulator asks of a kind whose part in a run is more than solving its outputs: a
// container runs its body, a named connection waits for its wire, a body's Input takes the
// outer wire. The simulator asks each component for its step once per pass (RunStepOf), never
// by its name; a kind without one is solved as it is. A step for the whole netlist after each
// complete pass (the feedback relaxation) is a NetListStep, which a kind installs for the run.

namespace tnw {

class Component;
class Simulator;
class Wire;

class RunStepKind {
public:
    virtual ~RunStepKind() = default;
    // Pre-simulation, in list order, before the sources, inputs and feedbacks are solved.
    virtual void PrepareRun(Simulator&) {}
    // True for a kind without input pins that waits instead for a wire of its sheet: it is
    // ready once AwaitedWire is known (never while it has none), and sizes its outputs as a
    // kind with inputs does.
    virtual bool AwaitsWire() const { return false; }
    virtual const Wire* AwaitedWire() const { return nullptr; }
    // Once it is ready (it is the simulator's current component), before its outputs are
    // solved. False means only that the sub-design it stands for is missing (its message
    // given), the one case that fails the pass. Anything else that goes wrong in the step (a
    // loop without its body among them) is told by its own message and the step returns true,
    // so the pass goes on with the outputs as they stand.
    virtual bool RunStep(Simulator&) { return true; }
};

// The run step of the component, or null when it takes none (asked of its type once).
RunStepKind* RunStepOf(Component& c);

// A step for the whole netlist after every complete pass of a netlist with feedback. A kind
// installs it at pre-simulation (Simulator::InstallAfterPass); it runs once per pass however
// many components installed it, after the steps installed before it.
class NetListStep {
public:
    virtual ~NetListStep() = default;
    // True when the outputs stand, false when it ran the pass again (the steps after it then
    // ran after that pass, and are not run again for this one).
    virtual bool AfterPass(Simulator&) = 0;
};

// A body's Input or Output: the number of the container's pin that it stands for.
class BodyPortKind {
public:
    virtual ~BodyPortKind() = default;
    virtual void SetPinNumber(int n) = 0;
};

} // namespace tnw
