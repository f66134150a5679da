#include "components/control/SubDesign.h"

#include "model/NetList.h"
#include "model/Sheet.h"
#include "model/Workspace.h"

#include <algorithm>

namespace tnw {

SubDesignComp::SubDesignComp(const std::string& instanceName, int rows, int cols, int inputs,
                             int outputs, const PinPlaces& inputX, const PinPlaces& outputX) {
    SetPinCounts(std::clamp(inputs, 0, kMaxPins), std::clamp(outputs, 0, kMaxPins));
    for (int i = 0; i < NumInputs; ++i) {
        InPin& pin = InPins[i];
        pin.Name = "";
        pin.Rows = rows;
        pin.Cols = cols;
        pin.X = inputX[NumInputs][i];
        pin.Y = 2;
        pin.Capacitance = 0.0;
        pin.Params = {0.0, 0.0, 5.0};
    }
    for (int i = 0; i < NumOutputs; ++i) {
        OutPin& pin = OutPins[i];
        pin.Name = "Out";
        pin.Rows = rows;
        pin.Cols = cols;
        pin.X = outputX[NumOutputs][i];
        pin.Y = 36;
        pin.Params = {100.0, 0.01, 0.0, 5.0, 0.01, 0.001};
    }
    InstanceName = instanceName;
    LibraryName = "Default";
    IsDouble = true;
    IsReal = true;
    IsLong = false;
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

} // namespace tnw
