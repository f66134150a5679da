/*
 * Cuts a rectangular block out of Data, with its corners given by the Size input. Propagate reads
 * the corners, checks them and sets the block size and the output pin; Compute then copies the
 * block using the stored corners and size, without reading Size again. Propagate must therefore
 * have succeeded for the current inputs before Compute runs.
 */
#include "components/basic/SubMatrix.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "core/Report.h"
#include "model/Wire.h"

namespace tnw {

SubMatrixComp::SubMatrixComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"Size", "Data"}, 1, rows, cols);
    ComponentName = "SubMatrix";
    InstanceName = instanceName;
    ModelName = "SubMatrix";
    LibraryName = "Math";
    Description = std::string(
        "This component gets the submatrix starting at row I1, column J1"
        " and ending at row I2, column J2. A 2X2 matrix is used"
        " at the left pin to define these constants. [I1 J1] is the"
        " first row and [I2 J2] is the second row. The right pin is the target matrix"
        " Types allowed:Real, Complex. Only the real part of complex is used for"
        " I1,J1,I2,J2. Use I1=J1=I2=J2 to get one element. Matrix index starts at zero");
    // The block size starts as the laid-out pin size, so this must follow the pin layout.
    OutRows = GetOutPinRows(0);
    OutCols = GetOutPinCols(0);
}

bool SubMatrixComp::Propagate(int outPin, const InWires& in) {
    const Wire& size = *in[0];
    // Row 0 of Size holds the first corner and row 1 the last. They are stored before the checks,
    // so a refused request still replaces them.
    I1 = WireIndexAt(size, 0, 0);
    J1 = WireIndexAt(size, 0, 1);
    I2 = WireIndexAt(size, 1, 0);
    J2 = WireIndexAt(size, 1, 1);
    const std::int64_t m = in[1]->Rows;
    const std::int64_t n = in[1]->Cols;
    // In 64 bits: inverted corners give no block, and no block may outgrow Data.
    const std::int64_t rows = std::int64_t{I2} - I1 + 1;
    // Both corners belong to the block, hence the + 1. Size [1 0; 2 1] gives 2 rows and 2 columns,
    // and equal corners give one element.
    const std::int64_t cols = std::int64_t{J2} - J1 + 1;
    if (I1 >= m || J1 >= n || I2 >= m || J2 >= n || rows < 1 || cols < 1 || rows > m || cols > n) {
        ReportError("submatrix is larger than target matrix");
        return false;
    }
    // Both counts now lie between 1 and the size of Data, so narrowing to 32 bits loses nothing.
    OutRows = static_cast<std::int32_t>(rows);
    OutCols = static_cast<std::int32_t>(cols);
    SetOutPinRows(outPin - 1, OutRows);
    SetOutPinCols(outPin - 1, OutCols);
    return true;
}

template <typename M> M SubMatrixComp::Compute(int, const InWires& in) {
    M result(OutRows, OutCols);
    const M data = in[1]->Get<M>();
    // With the corners above, result(1, 0) is Data(2, 0).
    for (std::int32_t i = 0; i < OutRows; ++i)
        for (std::int32_t j = 0; j < OutCols; ++j)
            SetAt(result, i, j,
                  GetAt(data, Position(std::int64_t{I1} + i), Position(std::int64_t{J1} + j)));
    return result;
}

template class TypedKind<SubMatrixComp>;

} // namespace tnw
