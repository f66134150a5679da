/*
 * Reverses the order of the rows of A by passing the input wire to the shared Flipped helper with
 * the row axis.
 */
#include "components/basic/FlipDown.h"

#include "components/basic/Flip.h"
#include "components/kit/TypedKindImpl.h"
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

// Row r of the result is row m - 1 - r of A: with three rows, 0 and 2 trade places and row 1
// stays.
template <typename M> M FlipDownComp::Compute(int, const InWires& in) {
    return Flipped<M>(*in[0], FlipAxis::Rows);
}

template class TypedKind<FlipDownComp>;

} // namespace tnw
