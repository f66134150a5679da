#include "components/basic/Constant.h"

namespace tnw {

ConstantComp::ConstantComp(const std::string& instanceName, int rows, int cols) {
    LayOutStandardPins({}, 1, rows, cols);
    ComponentName = "Constant";
    InstanceName = instanceName;
    ModelName = "Generic";
    LibraryName = "default";
    Description = std::string("This component provides constant matrix, vector, or scalar data."
                              " The properties dialog provides many options.");
    IsSource = true;
    ValueRows = rows;
    ValueCols = cols;
    FillOnes();
}

void ConstantComp::FillOnes() {
    GiveOnes(*this, ValueRows, ValueCols);
}

// ---- Evaluation: the held value of the type, whatever the pin and the wires

ComplexMatrix<std::int32_t> ConstantComp::EvaluateComplexLong(int, Wire*, Wire*, Wire*, Wire*,
                                                              Wire*, int) {
    return Value.ComplexLong;
}
ComplexMatrix<double> ConstantComp::EvaluateComplexDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*,
                                                          int) {
    return Value.ComplexDouble;
}
RealMatrix<std::int32_t> ConstantComp::EvaluateRealLong(int, Wire*, Wire*, Wire*, Wire*, Wire*,
                                                        int) {
    return Value.RealLong;
}
RealMatrix<double> ConstantComp::EvaluateRealDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Value.RealDouble;
}

// ---- Held values

bool ConstantComp::SetValueRealDouble(RealMatrix<double> value, int rows, int cols, int pin) {
    return TakeHeld(*this, Value.RealDouble, std::move(value), ValueRows, ValueCols, rows, cols,
                    pin);
}
bool ConstantComp::SetValueRealLong(RealMatrix<std::int32_t> value, int rows, int cols, int pin) {
    return TakeHeld(*this, Value.RealLong, std::move(value), ValueRows, ValueCols, rows, cols, pin);
}
bool ConstantComp::SetValueComplexDouble(ComplexMatrix<double> value, int rows, int cols, int pin) {
    return TakeHeld(*this, Value.ComplexDouble, std::move(value), ValueRows, ValueCols, rows, cols,
                    pin);
}
bool ConstantComp::SetValueComplexLong(ComplexMatrix<std::int32_t> value, int rows, int cols,
                                       int pin) {
    return TakeHeld(*this, Value.ComplexLong, std::move(value), ValueRows, ValueCols, rows, cols,
                    pin);
}

// ---- Setup file: sizes and element type; data file: the value of the constant's type

int ConstantComp::WriteSetup(const std::string& fileName) {
    return WriteSizeAndType(fileName, ValueRows, ValueCols, *this);
}

int ConstantComp::ReadSetup(const std::string& fileName) {
    return ReadSizeAndType(fileName, ValueRows, ValueCols, *this);
}

int ConstantComp::WriteData(const std::string& fileName) {
    return WriteHeldData(fileName, Value, ValueRows, ValueCols, *this);
}

int ConstantComp::ReadData(const std::string& fileName) {
    return ReadHeldData(fileName, Value, ValueRows, ValueCols, *this);
}

} // namespace tnw
