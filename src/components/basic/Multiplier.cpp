#include "components/basic/Multiplier.h"

namespace tnw {

MultiplierComp::MultiplierComp(const std::string& instanceName, int rows, int cols)
    : TwoInputArithmetic(Operation::Multiply, "Multiplier", instanceName, rows, cols) {
    ModelName = "Generic";
    LibraryName = "default";
    Description = std::string("This component multiples scalar*scalar, scalar*Matrix,"
                              "scalar*vector, matrix*matrix, or matrix by vector."
                              "Normal rules of linear algebra must be satisfied."
                              "All data types");
}

} // namespace tnw
