/*
 * Copies the diagonal and everything above it from one input into a new matrix of the same size.
 * The input need not be square, and Compute never writes to it.
 */
#include "components/basic/UpTriangle.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "model/Wire.h"

namespace tnw {

UpTriangleComp::UpTriangleComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"In1"}, 1, rows, cols);
    ComponentName = "UpTriangle";
    InstanceName = instanceName;
    ModelName = "UpTriangle";
    LibraryName = "Math";
    Description =
        std::string("This component will compute the upper triangular part of the input matrix A."
                    " All elements below the main diagonal will be zero"
                    " Types allowed:Real, Complex.");
}

template <typename M> M UpTriangleComp::Compute(int, const InWires& in) {
    const int m = in[0]->Rows;
    const int n = in[0]->Cols;
    M result(m, n);
    // Elements below the diagonal stay the new matrix's zeros.
    ForElements(*in[0], result, [&](auto read, auto write) {
        // Starting c at r skips the part left of the diagonal. A 2 x 3 input copies columns 0 to
        // 2, then 1 to 2; in a 3 x 2 input row 2 starts past the last column and copies nothing.
        for (int r = 0; r < m; ++r)
            for (int c = r; c < n; ++c)
                write(r, c, read(r, c));
    });
    return result;
}

template class TypedKind<UpTriangleComp>;

} // namespace tnw
