#pragma once
// The frame of the DSP kinds with one input: "In1" at (36, 2) and "Out" at (36, 78) on their
// 72 x 80 picture, library "DSP", the output sized like In1.

#include "components/kit/TypedKind.h"
#include "model/Wire.h"

#include <string>
#include <utility>

namespace tnw {

template <typename Kind> class DspKind : public TypedKind<Kind> {
public:
    // Output pin outPin takes In1's size.
    bool Propagate(int outPin, const InWires& in) {
        this->SetOutPinRows(outPin - 1, in[0]->Rows);
        this->SetOutPinCols(outPin - 1, in[0]->Cols);
        return true;
    }

protected:
    // The type name is also the component name.
    DspKind(const char* name, const std::string& instanceName, int rows, int cols,
            std::string description) {
        this->LayOutStandardPins({"In1"}, 1, rows, cols);
        this->SetInPinPosition(0, 36, 2);
        this->SetOutPinPosition(0, 36, 78);
        this->ComponentName = name;
        this->InstanceName = instanceName;
        this->ModelName = name;
        this->LibraryName = "DSP";
        this->Description = std::move(description);
    }
};

} // namespace tnw
