#include "components/basic/Constant.h"

#include "components/kit/SetupFile.h"
#include "core/Report.h"
#include "matrix/MatrixTextFile.h"
#include "model/SideFiles.h"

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
    RealMatrix<double> realDouble(ValueRows, ValueCols);
    realDouble.Fill(1.0);
    SetValueRealDouble(std::move(realDouble), ValueRows, ValueCols, 0);
    RealMatrix<std::int32_t> realLong(ValueRows, ValueCols);
    realLong.Fill(1);
    SetValueRealLong(std::move(realLong), ValueRows, ValueCols, 0);
    ComplexMatrix<double> complexDouble(ValueRows, ValueCols);
    complexDouble.Fill(1.0, 1.0);
    SetValueComplexDouble(std::move(complexDouble), ValueRows, ValueCols, 0);
    ComplexMatrix<std::int32_t> complexLong(ValueRows, ValueCols);
    complexLong.Fill(1, 1);
    SetValueComplexLong(std::move(complexLong), ValueRows, ValueCols, 0);
}

// ---- Evaluation: the held value of the type, whatever the pin and the wires

ComplexMatrix<std::int32_t> ConstantComp::EvaluateComplexLong(int, Wire*, Wire*, Wire*, Wire*,
                                                              Wire*, int) {
    return Value.ComplexLongValue;
}
ComplexMatrix<double> ConstantComp::EvaluateComplexDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*,
                                                          int) {
    return Value.ComplexDoubleValue;
}
RealMatrix<std::int32_t> ConstantComp::EvaluateRealLong(int, Wire*, Wire*, Wire*, Wire*, Wire*,
                                                        int) {
    return Value.RealLongValue;
}
RealMatrix<double> ConstantComp::EvaluateRealDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Value.RealDoubleValue;
}

// ---- Held values

template <typename M> bool ConstantComp::Take(M& held, M&& value, int rows, int cols, int pin) {
    held.Swap(value);
    ValueRows = rows;
    ValueCols = cols;
    SetOutPinRows(pin, rows);
    SetOutPinCols(pin, cols);
    return true;
}

bool ConstantComp::SetValueRealDouble(RealMatrix<double> value, int rows, int cols, int pin) {
    return Take(Value.RealDoubleValue, std::move(value), rows, cols, pin);
}
bool ConstantComp::SetValueRealLong(RealMatrix<std::int32_t> value, int rows, int cols, int pin) {
    return Take(Value.RealLongValue, std::move(value), rows, cols, pin);
}
bool ConstantComp::SetValueComplexDouble(ComplexMatrix<double> value, int rows, int cols, int pin) {
    return Take(Value.ComplexDoubleValue, std::move(value), rows, cols, pin);
}
bool ConstantComp::SetValueComplexLong(ComplexMatrix<std::int32_t> value, int rows, int cols,
                                       int pin) {
    return Take(Value.ComplexLongValue, std::move(value), rows, cols, pin);
}

// ---- Setup file: sizes and element type

namespace {

SetupFields ConstantFields(int& rows, int& cols, bool& isDouble, bool& isLong, bool& isReal) {
    return {{"Rows", &rows},
            {"Columns", &cols},
            {"DoubleType", SetupFlag{&isDouble}},
            {"IntegerType", SetupFlag{&isLong}},
            {"RealType", SetupFlag{&isReal}}};
}

} // namespace

int ConstantComp::WriteSetup(const std::string& fileName) {
    // A failed write is left to the writer's own message.
    return WriteSetupFields(fileName,
                            ConstantFields(ValueRows, ValueCols, IsDouble, IsLong, IsReal), true,
                            {.Write = nullptr})
               ? 1
               : 0;
}

int ConstantComp::ReadSetup(const std::string& fileName) {
    int rows = 0;
    int cols = 0;
    bool isDouble = false;
    bool isLong = false;
    bool isReal = false;
    if (!ReadSetupFields(fileName, ConstantFields(rows, cols, isDouble, isLong, isReal))) return 0;
    // A size that no value could have makes the file unusable: the caller tries ".set".
    if (rows < 1 || cols < 1 ||
        static_cast<std::int64_t>(rows) * static_cast<std::int64_t>(cols) > kMaxSetupElements) {
        ReportError(SetupMessages{}.OpenForRead);
        return 0;
    }
    ValueRows = rows;
    ValueCols = cols;
    IsDouble = isDouble;
    IsLong = isLong;
    IsReal = isReal;
    return 1;
}

// ---- Data file: the value of the constant's element type as a matrix text file

int ConstantComp::WriteData(const std::string& fileName) {
    SideFileWriter writer(fileName);
    std::ostream& out = writer.Stream();
    if (!writer) {
        ReportError("Cannot open data file for write");
        return 1;
    }
    MatrixTextFile file;
    file.SetRows(ValueRows);
    file.SetCols(ValueCols);
    ForEachType([&](auto tag) {
        using M = typename decltype(tag)::Type;
        if (FlagsSelect<M>(*this)) MatrixTraits<M>::WriteFile(file, out, Held<M>());
    });
    return 1;
}

template <typename M> void ConstantComp::ReadInto(MatrixTextFile& file, std::istream& in) {
    M value(ValueRows, ValueCols);
    value = MatrixTraits<M>::ReadFile(file, in);
    MatrixTraits<M>::Value(Value).Swap(value);
}

int ConstantComp::ReadData(const std::string& fileName) {
    SideFileReader reader(fileName);
    std::istream& in = reader.Stream();
    if (!reader) {
        ReportError("Cannot open data file for read");
        return 1;
    }
    MatrixTextFile file;
    file.SetRows(ValueRows);
    file.SetCols(ValueCols);
    SetOutPinRows(0, ValueRows);
    SetOutPinCols(0, ValueCols);
    FillOnes();
    ForEachType([&](auto tag) {
        using M = typename decltype(tag)::Type;
        if (FlagsSelect<M>(*this)) ReadInto<M>(file, in);
    });
    return 1;
}

} // namespace tnw
