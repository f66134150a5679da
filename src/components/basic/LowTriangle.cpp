/*
 * Copies the diagonal and everything below it from In1 into a new matrix of the same shape. The
 * shape need not be square.
 */
#include "components/basic/LowTriangle.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

namespace tnw {

LowTriangleComp::LowTriangleComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    ComponentName = "LowTriangle";
    InstanceName = instanceName;
    ModelName = "LowTriangle";
    LibraryName = "Math";
    Description =
        std::string("This component will compute the lower triangular part of the input matrix A."
                    " All elements above the main diagonal will be zero"
                    " Types allowed:Real, Complex.");
}

template <typename M> M LowTriangleComp::Compute(int, const InWires& in) {
    const int m = in[0]->Rows;
    const int n = in[0]->Cols;
    M result(m, n);
    // Elements above the diagonal stay the new matrix's zeros.
    ForElements(*in[0], result, [&](auto read, auto write) {
        // The first bound keeps the diagonal, the second stops at the last column of a tall
        // matrix. A 2 x 3 input copies one element of row 0 and two of row 1; in a 4 x 2 input,
        // row 3 stops after column 1.
        for (int r = 0; r < m; ++r)
            for (int c = 0; c <= r && c < n; ++c)
                write(r, c, read(r, c));
    });
    return result;
}

template class TypedKind<LowTriangleComp>;

} // namespace tnw
