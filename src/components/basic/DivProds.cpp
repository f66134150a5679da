#include "components/basic/DivProds.h"

namespace tnw {

DivProdsComp::DivProdsComp(const std::string& instanceName, int rows, int cols)
    : CompoundArithmetic(Expression::DivProds, instanceName, rows, cols) {
    ComponentName = "DivProds";
    ModelName = "A*B/c*d";
    LibraryName = "Default";
    Description = std::string("This component computes a division of products. Input In1(A)"
                              " is multiplied by input In2(B). The result is divided"
                              " by the product of input In3(c) and input In4(d). A and B"
                              " can be a matrix,vector, or scalar. Inputs c and d are"
                              " scalars taken from the first element if c and d are a matrix"
                              " or vector.");
}

} // namespace tnw
