/*
 * Copies In1 into a local matrix of the same size and returns the inverse of that copy. Compute
 * sizes the output pin itself, since the class declares no output size rule.
 */
#include "components/basic/Invert.h"

#include "components/kit/TypedKindImpl.h"
#include "core/Report.h"
#include "model/Wire.h"

namespace tnw {

InvertComp::InvertComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    ComponentName = "Invert";
    InstanceName = instanceName;
    ModelName = "Generic";
    LibraryName = "default";
    Description = std::string("This component computes the inverse of a square, non-singular"
                              "matrix. All data types");
}

template <typename M> M InvertComp::Compute(int outPin, const InWires& in) {
    const int rows = in[0]->Rows;
    const int cols = in[0]->Cols;
    if (outPin != 1) {
        ReportError("Only one output for Invert component");
        return M(rows, cols);
    }
    // Outputs are numbered from 1 in outPin but indexed from 0 in the size setters, so output 1 is
    // index 0.
    SetOutPinRows(0, rows);
    SetOutPinCols(0, cols);
    M m(rows, cols);
    AssignElements(m, in[0]->Get<M>());
    m.SetCheckRange(false);
    return m.Inverse();
}

template class TypedKind<InvertComp>;

} // namespace tnw
