#include "components/control/SubDesign.h"

#include "model/NetList.h"
#include "model/Sheet.h"
#include "model/Wire.h"
#include "model/Workspace.h"

#include <algorithm>

namespace tnw {

SubDesignComp::SubDesignComp(const std::string& instanceName, int rows, int cols, int inputs,
                             int outputs, const PinPlaces& inputX, const PinPlaces& outputX) {
    const int in = std::clamp(inputs, 0, kMaxPins);
    LayOutStandardPins(std::vector<std::string>(in, ""), std::clamp(outputs, 0, kMaxPins), rows,
                       cols);
    for (int i = 0; i < NumInputs; ++i)
        InPins[i].X = inputX[NumInputs][i];
    for (int i = 0; i < NumOutputs; ++i)
        OutPins[i].X = outputX[NumOutputs][i];
    InstanceName = instanceName;
    LibraryName = "Default";
}

std::shared_ptr<SheetModel> SubDesignComp::Body() const {
    std::shared_ptr<SheetModel> body = m_body.lock();
    if (!body) return nullptr;
    const Workspace* workspace = body->GetWorkspace();
    return !workspace || workspace->IsOpen(body.get()) ? body : nullptr;
}

void SubDesignComp::SetBody(const std::shared_ptr<SheetModel>& body) {
    m_body = body;
    m_bodyNets = body ? body->GetNetList() : nullptr;
}

template <typename M> M SubDesignComp::Read(int outPin) const {
    // Shared with the body wire, which keeps its value for the views and the next turn.
    if (Wire* w = ReportedWire(outPin - 1)) return w->GetShared<M>();
    if (!HasOutPin(outPin - 1)) return M(1, 1);
    return M(Component::GetOutPinRows(outPin - 1), Component::GetOutPinCols(outPin - 1));
}

int SubDesignComp::GetOutPinRows(int pin) const {
    const Wire* w = ReportedWire(pin);
    return w ? w->Rows : Component::GetOutPinRows(pin);
}

int SubDesignComp::GetOutPinCols(int pin) const {
    const Wire* w = ReportedWire(pin);
    return w ? w->Cols : Component::GetOutPinCols(pin);
}

ComplexLong SubDesignComp::EvaluateComplexLong(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Read<ComplexLong>(outPin);
}
ComplexDouble SubDesignComp::EvaluateComplexDouble(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*,
                                                   int) {
    return Read<ComplexDouble>(outPin);
}
RealLong SubDesignComp::EvaluateRealLong(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Read<RealLong>(outPin);
}
RealDouble SubDesignComp::EvaluateRealDouble(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Read<RealDouble>(outPin);
}

bool SubDesignComp::PropagateSize(int, Wire*, Wire*, Wire*, Wire*, Wire*) {
    // The body wire's size is reported as it is asked for and never kept in the pin: a later
    // run whose body does not run gives zeros of the pin's own size, as a fresh design does,
    // not of the size an earlier body run left.
    return true;
}

} // namespace tnw
