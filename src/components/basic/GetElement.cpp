/*
 * Picks one element of A at a position that arrives on the first two inputs, so it can change from
 * one evaluation to the next. Compute turns both index inputs into integers, tests them against
 * the size of A and gives a 1 x 1 matrix.
 */
#include "components/basic/GetElement.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "core/Report.h"
#include "model/Wire.h"

namespace tnw {

GetElementComp::GetElementComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"Row", "Column", "A"}, 1, rows, cols);
    ComponentName = "GetElement";
    InstanceName = instanceName;
    ModelName = "Default";
    LibraryName = "Default";
    Description = std::string("This component allows getting the element of a matrix or vector."
                              " Input In1 is the row of the element to get."
                              " Input In2 is the column. Both In1 and In2 are scalar"
                              " Input In3 is the matrix to get"
                              " The output is the scalar at Row, Column.");
}

template <typename M> M GetElementComp::Compute(int, const InWires& in) {
    M result(1, 1);
    // Only the first element of each index input counts, and both are read in the same matrix type
    // M as A. Indices start at 0: for a 3 x 4 A, row 2 and column 3 is the last element, while row
    // 3 is reported.
    const std::int32_t row = IndexAt(in[0]->Get<M>(), 0, 0);
    const std::int32_t col = IndexAt(in[1]->Get<M>(), 0, 0);
    const M a = in[2]->Get<M>();
    // Signed test: a negative index passes and the element read refuses it, giving 0.
    if (row < in[2]->Rows && col < in[2]->Cols)
        SetAt(result, 0, 0, GetAt(a, Position(row), Position(col)));
    else
        ReportError("Either row or column of GetElement is too large.");
    return result;
}

template class TypedKind<GetElementComp>;

} // namespace tnw
