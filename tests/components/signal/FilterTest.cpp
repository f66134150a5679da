// FIR and IIR: the delay sums in the four types, the coefficients as entered and converted to
// the input's type, the files they share with Constant, and the matrix editor on a filter.

#include "components/basic/Constant.h"
#include "components/signal/FIR.h"
#include "components/signal/IIR.h"
#include "model/DesignFiles.h"
#include "model/MatrixEditorModel.h"
#include "model/RunCommand.h"
#include "model/Sheet.h"
#include "model/Workspace.h"
#include "support/KindTestSupport.h"
#include "support/NetBuilder.h"
#include "support/RecordingHost.h"
#include "support/RunDesign.h"
#include "support/SheetEdits.h"
#include "support/TempDir.h"

#include <memory>
#include <sstream>

namespace tnw::test {
namespace {

template <typename M> TypeFlags FlagsOf() {
    return {MatrixTraits<M>::Real, MatrixTraits<M>::Double, !MatrixTraits<M>::Double};
}

// The coefficients entered in M, as the matrix editor's type choice and OK give them.
template <typename M> void SetCoefficients(Component& kind, M value) {
    dynamic_cast<MatrixParameterKind&>(kind).SetEnteredType(FlagsOf<M>());
    const int rows = static_cast<int>(value.GetRows());
    const int cols = static_cast<int>(value.GetColumns());
    MatrixTraits<M>::SetValue(kind, std::move(value), rows, cols, 0);
}

// What Mat's values times 1 + 1i give (complex: (v + 10v i)(1 + i) = -9v + 11v i).
template <typename M>
std::string TimesOnePlusI(int rows, int cols, std::initializer_list<double> values) {
    if constexpr (!IsComplexMatrix<M>) {
        return Expect<M>(rows, cols, values);
    } else {
        std::vector<std::pair<double, double>> parts;
        for (double v : values)
            parts.emplace_back(-9 * v, 11 * v);
        M m(rows, cols);
        for (std::size_t k = 0; k < parts.size(); ++k)
            SetAt(m, static_cast<std::uint32_t>(k) / cols, static_cast<std::uint32_t>(k) % cols,
                  {static_cast<ElementType<M>>(parts[k].first),
                   static_cast<ElementType<M>>(parts[k].second)});
        return Text(m);
    }
}

template <typename M> class FilterTest : public ::testing::Test {
protected:
    RecordingReporter rec;
    WireSet wires;
    FIRComp fir{"X", 2, 2};
    IIRComp iir{"X", 2, 2};
};
TYPED_TEST_SUITE(FilterTest, AllMatrixTypes);

// A new filter's ones count as entered in real double, so an input of any type gets each sample
// added to the previous one; with the input's type chosen, complex ones are 1 + 1i.
TYPED_TEST(FilterTest, NewFirAddsEachSampleToThePreviousOneInEveryColumn) {
    using M = TypeParam;
    Wire* in = this->wires.Add(Mat<M>(3, 2, {1, 4, 2, 5, 3, -6}));
    EXPECT_EQ(Text(Solve<M>(this->fir, {in})), Expect<M>(3, 2, {1, 4, 3, 9, 5, -1}));
    this->fir.SetEnteredType(FlagsOf<M>());
    EXPECT_EQ(Text(Solve<M>(this->fir, {in})), TimesOnePlusI<M>(3, 2, {1, 4, 3, 9, 5, -1}));
    EXPECT_EQ(OutSize(this->fir), "3x2");
    EXPECT_TRUE(this->rec.messages.empty());
}

// The coefficients entered in the input's type are used, only their column 0, and delays at or
// beyond the input's rows add nothing.
TYPED_TEST(FilterTest, FirUsesColumnZeroOfTheCoefficientsOfItsInputsType) {
    using M = TypeParam;
    SetCoefficients(this->fir, Reals<M>(3, 2, {2, 50, -1, 60, 10, 70}));
    Wire* in = this->wires.Add(Mat<M>(3, 1, {1, 2, 4}));
    EXPECT_EQ(Text(Solve<M>(this->fir, {in})), Expect<M>(3, 1, {2, 3, 16}));
    SetCoefficients(this->fir, Reals<M>(5, 1, {1, 1, 1, 1, 1}));
    Wire* shorter = this->wires.Add(Mat<M>(2, 1, {1, 2}));
    EXPECT_EQ(Text(Solve<M>(this->fir, {shorter})), Expect<M>(2, 1, {1, 3}));
    EXPECT_TRUE(this->rec.messages.empty());
}

TYPED_TEST(FilterTest, NewIirGivesOneWhereverTheSumIsNotZero) {
    using M = TypeParam;
    Wire* in = this->wires.Add(Mat<M>(3, 1, {1, 2, -3}));
    EXPECT_EQ(Text(Solve<M>(this->iir, {in})), Text(Reals<M>({1, 1, 1})));
    EXPECT_TRUE(this->rec.messages.empty());
}

// a = [1; 1], b = [2; 0]: (x(r) + x(r - 1)) / (2 x(r)), integer types truncating.
TYPED_TEST(FilterTest, IirDividesTheTwoDelaySums) {
    using M = TypeParam;
    SetCoefficients(this->iir, Reals<M>(2, 2, {1, 2, 1, 0}));
    Wire* in = this->wires.Add(Mat<M>(4, 1, {1, 1, 8, 2}));
    const M out = Solve<M>(this->iir, {in});
    if constexpr (IsLongMatrix<M>)
        EXPECT_EQ(Text(out), Text(Reals<M>({0, 1, 0, 2})));
    else
        EXPECT_EQ(Text(out), Text(Reals<M>({0.5, 1, 0.5625, 2.5})));
    // A 1 x 1 input: a_0 x / (b_0 x).
    Wire* scalar = this->wires.Add(Mat<M>(1, 1, {3}));
    EXPECT_EQ(Text(Solve<M>(this->iir, {scalar})), Text(Reals<M>({IsLongMatrix<M> ? 0 : 0.5})));
    EXPECT_TRUE(this->rec.messages.empty());
}

// A zero denominator is the element-wise division's to report (complex: its own message).
TYPED_TEST(FilterTest, IirZeroDenominatorsAreTheDivisionsToReport) {
    using M = TypeParam;
    const char* zero = IsComplexMatrix<M> ? "attempt to divide by zero. "
                                          : "Attempt to divide by zero. Value set to max integer";
    Wire* in = this->wires.Add(Mat<M>(2, 1, {0, 0}));
    Solve<M>(this->iir, {in});
    EXPECT_EQ(this->rec.Errors(), Errors({zero, zero}));
    // One column only: column 1 is reported once per delay (complex: once per part) and counts
    // 0, so every denominator is zero.
    this->rec.Clear();
    SetCoefficients(this->iir, Reals<M>(2, 1, {1, 1}));
    Wire* ones = this->wires.Add(Mat<M>(1, 1, {1}));
    Solve<M>(this->iir, {ones});
    std::vector<std::string> expected(IsComplexMatrix<M> ? 4 : 2,
                                      "error: Attempt to access an element not in the range");
    expected.push_back(std::string("error: ") +
                       "Attempt to divide by zero. Value set to max integer");
    EXPECT_EQ(this->rec.Errors(), expected);
}

TEST(FirValues, IntegerProductsAndSumsWrapIn32Bits) {
    RecordingReporter rec;
    WireSet wires;
    FIRComp fir("X", 2, 2);
    SetCoefficients(fir, Reals<RealLong>(2, 1, {4, 2147483647}));
    Wire* in = wires.Add(Mat<RealLong>(2, 1, {1073741824, 1}));
    EXPECT_EQ(Text(Solve<RealLong>(fir, {in})), "[0; -1073741820]");
    EXPECT_TRUE(rec.messages.empty());
}

// Coefficient rows beyond the matrix (a setup file gave more rows, its data file was missing)
// are reported once per delay, not once per sample; Cancel ends the filtering.
TEST(FirValues, MissingCoefficientRowsAreReportedOncePerDelay) {
    RecordingReporter rec;
    WireSet wires;
    FIRComp fir("X", 2, 2);
    fir.ValueRows = 4;
    Wire* in = wires.Add(Mat<RealDouble>(5, 2, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}));
    EXPECT_EQ(Text(Solve<RealDouble>(fir, {in})), "[1 1; 3 3; 5 5; 7 7; 9 9]");
    EXPECT_EQ(rec.Errors(), Errors({"Attempt to access an element not in the range",
                                    "Attempt to access an element not in the range"}));
    rec.Clear();
    rec.cancelAll = true;
    RunScope run;
    EXPECT_EQ(Text(Solve<RealDouble>(fir, {in})), "[0 0; 0 0; 0 0; 0 0; 0 0]");
    EXPECT_EQ(rec.Errors(), Errors({"Attempt to access an element not in the range"}));
}

// Coefficients entered in one type and run in another are converted again after every change of
// the coefficients or of the type they were entered in, and only then.
TEST(FirValues, TheConversionFollowsTheCoefficientsAndTheirType) {
    RecordingReporter rec;
    WireSet wires;
    FIRComp fir("X", 2, 2);
    Wire* in = wires.Add(Mat<RealLong>(2, 1, {1, 10}));
    SetCoefficients(fir, Reals<RealDouble>(2, 1, {2.5, -0.4}));
    EXPECT_EQ(Text(Solve<RealLong>(fir, {in})), "[3; 30]");
    const RealLong* kept = &fir.CoefficientsFor<RealLong>();
    EXPECT_EQ(Text(*kept), "[3; 0]");
    EXPECT_EQ(&fir.CoefficientsFor<RealLong>(), kept);
    SetCoefficients(fir, Reals<RealDouble>(2, 1, {-2.5, 1.6}));
    EXPECT_EQ(Text(Solve<RealLong>(fir, {in})), "[-3; -28]");
    // Entered as complex double: their real parts.
    fir.SetValueComplexDouble(Cx<ComplexDouble>(2, 1, {{7.2, 1}, {1, 1}}), 2, 1, 0);
    fir.SetEnteredType(FlagsOf<ComplexDouble>());
    EXPECT_EQ(Text(Solve<RealLong>(fir, {in})), "[7; 71]");
    fir.ResetCoefficients();
    EXPECT_EQ(Text(Solve<RealLong>(fir, {in})), "[1; 11]");
    // Entered in the input's type: the coefficients of that type as they are.
    SetCoefficients(fir, Reals<RealLong>(2, 1, {5, 0}));
    EXPECT_EQ(Text(Solve<RealLong>(fir, {in})), "[5; 50]");
    EXPECT_TRUE(rec.messages.empty());
}

// ---- Files and the matrix editor, the same for both kinds

template <typename Kind> class FilterFiles : public ::testing::Test {
protected:
    RecordingReporter rec;
    TempDir dir;
    Kind kind{"X", 2, 2};
};
using FilterKinds = ::testing::Types<FIRComp, IIRComp>;
TYPED_TEST_SUITE(FilterFiles, FilterKinds);

// The type read is the one the coefficients are entered in; they become ones of the size read,
// which a data file that is not read leaves.
TYPED_TEST(FilterFiles, SetupTakesSizeAndTypeAndTheCoefficientsBecomeOnesOfThatSize) {
    const std::string setup = this->dir.File("f.X1.sup");
    this->kind.SetBits(12);
    this->kind.SetSigned(true);
    EXPECT_EQ(this->kind.WriteSetup(setup), 1);
    EXPECT_EQ(TempDir::Read(setup),
              "Rows\r\n2\r\nColumns\r\n2\r\nDoubleType\r\n1\r\nIntegerType\r\n"
              "0\r\nRealType\r\n1\r\n");
    TempDir::Write(setup, "Rows\r\n3\r\nColumns\r\n1\r\nDoubleType\r\n0\r\nIntegerType\r\n1\r\n"
                          "RealType\r\n0\r\n");
    TypeParam opened("X", 2, 2);
    EXPECT_EQ(opened.ReadSetup(setup), 1);
    EXPECT_EQ(opened.GetValueRows(), 3);
    EXPECT_EQ(opened.GetValueCols(), 1);
    EXPECT_FALSE(opened.IsDouble);
    EXPECT_TRUE(opened.IsLong);
    EXPECT_FALSE(opened.IsReal);
    EXPECT_EQ(opened.EnteredType(), FlagsOf<ComplexLong>());
    EXPECT_EQ(Text(opened.template Held<ComplexLong>()), "[1+1i; 1+1i; 1+1i]");
    EXPECT_EQ(OutSize(opened), "3x1");
    EXPECT_TRUE(this->rec.messages.empty());
}

TYPED_TEST(FilterFiles, SetupSizesOutsideOneTo16777216ElementsAreRefused) {
    for (const char* size : {"0\r\nColumns\r\n2", "-1\r\nColumns\r\n2", "16777217\r\nColumns\r\n1",
                             "65536\r\nColumns\r\n65536"}) {
        this->rec.Clear();
        const std::string setup = this->dir.Put(
            "s.sup", std::string("Rows\r\n") + size +
                         "\r\nDoubleType\r\n0\r\nIntegerType\r\n1\r\nRealType\r\n1\r\n");
        EXPECT_EQ(this->kind.ReadSetup(setup), 0) << size;
        EXPECT_EQ(this->rec.Errors(), FileErrors({{"Cannot open setup file for read", setup}}));
        EXPECT_EQ(this->kind.GetValueRows(), 2);
        EXPECT_TRUE(this->kind.IsDouble);
    }
    const std::string largest = this->dir.Put(
        "l.sup", "Rows\r\n16777216\r\nColumns\r\n1\r\nDoubleType\r\n1\r\nIntegerType\r\n0\r\n"
                 "RealType\r\n1\r\n");
    EXPECT_EQ(this->kind.ReadSetup(largest), 1);
    EXPECT_EQ(this->kind.GetValueRows(), 16777216);
}

// Each type's coefficients written and read back byte for byte; the other types become ones.
TYPED_TEST(FilterFiles, DataFileHoldsTheCoefficientsOfTheKindsType) {
    struct Type {
        bool isDouble, isReal;
        const char* text;
    };
    for (Type t : {Type{true, true, "0.25\t-1\t\r\n1e-300\t7\t\r\n"},
                   Type{false, true, "3\t-4\t\r\n5\t6\t\r\n"},
                   Type{true, false, "1.5+i2\t0-i0.5\t\r\n-1+i0\t2+i2\t\r\n"},
                   Type{false, false, "1+i2\t3-i4\t\r\n5+i0\t0-i7\t\r\n"}}) {
        const std::string data = this->dir.Put("d.dat", t.text);
        const std::string setup = this->dir.File("d.sup");
        TypeParam a("X", 2, 2);
        a.SetEnteredType({t.isReal, t.isDouble, !t.isDouble});
        a.WriteSetup(setup);
        TypeParam b("X", 5, 5);
        EXPECT_EQ(b.ReadSetup(setup), 1);
        EXPECT_EQ(b.ReadData(data), 1);
        EXPECT_EQ(OutSize(b), "2x2");
        const std::string again = this->dir.File("again.dat");
        EXPECT_EQ(b.WriteData(again), 1);
        EXPECT_EQ(TempDir::Read(again), t.text);
        EXPECT_EQ(Text(b.template Held<ComplexLong>()).substr(0, 9),
                  t.isReal || t.isDouble ? "[1+1i 1+1" : "[1+2i 3-4");
    }
    EXPECT_TRUE(this->rec.messages.empty());
}

TYPED_TEST(FilterFiles, MissingDataFileChangesNothing) {
    SetCoefficients(this->kind, Reals<RealDouble>(3, 1, {5, 6, 7}));
    this->kind.ValueRows = 4;
    EXPECT_EQ(this->kind.ReadData(this->dir.File("none.dat")), 1);
    EXPECT_EQ(this->kind.WriteData(this->dir.File("no/dir.dat")), 1);
    EXPECT_EQ(this->rec.Errors(),
              FileErrors({{"Cannot open data file for read", this->dir.File("none.dat")},
                          {"Cannot open data file for write", this->dir.File("no/dir.dat")}}));
    EXPECT_EQ(Text(this->kind.template Held<RealDouble>()), "[5; 6; 7]");
    EXPECT_EQ(OutSize(this->kind), "3x1");
}

// The editor opens at the coefficient size, resizes all four types (new elements zero) and
// gives them with the grid's matrix at OK; the next evaluation filters with it.
TYPED_TEST(FilterFiles, TheMatrixEditorEditsTheCoefficients) {
    MatrixEditorModel editor;
    editor.SetComponent(&this->kind);
    editor.FormActivate();
    EXPECT_EQ(editor.NumRows, 2);
    EXPECT_EQ(editor.NumCols, 2);
    EXPECT_EQ(editor.Cell(1, 1), "1");
    ASSERT_TRUE(editor.RowColumnEnter("3", "2"));
    for (int r = 0; r < 3; ++r) {
        editor.SetCell(0, r, std::to_string(r + 1));
        editor.SetCell(1, r, "1");
    }
    ASSERT_TRUE(editor.BitsEditExit("12"));
    editor.SignedCheckBoxClick(true);
    EXPECT_EQ(this->kind.GetValueRows(), 2);
    ASSERT_TRUE(editor.OKBtnClick("3", "2"));
    EXPECT_EQ(this->kind.GetValueRows(), 3);
    EXPECT_EQ(Text(this->kind.template Held<RealDouble>()), "[1 1; 2 1; 3 1]");
    EXPECT_EQ(Text(this->kind.template Held<ComplexDouble>()), "[1+1i 1+1i; 1+1i 1+1i; 0+0i 0+0i]");
    EXPECT_EQ(this->kind.Bits, 12);
    EXPECT_EQ(this->kind.Signed, 1);
    WireSet wires;
    const RealDouble out =
        Solve<RealDouble>(this->kind, {wires.Add(Mat<RealDouble>(3, 1, {1, 0, 0}))});
    // FIR: the impulse response; IIR: the same over a denominator sum of 1.
    EXPECT_EQ(Text(out), "[1; 2; 3]");
    // The type choice reaches the instance at OK, and is the type the coefficients are
    // entered in.
    EXPECT_TRUE(editor.ComplexItemClick());
    EXPECT_TRUE(this->kind.IsReal);
    ASSERT_TRUE(editor.OKBtnClick("3", "2"));
    EXPECT_FALSE(this->kind.IsReal);
    EXPECT_EQ(this->kind.EnteredType(), FlagsOf<ComplexDouble>());
    EXPECT_TRUE(this->rec.messages.empty());
}

// A filter keeps nothing between evaluations: every wire of a fan-out gets the same matrix,
// and so does every run.
TEST(FilterRun, EveryWireOfAFanOutGetsTheSameMatrix) {
    RecordingReporter rec;
    NetBuilder net;
    auto* source = net.PlaceAs<ConstantComp>("Constant");
    source->SetValueRealDouble(Mat<RealDouble>(3, 1, {1, 2, 3}), 3, 1, 0);
    for (const char* type : {"FIR", "IIR"}) {
        Component* filter = net.Place(type);
        net.Connect(source, 1, filter, 1);
        Wire* first = net.Connect(filter, 1, net.Place("Output"), 1);
        Wire* second = net.Connect(filter, 1, net.Place("Output"), 1);
        for (int run = 0; run < 2; ++run) {
            ASSERT_TRUE(RunDesign(net.Nets).simulated);
            EXPECT_EQ(Text(first->RealDoubleValue), Text(second->RealDoubleValue)) << type;
            EXPECT_EQ(Text(first->RealDoubleValue),
                      std::string(type) == "FIR" ? "[1; 3; 5]" : "[1; 1; 1]");
        }
    }
    EXPECT_TRUE(rec.Errors().empty());
}

// ---- Coefficients entered in one element type, run with an input of another

// The value of the wire, with its type.
std::string ValueText(Wire& w) {
    std::string text;
    WithType(TypeOf(w.IsReal, w.IsDouble), [&](auto tag) {
        using M = typename decltype(tag)::Type;
        text = TypeLabel<M>() + " " + Text(w.ValueOf<M>());
    });
    return text;
}

// Cell texts row by row from "a b; c d".
struct Cells {
    explicit Cells(const std::string& text) {
        std::istringstream rowsIn(text);
        for (std::string row; std::getline(rowsIn, row, ';'); ++rows) {
            std::istringstream cellsIn(row);
            cols = 0;
            for (std::string cell; cellsIn >> cell; ++cols)
                texts.push_back(cell);
        }
    }
    int rows = 0;
    int cols = 0;
    std::vector<std::string> texts;
};

// What the run of the design saved as `file` gives on the filter's output wire "y".
std::string RunsTo(const std::string& file) {
    Workspace ws;
    const OpenedDesign opened = OpenDesign(ws, file);
    EXPECT_TRUE(opened.Complete);
    if (!opened.Sheet || !RunSheet(ws, *opened.Sheet)) return "not run";
    Wire* y = opened.Sheet->Nets->FindWire("y");
    return y ? ValueText(*y) : "no wire";
}

// A Constant feeds a filter whose coefficients were entered in the matrix editor in another
// type; the run filters with them converted to the input's type and changes nothing that Save
// writes or the editor shows first. Worked out by hand, x the input, h_i the coefficients:
// - real double h = 2, -1, 0.5 on real long x = 1, 2, 3, 4: h becomes 2, -1, 1 (0.5 rounded away
//   from zero), y(n) = 2x(n) - x(n-1) + x(n-2) = 2, 4 - 1, 6 - 2 + 1, 8 - 3 + 2.
// - the IIR's real double a = 2, -1, 0.5 and b = 1, -0.5, 2.5 on the same x: a becomes 2, -1, 1 and
//   b 1, -1, 3 (halves away from zero); numerators 2, 3, 5, 7 as above, denominators
//   x(n) - x(n-1) + 3x(n-2) = 1, 2 - 1, 3 - 2 + 3, 4 - 3 + 6; 32-bit quotients 2, 3, 1, 1.
// - the real double h on complex double x = 1+1i, 2-1i, 0+3i: h = 2, -1, 0.5 with imaginary parts
//   0; y = 2+2i, (4-2i) - (1+1i), (6i) - (2-1i) + (0.5+0.5i).
// - the real double h on complex long x = 1+1i, 2-1i, 3: h = 2, -1, 1; y(2) = 6 - (2-1i) + (1+1i).
// - complex double h = 2+5i, -1+1i on real double x = 1, 2, 3: their real parts 2, -1;
//   y = 2, 4 - 1, 6 - 2.
// - complex double h = 2.5+4i, -1.5-1i on real long x = 1, 2: real parts rounded, 3 and -2;
//   y = 3, 6 - 2.
// - real long h = 3, -2 on real double x = 0.5, 1.5: exactly 3 and -2; y = 1.5, 4.5 - 1.
TEST(FilterRun, CoefficientsEnteredInAnotherTypeAreConvertedForTheRunAndSavedAsEntered) {
    const struct {
        const char* filter;
        MatrixType entered;
        const char* coefficients;
        MatrixType input;
        const char* x;
        const char* y;
    } cases[] = {
        {"FIR", MatrixType::RealDouble, "2; -1; 0.5", MatrixType::RealLong, "1; 2; 3; 4",
         "real long [2; 3; 5; 7]"},
        {"IIR", MatrixType::RealDouble, "2 1; -1 -0.5; 0.5 2.5", MatrixType::RealLong, "1; 2; 3; 4",
         "real long [2; 3; 1; 1]"},
        {"FIR", MatrixType::RealDouble, "2; -1; 0.5", MatrixType::ComplexDouble, "1+i1; 2-i1; 0+i3",
         "complex double [2+2i; 3-3i; -1.5+7.5i]"},
        {"FIR", MatrixType::RealDouble, "2; -1; 0.5", MatrixType::ComplexLong, "1+i1; 2-i1; 3+i0",
         "complex long [2+2i; 3-3i; 5+2i]"},
        {"FIR", MatrixType::ComplexDouble, "2+i5; -1+i1", MatrixType::RealDouble, "1; 2; 3",
         "real double [2; 3; 4]"},
        {"FIR", MatrixType::ComplexDouble, "2.5+i4; -1.5-i1", MatrixType::RealLong, "1; 2",
         "real long [3; 4]"},
        {"FIR", MatrixType::RealLong, "3; -2", MatrixType::RealDouble, "0.5; 1.5",
         "real double [1.5; 3.5]"},
    };
    RecordingReporter rec;
    RecordingHost host;
    TempDir dir;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        Workspace ws;
        SheetModel& sheet = *ws.NewSheet("design");
        Component* source = sheet.DropInstance(0, 0, "Constant");
        Component* filter = sheet.DropInstance(0, 100, c.filter);
        Component* output = sheet.DropInstance(0, 200, "Output");
        ASSERT_TRUE(source && filter && output);
        const Cells x(c.x);
        EnterInEditor(*source, c.input, x.rows, x.cols, x.texts);
        const Cells coefficients(c.coefficients);
        EnterInEditor(*filter, c.entered, coefficients.rows, coefficients.cols, coefficients.texts);
        ASSERT_NE(Draw(sheet, source, filter, 0, "x"), nullptr);
        Wire* y = Draw(sheet, filter, output, 0, "y");
        ASSERT_NE(y, nullptr);
        const std::string before = dir.File("before" + std::to_string(++n) + ".tnw");
        ASSERT_TRUE(SaveDesign(sheet, before));

        ASSERT_TRUE(RunSheet(ws, sheet));
        EXPECT_EQ(ValueText(*y), c.y);
        // The editor opens on the coefficients as entered.
        MatrixEditorModel editor;
        editor.SetComponent(filter);
        editor.FormActivate();
        EXPECT_EQ(editor.ChosenType(), c.entered);
        for (int k = 0; k < coefficients.rows * coefficients.cols; ++k)
            EXPECT_EQ(editor.Cell(k % coefficients.cols, k / coefficients.cols),
                      coefficients.texts[k]);

        const std::string after = dir.File("after" + std::to_string(n) + ".tnw");
        ASSERT_TRUE(SaveDesign(sheet, after));
        for (const char* side : {".X2.sup", ".X2.dat"}) {
            const auto file = [&](const std::string& design) {
                return TempDir::Read(design.substr(0, design.size() - 4) + side);
            };
            EXPECT_NE(file(before), "") << side;
            EXPECT_EQ(file(after), file(before)) << side;
        }
        EXPECT_EQ(RunsTo(after), c.y);
    }
    EXPECT_TRUE(rec.Errors().empty()) << rec.Errors().front();
}

} // namespace
} // namespace tnw::test
