/*
 * Computes the quotient of two products, (A * B) / (c * d). Compute leaves the arithmetic to the
 * shared compound helpers, and Propagate announces the output size, with the two having to agree
 * on the vector case.
 */
#include "components/basic/DivProds.h"

#include "components/basic/CompoundArithmetic.h"
#include "components/kit/TypedKindImpl.h"

namespace tnw {

DivProdsComp::DivProdsComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"A", "B", "c", "d"}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "DivProds";
    ModelName = "A*B/c*d";
    LibraryName = "Default";
    Description = std::string("This component computes a division of products. Input In1(A)"
                              " is multiplied by input In2(B). The result is divided"
                              " by the product of input In3(c) and input In4(d). A and B"
                              " can be a matrix,vector, or scalar. Inputs c and d are"
                              " scalars taken from the first element if c and d are a matrix"
                              " or vector.");
}

// The denominator is multiplied out first: the scalars 6, 4, 2 and 3 give 24 / 6 = 4, not 36.
template <typename M> M DivProdsComp::Compute(int, const InWires& in) {
    // A row or column vector A times B is taken as the 1 x 1 inner product (real types).
    return compound::QuotientOf<M>(in, compound::Product<M>, elem::Mul<ElementType<M>>, true);
}

bool DivProdsComp::Propagate(int outPin, const InWires& in) {
    // The size follows A alone: a 1 x 3 or 3 x 1 A announces 1 x 1, a 3 x 3 A announces 3 x 3.
    // outPin counts from 1, the pin setters from 0.
    const bool vectorProduct = in[0]->Rows == 1 || in[0]->Cols == 1;
    SetOutPinRows(outPin - 1, vectorProduct ? 1 : in[0]->Rows);
    SetOutPinCols(outPin - 1, vectorProduct ? 1 : in[0]->Cols);
    return true;
}

template class TypedKind<DivProdsComp>;

} // namespace tnw
