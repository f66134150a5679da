#include "components/kit/HeldValues.h"

#include "components/kit/SetupFile.h"
#include "core/Report.h"
#include "matrix/MatrixTextFile.h"
#include "model/SideFiles.h"

namespace tnw {

HeldValues HeldOnes(int rows, int cols) {
    HeldValues ones;
    RealMatrix<double> realDouble(rows, cols);
    realDouble.Fill(1.0);
    ones.RealDouble.Swap(realDouble);
    RealMatrix<std::int32_t> realLong(rows, cols);
    realLong.Fill(1);
    ones.RealLong.Swap(realLong);
    ComplexMatrix<double> complexDouble(rows, cols);
    complexDouble.Fill(1.0, 1.0);
    ones.ComplexDouble.Swap(complexDouble);
    ComplexMatrix<std::int32_t> complexLong(rows, cols);
    complexLong.Fill(1, 1);
    ones.ComplexLong.Swap(complexLong);
    return ones;
}

void GiveOnes(Component& kind, int rows, int cols) {
    HeldValues ones = HeldOnes(rows, cols);
    kind.SetValueRealDouble(std::move(ones.RealDouble), rows, cols, 0);
    kind.SetValueRealLong(std::move(ones.RealLong), rows, cols, 0);
    kind.SetValueComplexDouble(std::move(ones.ComplexDouble), rows, cols, 0);
    kind.SetValueComplexLong(std::move(ones.ComplexLong), rows, cols, 0);
}

void HeldSizeOfType(const HeldValues& held, const Component& kind, int& rows, int& cols) {
    const auto take = [&](const auto& value) {
        rows = static_cast<int>(value.GetRows());
        cols = static_cast<int>(value.GetColumns());
    };
    if (kind.IsReal && kind.IsDouble)
        take(held.RealDouble);
    else if (kind.IsReal && kind.IsLong)
        take(held.RealLong);
    else if (!kind.IsReal && kind.IsDouble)
        take(held.ComplexDouble);
    else if (!kind.IsReal && kind.IsLong)
        take(held.ComplexLong);
}

namespace {

struct SizeAndType {
    std::int32_t Rows;
    std::int32_t Cols;
    bool IsDouble;
    bool IsLong;
    bool IsReal;

    SetupFields Fields() {
        return {{"Rows", &Rows},
                {"Columns", &Cols},
                {"DoubleType", SetupFlag{&IsDouble}},
                {"IntegerType", SetupFlag{&IsLong}},
                {"RealType", SetupFlag{&IsReal}}};
    }
};

} // namespace

int WriteSizeAndType(const std::string& fileName, const HeldValues& held, int rows, int cols,
                     const Component& kind) {
    HeldSizeOfType(held, kind, rows, cols);
    SizeAndType values{rows, cols, kind.IsDouble, kind.IsLong, kind.IsReal};
    return WriteSetupFields(fileName, values.Fields()) ? 1 : 0;
}

int ReadSizeAndType(const std::string& fileName, int& rows, int& cols, Component& kind) {
    SizeAndType values{rows, cols, kind.IsDouble, kind.IsLong, kind.IsReal};
    if (!ReadSetupFields(fileName, values.Fields())) return 0;
    if (!HeldSizeAllowed(values.Rows, values.Cols)) {
        ReportError("Cannot open setup file for read");
        return 0;
    }
    rows = values.Rows;
    cols = values.Cols;
    kind.IsDouble = values.IsDouble;
    kind.IsLong = values.IsLong;
    kind.IsReal = values.IsReal;
    return 1;
}

int WriteHeldData(const std::string& fileName, const HeldValues& held, int rows, int cols,
                  const Component& kind) {
    SideFileWriter writer(fileName);
    std::ostream& out = writer.Stream();
    if (!writer) {
        ReportError("Cannot open data file for write");
        return 1;
    }
    MatrixTextFile file;
    file.SetRows(rows);
    file.SetCols(cols);
    // Four independent tests: a kind flagged both double and long writes both matrices.
    if (kind.IsReal && kind.IsDouble) file.WriteRealDouble(out, held.RealDouble);
    if (kind.IsReal && kind.IsLong) file.WriteRealLong(out, held.RealLong);
    if (!kind.IsReal && kind.IsDouble) file.WriteComplexDouble(out, held.ComplexDouble);
    if (!kind.IsReal && kind.IsLong) file.WriteComplexLong(out, held.ComplexLong);
    return 1;
}

namespace {

// held := a new rows x cols matrix assigned the matrix that read() gives.
template <typename M, typename Read> void ReadInto(M& held, int rows, int cols, Read read) {
    M value(rows, cols);
    value = read();
    held.Swap(value);
}

} // namespace

int ReadHeldData(const std::string& fileName, HeldValues& held, int rows, int cols,
                 Component& kind) {
    SideFileReader reader(fileName);
    std::istream& in = reader.Stream();
    if (!reader) {
        ReportError("Cannot open data file for read");
        return 1;
    }
    MatrixTextFile file;
    file.SetRows(rows);
    file.SetCols(cols);
    kind.SetOutPinRows(0, rows);
    kind.SetOutPinCols(0, cols);
    GiveOnes(kind, rows, cols);
    if (kind.IsReal && kind.IsDouble)
        ReadInto(held.RealDouble, rows, cols, [&] { return file.ReadRealDouble(in); });
    if (kind.IsReal && kind.IsLong)
        ReadInto(held.RealLong, rows, cols, [&] { return file.ReadRealLong(in); });
    if (!kind.IsReal && kind.IsDouble)
        ReadInto(held.ComplexDouble, rows, cols, [&] { return file.ReadComplexDouble(in); });
    if (!kind.IsReal && kind.IsLong)
        ReadInto(held.ComplexLong, rows, cols, [&] { return file.ReadComplexLong(in); });
    return 1;
}

} // namespace tnw
