#include "components/control/Feedback.h"

#include "components/control/LastValue.h"
#include "components/kit/SetupFile.h"
#include "core/Report.h"

#include <istream>

namespace tnw {

namespace {

const char* const kSetupWrite = "Cannot open LastValue setup file for write";
const char* const kSetupRead = "Cannot open LastValue setup file for read";

} // namespace

// Matrices are assigned only between equal sizes: the held values are made at their size.
FeedbackComp::FeedbackComp(const std::string& instanceName, int rows, int cols)
    : Initial(HeldOnes(rows, cols)), FedBack(HeldOnes(rows, cols)) {
    LayOutStandardPins({}, 1, rows, cols);
    InstanceName = instanceName;
    ComponentName = "Feedback";
    ModelName = "Feedback";
    LibraryName = "Default";
    Description = std::string("This component allows a selected wire") +
                  " (using the property dialog) to be used" +
                  " as a feedback to the output of the component." +
                  " The input provides the initial value of the output." +
                  " The simulation will replace the value at the output" +
                  " with the value of the selected wire at the last pass." +
                  " Simulation will proceed until convergence is reached." +
                  " or the maximum pass count is reached.";
    IsFeedback = true;
    ValueRows = rows;
    ValueCols = cols;
    GiveOnes(rows, cols);
}

template <typename M> M FeedbackComp::Output() {
    if (FirstPass) {
        // Taken whole: the initial value may have another size than the values it replaces.
        M current = Initial.Of<M>();
        M fedBack = Initial.Of<M>();
        Value.Take(current);
        FedBack.Take(fedBack);
        return Initial.Of<M>();
    }
    return Value.Of<M>();
}

ComplexLong FeedbackComp::EvaluateComplexLong(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Output<ComplexLong>();
}
ComplexDouble FeedbackComp::EvaluateComplexDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Output<ComplexDouble>();
}
RealLong FeedbackComp::EvaluateRealLong(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Output<RealLong>();
}
RealDouble FeedbackComp::EvaluateRealDouble(int, Wire*, Wire*, Wire*, Wire*, Wire*, int) {
    return Output<RealDouble>();
}

bool FeedbackComp::PropagateSize(int outPin, Wire*, Wire*, Wire*, Wire*, Wire*) {
    SetOutPinRows(outPin - 1, ValueRows);
    SetOutPinCols(outPin - 1, ValueCols);
    return true;
}

bool FeedbackComp::SetInitialRealDouble(RealDouble value, int rows, int cols) {
    return TakeInitial(std::move(value), rows, cols);
}
bool FeedbackComp::SetInitialRealLong(RealLong value, int rows, int cols) {
    return TakeInitial(std::move(value), rows, cols);
}
bool FeedbackComp::SetInitialComplexDouble(ComplexDouble value, int rows, int cols) {
    return TakeInitial(std::move(value), rows, cols);
}
bool FeedbackComp::SetInitialComplexLong(ComplexLong value, int rows, int cols) {
    return TakeInitial(std::move(value), rows, cols);
}

void FeedbackComp::ResetValues() {
    GiveOnes(ValueRows, ValueCols);
}

// ---- Setup file: the size, the named wire and the two factors, then the element type, which
// files written before it was kept lack (they read as real double).

namespace {

struct FeedbackSetup {
    std::int32_t Rows;
    std::int32_t Cols;
    std::int32_t Index;
    std::string Name;
    double Factor;
    double Lag;
    bool IsDouble = true;
    bool IsLong = false;
    bool IsReal = true;

    SetupFields Fields() {
        SetupFields fields{{"Rows", &Rows}, {"Columns", &Cols}};
        for (SetupField& named : NamedWireFields(Index, Name))
            fields.push_back(named);
        fields.push_back({"Feedback factor", &Factor});
        fields.push_back({"Lag value", &Lag});
        return fields;
    }
    SetupFields TypeFields() {
        return {{"DoubleType", SetupFlag{&IsDouble}},
                {"IntegerType", SetupFlag{&IsLong}},
                {"RealType", SetupFlag{&IsReal}}};
    }
};

// True when nothing but blank lines is left.
bool AtEnd(std::istream& in) {
    in >> std::ws;
    return in.peek() == std::istream::traits_type::eof();
}

} // namespace

int FeedbackComp::WriteSetup(const std::string& fileName) {
    FeedbackSetup setup{ValueRows, ValueCols, ListIndex, FeedbackNetName, FeedbackFactor,
                        LagValue,  IsDouble,  IsLong,    IsReal};
    SetupFields fields = setup.Fields();
    for (SetupField& type : setup.TypeFields())
        fields.push_back(type);
    return WriteSetupFields(fileName, fields, true,
                            SetupMessages{.OpenForWrite = kSetupWrite, .Write = kSetupWrite})
               ? 1
               : 0;
}

int FeedbackComp::ReadSetup(const std::string& fileName) {
    SideFileReader in = OpenSetupForRead(fileName, kSetupRead);
    if (!in) return 0;
    FeedbackSetup setup{ValueRows, ValueCols, ListIndex, FeedbackNetName, FeedbackFactor, LagValue};
    ReadSetupFields(in, setup.Fields());
    if (!AtEnd(in)) ReadSetupFields(in, setup.TypeFields());
    // A size no held value may have would make the data file that follows unreadable.
    if (!HeldSizeAllowed(setup.Rows, setup.Cols)) {
        ReportError(kSetupRead);
        return 0;
    }
    ValueRows = setup.Rows;
    ValueCols = setup.Cols;
    ListIndex = setup.Index;
    FeedbackNetName = setup.Name;
    FeedbackFactor = setup.Factor;
    LagValue = setup.Lag;
    IsDouble = setup.IsDouble;
    IsLong = setup.IsLong;
    IsReal = setup.IsReal;
    return 1;
}

// ---- Data file: the initial value of the instance's type

int FeedbackComp::WriteData(const std::string& fileName) {
    return WriteHeldData(fileName, Initial, ValueRows, ValueCols, *this);
}

int FeedbackComp::ReadData(const std::string& fileName) {
    // The current values become ones before the initial value is read.
    return ReadHeldData(fileName, Initial, ValueRows, ValueCols, *this, [this] { ResetValues(); });
}

} // namespace tnw
