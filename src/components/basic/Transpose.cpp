/*
 * Exchanges the rows and columns of one input. The output size is worked out separately from the
 * values: Propagate sets the pin's size from the wire, and Compute builds a matrix of that same
 * exchanged size. The two must keep agreeing.
 */
#include "components/basic/Transpose.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

namespace tnw {

TransposeComp::TransposeComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    ComponentName = "Transpose";
    InstanceName = instanceName;
    ModelName = "Transpose";
    LibraryName = "Math";
    Description = std::string(
        "This component computes the Transpose of a matrix, vector, or scalar variables."
        " Types allowed: Real,Imaginary. Angle must be in radians"
        " A matrix or vector is computed term-by-term");
}

// outPin counts from 1 while the size setters count from 0, hence the subtraction.
bool TransposeComp::Propagate(int outPin, const InWires& in) {
    SetOutPinRows(outPin - 1, in[0]->Cols);
    SetOutPinCols(outPin - 1, in[0]->Rows);
    return true;
}

template <typename M> M TransposeComp::Compute(int, const InWires& in) {
    const int m = in[0]->Rows;
    const int n = in[0]->Cols;
    // A 2 x 3 input gives a 3 x 2 result, where the element read at (0,2) is written at (2,0).
    M result(n, m);
    ForElements(*in[0], result, [&](auto read, auto write) {
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j)
                write(j, i, read(i, j));
    });
    return result;
}

template class TypedKind<TransposeComp>;

} // namespace tnw
