#include "components/basic/DivSums.h"

namespace tnw {

DivSumsComp::DivSumsComp(const std::string& instanceName, int rows, int cols)
    : CompoundArithmetic(Expression::DivSums, instanceName, rows, cols) {
    ComponentName = "DivSums";
    ModelName = "A+B/c+d";
    LibraryName = "Default";
    Description = std::string("This component computes a division of sums. Input In1(A)"
                              " is added to input In2(B). The result is divided"
                              " by the sum of input In3(c) and input In4(d). A and B"
                              " can be a matrix,vector, or scalar. Inputs c and d are"
                              " scalars taken from the first element if c and d are a matrix"
                              " or vector.");
}

} // namespace tnw
