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
    GiveOnes(ValueRows, ValueCols);
}

// ---- Setup file: sizes and element type; data file: the value of the constant's type

int ConstantComp::WriteSetup(const std::string& fileName) {
    return WriteSizeAndType(fileName, Value, ValueRows, ValueCols, TypeFlags::Of(*this));
}

// The value becomes ones of the size read, so that a data file that is not read (missing,
// refused, or never reached) leaves a value that agrees with the setup file saved with it.
int ConstantComp::ReadSetup(const std::string& fileName) {
    if (ReadSizeAndType(fileName, ValueRows, ValueCols, *this) == 0) return 0;
    FillOnes();
    return 1;
}

int ConstantComp::WriteData(const std::string& fileName) {
    return WriteHeldData(fileName, Value, ValueRows, ValueCols, TypeFlags::Of(*this));
}

int ConstantComp::ReadData(const std::string& fileName) {
    return ReadHeldData(fileName, Value, ValueRows, ValueCols, *this, TypeFlags::Of(*this),
                        HandOverPin(0));
}

} // namespace tnw
