#pragma once
// What the container runners share: finding a container's body by its link, the nested run
// of that body, and handing values to the body's components between runs.

#include "model/Component.h"
#include "model/MatrixKinds.h"
#include "model/Wire.h"

#include <memory>
#include <utility>
#include <vector>

namespace tnw {

class BodySimulators;
class HostSheet;
class LastValueComp;
class LoopVarComp;
class NetList;
class Simulator;
class SubDesignComp;

// The body sheet of a container instance; null when it has none or it was closed.
HostSheet* FindBodySheet(const Component& container);
// The same for a container known as one: no cast at every run.
HostSheet* FindBodySheet(const SubDesignComp& container);

// One nested run of the body: a simulator as new on the body's netlist, whose Inputs take the
// outer wires while it runs; the log lines and windows as the View items ask. `kept` holds
// the simulators of the previous runs of this body, which run again with the storage they
// built; the one that ran is kept there too.
bool SimulateBody(Simulator& outer, HostSheet& sheet, BodySimulators& kept);

// The body of a loop, found for the simulator's current container.
struct LoopBody {
    HostSheet* sheet = nullptr;
    std::shared_ptr<NetList> nets;
    LoopVarComp* loopVar = nullptr;
    std::vector<LastValueComp*> lastValues;
    std::vector<Component*> inputs;
    std::vector<Component*> outputs;
};

// The body of the simulator's current container, its loop variable (the last one) and its
// LastValues, each bound to the last wire of its name (or kept as it was) and set to start.
// False, after `missing`, when the body is not open.
bool FindBody(Simulator& sim, LoopBody& body, const char* missing);

// Hands c the value of `from`, read in the type of typeOf's flags.
void HandOver(Component& c, Wire* from, const Wire* typeOf);

// The loop variable's value for the next body run.
void HandLoopValue(LoopVarComp* var, double v);

// After a body run each LastValue holds what its named wire now holds.
void TakeLastValues(const LoopBody& body);

// Calls f with the tag of the matrix type the wire's flags name.
template <typename F> void WithTypeOf(const Wire& w, F&& f) {
    WithType(TypeOf(w.IsReal, !w.IsLong), std::forward<F>(f));
}

} // namespace tnw
