/*
 * Divides In1 by In2, with the pins and the handling of both operands left to the
 * TwoInputArithmetic base and only the quotient formula supplied here.
 */
#include "components/basic/Divider.h"

#include "components/basic/TwoInputArithmeticImpl.h"

namespace tnw {

DividerComp::DividerComp(const std::string& instanceName, int rows, int cols)
    : TwoInputArithmetic("Divider", instanceName, rows, cols) {
    ModelName = "Generic";
    LibraryName = "default";
    Description = std::string("This component divides scalar/scalar, matrix/scalar,"
                              " scalar/matrix, vector/scalar or scalar/matrix. All data types"
                              " The left input(In1) is the numerator and the right"
                              " input(In2) is the denominator");
}

template <typename M> M DividerComp::Formula(M& left, const M& right) {
    return left / right;
}

// Both base templates are instantiated here, where the body of Formula is visible to them.
template class TypedKind<DividerComp>;
template class TwoInputArithmetic<DividerComp>;

} // namespace tnw
