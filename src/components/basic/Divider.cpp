#include "components/basic/Divider.h"

namespace tnw {

DividerComp::DividerComp(const std::string& instanceName, int rows, int cols)
    : TwoInputArithmetic(Operation::Divide, "Divider", instanceName, rows, cols) {
    ModelName = "Generic";
    LibraryName = "default";
    Description = std::string("This component divides scalar/scalar, matrix/scalar,"
                              " scalar/matrix, vector/scalar or scalar/matrix. All data types"
                              " The left input(In1) is the numerator and the right"
                              " input(In2) is the denominator");
}

} // namespace tnw
