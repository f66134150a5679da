/*
 * Outputs the value of a wire found by name rather than one drawn to a pin. PrepareRun looks the
 * name up in the run's netlist, PropagateSize takes the type and size from the wire found, and
 * Compute reads its value. All three share the one bound pointer, so the binding has to come
 * before sizing and computing.
 */
#include "components/control/ConnectTo.h"

#include "components/control/LastValue.h"
#include "components/kit/TypedKindImpl.h"
#include "model/NetList.h"
#include "model/Simulator.h"
#include "model/Wire.h"

namespace tnw {

ConnectToComp::ConnectToComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "ConnectTo";
    ModelName = "ConnectTo";
    LibraryName = "Default";
    Description = std::string("This component allows conneting to another point. It is the same "
                              "as a wire connection.") +
                  " on the design sheet. It does not modify the data." +
                  " Do not use this component for feedback. Use the feedback" +
                  " component instead.";
}

void ConnectToComp::PrepareRun(Simulator& sim) {
    const std::shared_ptr<NetList>& nets = sim.GetNetList();
    if (Wire* w = nets ? nets->FindWire(GetNetName()) : nullptr) SetBoundWire(w);
}

template <typename M> M ConnectToComp::Compute(int, const InWires&) {
    if (!BoundWire) return M(GetOutPinRows(0), GetOutPinCols(0));
    return BoundWire->Get<M>();
}

bool ConnectToComp::PropagateSize(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*) {
    if (!BoundWire) return true;
    SetDataType(BoundWire);
    // The bound wire is passed in the place of the first input, so the base class sizes the output
    // from it; the wires given by the caller are ignored.
    return Component::PropagateSize(outPin, BoundWire, nullptr, nullptr, nullptr, nullptr);
}

int ConnectToComp::WriteSetup(const std::string& fileName) {
    // The pointer is not stored: after a read, the name is what PrepareRun looks up.
    return WriteNamedWireSetup(fileName, ListIndex, NetName,
                               "Cannot open ConnnectTo setup file for write");
}

int ConnectToComp::ReadSetup(const std::string& fileName) {
    return ReadNamedWireSetup(fileName, ListIndex, NetName);
}

template class TypedKind<ConnectToComp>;

} // namespace tnw
