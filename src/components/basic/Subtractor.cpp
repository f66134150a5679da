/*
 * Supplies the names and the difference formula of the subtracting kind; the shared two-input base
 * takes the component name, instance name and size.
 */
#include "components/basic/Subtractor.h"

#include "components/basic/TwoInputArithmeticImpl.h"

namespace tnw {

SubtractorComp::SubtractorComp(const std::string& instanceName, int rows, int cols)
    : TwoInputArithmetic("Subtractor", instanceName, rows, cols) {
    ModelName = "Generic";
    LibraryName = "default";
    Description = std::string("This component subtracts a scalar-scalar, matrix-matrix,."
                              "or vector-vector. Matrix and vector are term"
                              "by term. The right input is subtracted from the left input"
                              "All data types.");
}

// The operands must not be swapped, as that would flip the sign of the result: 5 and 3 give 2, not
// -2.
template <typename M> M SubtractorComp::Formula(M& left, const M& right) {
    return left - right;
}

template class TypedKind<SubtractorComp>;
template class TwoInputArithmetic<SubtractorComp>;

} // namespace tnw
