/*
 * Gives two component kinds their pins and names, sizes their output like the first input wire,
 * and returns a matrix of that size whose content depends on no input value.
 */
#include "components/signal/Placeholders.h"

#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

namespace tnw {

template <typename Kind>
PlaceholderKind<Kind>::PlaceholderKind(const std::string& instanceName, int rows, int cols) {
    this->LayOutStandardPins({"In1", "In2"}, 1, rows, cols);
    this->ComponentName = "Template";
    this->InstanceName = instanceName;
    this->ModelName = "Default";
    this->LibraryName = "Default";
    this->Description = "This component is a template.It does nothing";
}

template <typename Kind> bool PlaceholderKind<Kind>::Propagate(int outPin, const InWires& in) {
    this->SetOutPinRows(outPin - 1, in[0]->Rows);
    this->SetOutPinCols(outPin - 1, in[0]->Cols);
    return true;
}

template <typename Kind>
template <typename M>
M PlaceholderKind<Kind>::Compute(int, const InWires&) {
    return M(this->GetOutPinRows(0), this->GetOutPinCols(0));
}

// The template bodies live in this source file, so each kind and its TypedKind base must be
// instantiated here for other files to link against them.
template class PlaceholderKind<FourQuadComp>;
template class PlaceholderKind<PowerSpectrumComp>;
template class TypedKind<FourQuadComp>;
template class TypedKind<PowerSpectrumComp>;

} // namespace tnw
