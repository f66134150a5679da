/*
 * Reverses the order of the columns of A by passing the input wire to the shared Flipped helper
 * with the column axis.
 */
#include "components/basic/FlipRight.h"

#include "components/basic/Flip.h"
#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

namespace tnw {

FlipRightComp::FlipRightComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A"}, 1, rows, cols);
    ComponentName = "FlipRight";
    InstanceName = instanceName;
    ModelName = "FlipRight";
    LibraryName = "Math";
    Description =
        std::string("This component will interchange the left and right columns of the input"
                    " matrix, A. column 2 is exchanged with the column n-1, ect."
                    " Types allowed:Real, Complex.");
}

// Column c of the result is column n - 1 - c of A: with four columns, 0 trades with 3 and 1 with
// 2.
template <typename M> M FlipRightComp::Compute(int, const InWires& in) {
    return Flipped<M>(*in[0], FlipAxis::Columns);
}

template class TypedKind<FlipRightComp>;

} // namespace tnw
