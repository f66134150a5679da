#include "components/basic/Subtractor.h"

namespace tnw {

SubtractorComp::SubtractorComp(const std::string& instanceName, int rows, int cols)
    : TwoInputArithmetic(Operation::Subtract, "Subtractor", instanceName, rows, cols) {
    ModelName = "Generic";
    LibraryName = "default";
    Description = std::string("This component subtracts a scalar-scalar, matrix-matrix,."
                              "or vector-vector. Matrix and vector are term"
                              "by term. The right input is subtracted from the left input"
                              "All data types.");
}

} // namespace tnw
