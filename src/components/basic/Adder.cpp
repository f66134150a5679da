#include "components/basic/Adder.h"

namespace tnw {

AdderComp::AdderComp(const std::string& instanceName, int rows, int cols)
    : TwoInputArithmetic(Operation::Add, "Adder", instanceName, rows, cols) {
    ModelName = "TwoInAdder";
    LibraryName = "Math";
    Description = std::string("This component adds two matrix,vector,or scalar variables."
                              " Types allowed: Real,Imaginary");
}

} // namespace tnw
