#include "components/basic/FlipDown.h"

#include "components/basic/ElementAccess.h"
#include "components/basic/TypedKindImpl.h"
#include "model/Wire.h"

namespace tnw {

FlipDownComp::FlipDownComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    ComponentName = "FlipDown";
    InstanceName = instanceName;
    ModelName = "FlipDown";
    LibraryName = "Math";
    Description = std::string("This component will interchange the top and bottom rows of the input"
                              " matrix, A. Row 2 is exchanged with the row n-1, ect."
                              " Types allowed:Real, Complex.");
}

bool FlipDownComp::Propagate(int outPin, const InWires& in) {
    SetOutPinRows(outPin - 1, in[0]->Rows);
    SetOutPinCols(outPin - 1, in[0]->Cols);
    return true;
}

template <typename M> M FlipDownComp::Compute(int, const InWires& in) {
    const int m = in[0]->Rows;
    const int n = in[0]->Cols;
    M result(m, n);
    const M a = in[0]->Get<M>();
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < n; ++c)
            SetAt(result, r, c, GetAt(a, m - 1 - r, c));
    return result;
}

template class TypedKind<FlipDownComp>;

} // namespace tnw
