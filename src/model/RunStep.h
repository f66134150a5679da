#pragma once
// What the simulator asks of a kind whose part in a run is more than solving its outputs: a
// container runs its body, a feedback relaxes the passes, a named connection waits for its
// wire, a body's Input takes the outer wire. The simulator asks each component for its step
// once per pass (RunStepOf), never by its name; a kind without one is solved as it is.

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
    // solved; false fails the pass.
    virtual bool RunStep(Simulator&) { return true; }
    // After a complete pass of a netlist with feedback, asked of the first feedback component
    // for the whole netlist: true when the outputs stand, false when it ran the pass again.
    virtual bool AfterPass(Simulator&) { return true; }
};

// The run step of the component, or null when it takes none (asked of its type once).
RunStepKind* RunStepOf(Component& c);

// A body's Input or Output: the number of the container's pin that it stands for.
class BodyPortKind {
public:
    virtual ~BodyPortKind() = default;
    virtual void SetPinNumber(int n) = 0;
};

} // namespace tnw
