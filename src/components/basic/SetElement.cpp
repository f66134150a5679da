/*
 * Returns a copy of A with one element replaced, where the row, the column and the value all
 * arrive on wires. The position can thus change from one evaluation to the next without any stored
 * setting. An index past the end is reported, and the result is then A unchanged.
 */
#include "components/basic/SetElement.h"

#include "components/kit/ElementAccess.h"
#include "components/kit/TypedKindImpl.h"
#include "core/Report.h"
#include "model/Wire.h"

#include <type_traits>

namespace tnw {

SetElementComp::SetElementComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({"Row", "Column", "Value", "A"}, 1, rows, cols);
    ComponentName = "SetElement";
    InstanceName = instanceName;
    ModelName = "Default";
    LibraryName = "Default";
    Description = std::string("This component allows setting the element of a matrix or vector."
                              " Input In1 is the row of the element to set."
                              " Input In2 is the column. Both In1 and In2 are scalar"
                              " Input In3 is the value to set"
                              " In4 is the matrix or vector to modify."
                              " The output is the modified vector or matrix");
}

namespace {

// The real long type words its message differently.
template <typename M> const char* TooLargeMessage() {
    if constexpr (std::is_same_v<M, RealLong>)
        return "Either row or column of SettElement is too large.";
    else
        return "Either row or column of SetElement is too large.";
}

} // namespace

// Every input is fetched as M, so the row and column arrive in the same element type as the data
// and IndexAt turns them into integers.
template <typename M> M SetElementComp::Compute(int, const InWires& in) {
    const int m = in[3]->Rows;
    const int q = in[3]->Cols;
    M result(m, q);
    // The copy is made before the position is tested, so the error path still returns all of A.
    AssignElements(result, in[3]->Get<M>());
    const std::int32_t row = IndexAt(in[0]->Get<M>(), 0, 0);
    const std::int32_t col = IndexAt(in[1]->Get<M>(), 0, 0);
    const auto value = GetAt(in[2]->Get<M>(), 0, 0);
    // Signed test: a negative index passes and the element store refuses it.
    if (row < m && col < q)
        SetAt(result, Position(row), Position(col), value);
    else
        ReportError(TooLargeMessage<M>());
    return result;
}

template class TypedKind<SetElementComp>;

} // namespace tnw
