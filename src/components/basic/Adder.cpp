/*
 * Adds two matrices with the matrix type's own + operator, leaving the rest of the evaluation to
 * the shared two-input base.
 */
#include "components/basic/Adder.h"

#include "components/basic/TwoInputArithmeticImpl.h"

namespace tnw {

AdderComp::AdderComp(const std::string& instanceName, int rows, int cols)
    : TwoInputArithmetic("Adder", instanceName, rows, cols) {
    ModelName = "TwoInAdder";
    LibraryName = "Math";
    Description = std::string("This component adds two matrix,vector,or scalar variables."
                              " Types allowed: Real,Imaginary");
}

template <typename M> M AdderComp::Formula(M& left, const M& right) {
    return left + right;
}

// Instantiated here, where the body of Formula is visible to the base's code.
template class TypedKind<AdderComp>;
template class TwoInputArithmetic<AdderComp>;

} // namespace tnw
