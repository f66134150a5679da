/*
 * Gives back matrix A with its main diagonal replaced by the column vector V, leaving the input
 * wires' matrices as they are. Compute builds a new matrix from both inputs, and size mismatches
 * are reported without ending the evaluation.
 */
#include "components/basic/Diagonal.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "core/Report.h"
#include "model/Wire.h"

namespace tnw {

DiagonalComp::DiagonalComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"V", "A"}, 1, rows, cols);
    ComponentName = "Diagonal";
    InstanceName = instanceName;
    ModelName = "Diagonal";
    LibraryName = "Math";
    Description = std::string(
        "This component will Diagonalize the target matrix A(right pin) using the column vector."
        " V(left pin). The matrix must be square and the vector must be"
        " equal in length to the columns of A. The diagonal of A will then be V"
        " Types allowed:Real, Complex. Only the real part of V is used.");
}

template <typename M> M DiagonalComp::Compute(int, const InWires& in) {
    const int m = in[1]->Rows;
    const int q = in[1]->Cols;
    M result(m, q);
    if (m != q) ReportError("Matrix must be square to set diagonal");
    if (in[0]->Rows != q) ReportError("Vector must be same size as matrix to set diagonal");
    // The diagonal is set whether or not a size was reported.
    const M v = in[0]->Get<M>();
    const M a = in[1]->Get<M>();
    // One pass fills the result: V supplies the places where r equals c, A the rest. With V = (7,
    // 8) and A = [1 2; 3 4] the result is [7 2; 3 8].
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < q; ++c)
            SetAt(result, r, c, r == c ? GetAt(v, r, 0) : GetAt(a, r, c));
    return result;
}

template class TypedKind<DiagonalComp>;

} // namespace tnw
