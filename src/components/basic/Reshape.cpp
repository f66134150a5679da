/*
 * Lays the elements of A out again in a shape read from V. Propagate reads and checks the shape,
 * then stores it in OutRows and OutCols and on the output pin; Compute uses those stored values
 * and does not look at V. A successful Propagate must therefore come before Compute for a new V to
 * take effect.
 */
#include "components/basic/Reshape.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "core/Report.h"
#include "model/Wire.h"

namespace tnw {

// The starting shape is read back from the output pin, so the pins must be laid out first.
ReshapeComp::ReshapeComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"V", "A"}, 1, rows, cols);
    ComponentName = "Reshape";
    InstanceName = instanceName;
    ModelName = "Reshape";
    LibraryName = "Math";
    Description = std::string("This component will Reshape the target matrix A(right pin)."
                              " A 1X2 vector, V(left pin) is used to set the new size"
                              " The row vector is [NewRows NewColumns]"
                              " Types allowed:Real, Complex. Only the real part of V is used.");
    NewRows = OutRows = GetOutPinRows(0);
    NewColumns = OutCols = GetOutPinCols(0);
}

bool ReshapeComp::Propagate(int outPin, const InWires& in) {
    NewRows = WireIndexAt(*in[0], 0, 0);
    NewColumns = WireIndexAt(*in[0], 0, 1);
    // In 64 bits, so that no product wraps into a small or negative count.
    const std::int64_t available = std::int64_t{in[1]->Rows} * in[1]->Cols;
    // A smaller shape is allowed and leaves the last elements of A unused.
    if (available < std::int64_t{NewRows} * NewColumns) {
        ReportError("Reshaped matrix is too large for target matrix");
        return false;
    }
    // The product test alone would let [0 5] through, and also [-2 -3] when A has six elements. On
    // failure OutRows, OutCols and the pin keep their earlier values.
    if (NewRows > 0 && NewColumns > 0) {
        OutRows = NewRows;
        OutCols = NewColumns;
        SetOutPinRows(outPin - 1, OutRows);
        SetOutPinCols(outPin - 1, OutCols);
        return true;
    }
    ReportError("Reshape vector is not correct size.");
    return false;
}

template <typename M> M ReshapeComp::Compute(int, const InWires& in) {
    M result(OutRows, OutCols);
    const M a = in[1]->Get<M>();
    const std::int64_t m = in[1]->Rows;
    const std::int64_t available = m * in[1]->Cols;
    // Column-major positions, walked in the result's own column-major order: position p is
    // A(p mod m, p div m). Positions beyond A's elements stay 0.
    std::int64_t p = 0;
    for (std::int32_t j = 0; j < OutCols; ++j)
        for (std::int32_t k = 0; k < OutRows; ++k, ++p) {
            // Leaving here also covers an A with no rows, before p % m could divide by zero.
            if (p >= available) return result;
            // With A 2 x 3 and a 3 x 2 result, p = 4 is result(1, 1) and takes A(0, 2).
            SetAt(result, k, j, GetAt(a, Position(p % m), Position(p / m)));
        }
    return result;
}

template class TypedKind<ReshapeComp>;

} // namespace tnw
