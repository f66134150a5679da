/*
 * Supplies the names and the product formula of the multiplying kind; the shared two-input base
 * takes the component name, instance name and size.
 */
#include "components/basic/Multiplier.h"

#include "components/basic/TwoInputArithmeticImpl.h"

namespace tnw {

MultiplierComp::MultiplierComp(const std::string& instanceName, int rows, int cols)
    : TwoInputArithmetic("Multiplier", instanceName, rows, cols) {
    ModelName = "Generic";
    LibraryName = "default";
    Description = std::string("This component multiples scalar*scalar, scalar*Matrix,"
                              "scalar*vector, matrix*matrix, or matrix by vector."
                              "Normal rules of linear algebra must be satisfied."
                              "All data types");
}

// Operand order matters, because a matrix product does not commute. The left operand must be an
// lvalue, as M& binds to no temporary.
template <typename M> M MultiplierComp::Formula(M& left, const M& right) {
    return left * right;
}

template class TypedKind<MultiplierComp>;
template class TwoInputArithmetic<MultiplierComp>;

} // namespace tnw
