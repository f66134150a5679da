/*
 * Tests the matrix editor's model, first the text form of single cells, then the whole path from
 * opening a component to OK or Cancel. SetComponent and FormActivate must come first: they fill a
 * grid of texts from the component. Edits then change only the grid and what the model holds
 * pending, until OKBtnClick converts the cells and writes value, size, type and bits to the
 * component. Cells are addressed by column then row, matrices by row then column. The last fixture
 * saves one design with eight instances and reopens it for each run, comparing instance state and
 * saved files before and after.
 */
#include "model/MatrixEditorModel.h"

#include "components/basic/Constant.h"
#include "components/control/ControlExtension.h"
#include "components/signal/FIR.h"
#include "components/signal/IIR.h"
#include "core/NumberText.h"
#include "core/Report.h"
#include "model/DesignFiles.h"
#include "model/MatrixParameter.h"
#include "model/Sheet.h"
#include "model/Wire.h"
#include "model/Workspace.h"
#include "support/FileSizeLimit.h"
#include "support/RecordingReporter.h"
#include "support/SheetEdits.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <sstream>

using namespace tnw;
using namespace tnw::test;
using namespace std::string_literals;

namespace {

// The grid as text: cells joined by ", ", rows by "; ".
std::string Grid(const MatrixEditorModel& m) {
    // Reads through GridRows and GridCols, so an editor that opened empty gives an empty string.
    std::string out;
    for (int r = 0; r < m.GridRows(); ++r) {
        if (r) out += "; ";
        for (int c = 0; c < m.GridCols(); ++c) {
            if (c) out += ", ";
            // Cell takes the column first, the reverse of the matrix accessors used in Elements.
            out += m.Cell(c, r);
        }
    }
    return out;
}

// Writes a held matrix with the same separators and the same CellText as the grid, so that what an
// instance holds can be compared directly with what the editor shows.
template <typename M> std::string Elements(const M& v) {
    std::string out;
    for (std::uint32_t r = 0; r < v.GetRows(); ++r) {
        if (r) out += "; ";
        for (std::uint32_t c = 0; c < v.GetColumns(); ++c) {
            if (c) out += ", ";
            // The choice has to be made at compile time: real matrices are read through At and
            // complex ones through Re and Im, and the branch not taken is never instantiated.
            if constexpr (std::is_same_v<M, RealMatrix<double>> ||
                          std::is_same_v<M, RealMatrix<std::int32_t>>)
                out += CellText(v.At(r, c));
            else
                out += CellText(v.Re(r, c), v.Im(r, c));
        }
    }
    return out;
}

// Takes the values row by row and needs at least rows * cols of them. In a 2 x 3 matrix, value 4
// goes to row 4 / 3 = 1 and column 4 % 3 = 1.
RealMatrix<double> RealDoubleOf(int rows, int cols, std::vector<double> values) {
    RealMatrix<double> m(rows, cols);
    for (int i = 0; i < rows * cols; ++i)
        m.At(i / cols, i % cols) = values[i];
    return m;
}

// ---- Cell texts

TEST(MatrixEditorCells, TextsInTheElementForm) {
    EXPECT_EQ(CellText(0.1), "0.1");
    EXPECT_EQ(CellText(-2.25), "-2.25");
    EXPECT_EQ(CellText(std::int32_t{-7}), "-7");
    // The sign of the imaginary part stands before the unit letter and the magnitude after it, so
    // -2.25 becomes "-i2.25" and not "+i-2.25".
    EXPECT_EQ(CellText(1.5, -2.25), "1.5-i2.25");
    EXPECT_EQ(CellText(1.5, 2.0), "1.5+i2");
    EXPECT_EQ(CellText(3.0, -0.25), "3-i0.25");
    EXPECT_EQ(CellText(0.0, 0.0), "0+i0");
    EXPECT_EQ(CellText(std::int32_t{7}, std::int32_t{-2}), "7-i2");
    // The smallest 32-bit value is the edge here: its magnitude 2147483648 is one more than the
    // type can hold, so it cannot be made by negating the number in 32 bits.
    EXPECT_EQ(CellText(std::int32_t{7}, std::numeric_limits<std::int32_t>::min()), "7-i2147483648");
}

TEST(MatrixEditorCells, ComplexCellsReadAtTheirUnitLetter) {
    struct Case {
        const char* text;
        double re;
        double im;
    };
    // The unit may be i or j in either case, and spaces around the text are ignored. The
    // infinities matter because "inf" itself holds an i: in "-inf+i1" the unit is the second i, in
    // "1+iinf" the first.
    for (const Case& c : std::vector<Case>{{"1.5+j2", 1.5, 2},
                                           {"-3-I0.5", -3, -0.5},
                                           {"1.5-i2.25", 1.5, -2.25},
                                           {"0+J0", 0, 0},
                                           {" 2+i3 ", 2, 3},
                                           {"-inf+i1", -INFINITY, 1},
                                           {"1+iinf", 1, INFINITY}}) {
        // No case expects 99, so a part that the reader left unwritten would fail the comparison.
        double re = 99;
        double im = 99;
        ReadComplexDoubleCell(c.text, re, im);
        EXPECT_EQ(re, c.re) << c.text;
        EXPECT_EQ(im, c.im) << c.text;
    }
    std::int32_t re = 0;
    std::int32_t im = 0;
    // The reading side of the same edge: -2147483648 has to be accepted although 2147483648 alone
    // does not fit in 32 bits.
    ReadComplexLongCell("7-i2147483648", re, im);
    EXPECT_EQ(re, 7);
    EXPECT_EQ(im, std::numeric_limits<std::int32_t>::min());
}

TEST(MatrixEditorCells, TextThatIsNoElementOfTheTypeDoesNotConvert) {
    double d = 0;
    std::int32_t l = 0;
    // A complex cell needs both parts: "12" lacks the imaginary one and "i2" the real one. In
    // "1+i-2" the sign is on the wrong side of the unit, and x is no unit letter.
    for (const char* text : {"", "12", "i2", "+i2", "12i3", "1+i", "1+i-2", "a+i2", "1.5+x2"}) {
        EXPECT_THROW(ReadComplexDoubleCell(text, d, d), ConversionError) << text;
        EXPECT_THROW(ReadComplexLongCell(text, l, l), ConversionError) << text;
    }
    // Valid as a complex double, but a whole-number cell is refused rather than rounded when it
    // has a fraction.
    EXPECT_THROW(ReadComplexLongCell("1.5+i2", l, l), ConversionError);
    EXPECT_THROW(ReadRealLongCell("2.5"), ConversionError);
    EXPECT_THROW(ReadRealDoubleCell(""), ConversionError);
}

TEST(MatrixEditorCells, ShownValuesReadBackExactly) {
    // 0.1 + 0.2 is 0.30000000000000004 and needs 17 significant digits, so a text with fewer
    // digits would read back as another number. The comparison is exact on purpose: opening and
    // confirming must not alter a value.
    for (double v : {0.1 + 0.2, 1.0 / 3.0, -1e-300, 123456789.125}) {
        EXPECT_EQ(ReadRealDoubleCell(CellText(v)), v);
        double re = 0;
        double im = 0;
        ReadComplexDoubleCell(CellText(v, -v), re, im);
        EXPECT_EQ(re, v);
        EXPECT_EQ(im, -v);
    }
}

// ---- The model over a constant

class MatrixEditorModelTest : public ::testing::Test {
protected:
    // Fills only the real double value. The other three types keep what the constant was made
    // with, which is why ones show up whenever a test switches type.
    void SetUp() override { k.SetValueRealDouble(RealDoubleOf(2, 3, {1, 2, 3, 4, 5, 6}), 2, 3, 0); }
    // The order matters: the component has to be set before FormActivate reads it. A test may call
    // this again with another component on the same model.
    void Open(Component& c) {
        m.SetComponent(&c);
        m.FormActivate();
    }
    // Reads the constant itself and not the editor, so a test can tell a pending edit from one
    // that has arrived.
    template <typename M> std::string HeldText() const { return Elements(k.Held<M>()); }

    // Collects what the model reports. Messages add up over a test, so tests that expect an exact
    // list call Clear before each new step.
    RecordingReporter rec;
    TempDir dir;
    ConstantComp k{"X1", 2, 3};
    MatrixEditorModel m;
};

TEST_F(MatrixEditorModelTest, OpeningShowsTheConstantAtItsSize) {
    Open(k);
    EXPECT_EQ(m.InstanceName, "X1");
    EXPECT_EQ(m.NumRows, 2);
    EXPECT_EQ(m.NumCols, 3);
    EXPECT_EQ(Grid(m), "1, 2, 3; 4, 5, 6");
    EXPECT_TRUE(m.IsRealDouble);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(MatrixEditorModelTest, OpeningFollowsTheInstancesTypeBeforeItsFlagsAreComputed) {
    ConstantComp other("X2", 1, 2);
    other.IsReal = false;
    other.IsDouble = false;
    other.IsLong = true;
    // Opening the real double constant first leaves the model with that type's flags, so the
    // second open fails the checks below if any of them survive.
    Open(k);
    Open(other);
    EXPECT_FALSE(m.FloatTicked());
    EXPECT_FALSE(m.RealTicked());
    EXPECT_TRUE(m.IsComplexLong);
    EXPECT_FALSE(m.IsRealDouble);
    EXPECT_EQ(Grid(m), "1+i1, 1+i1");
    // Leaving the size edits unchanged and cancelling keeps the value of the instance's type.
    ASSERT_TRUE(m.RowColumnEnter("1", "2"));
    // RowColumnEnter was given the size the instance already had, and the cancel then drops the
    // edit, so the complex long ones must still be there.
    m.CancelBtnClick();
    EXPECT_EQ(Elements(other.Held<ComplexMatrix<std::int32_t>>()), "1+i1, 1+i1");
}

TEST_F(MatrixEditorModelTest, ResizeKeepsTheOverlapAndZerosElsewhereInEveryType) {
    Open(k);
    // Deliberately no number: a resize has to carry the texts over without converting them.
    m.SetCell(0, 0, "typed");
    ASSERT_TRUE(m.RowColumnEnter("3", "2"));
    EXPECT_EQ(m.NumRows, 3);
    EXPECT_EQ(m.NumCols, 2);
    // Cells keep their texts; new cells show zeros.
    EXPECT_EQ(Grid(m), "typed, 2; 4, 5; 0, 0");
    // The instance gets the new size at OK.
    EXPECT_EQ(k.GetOutPinRows(0), 2);
    EXPECT_EQ(HeldText<RealMatrix<double>>(), "1, 2, 3; 4, 5, 6");
    // Put back to a number because OK converts the cells and would refuse "typed".
    m.SetCell(0, 0, "1");
    ASSERT_TRUE(m.OKBtnClick("3", "2"));
    EXPECT_EQ(HeldText<RealMatrix<double>>(), "1, 2; 4, 5; 0, 0");
    // The whole-number value held ones at 2 x 3. Cut to two columns and grown to three rows it
    // keeps four ones and gets a row of zeros, although the grid never showed this type.
    EXPECT_EQ(HeldText<RealMatrix<std::int32_t>>(), "1, 1; 1, 1; 0, 0");
    EXPECT_EQ(HeldText<ComplexMatrix<double>>(), "1+i1, 1+i1; 1+i1, 1+i1; 0+i0, 0+i0");
    EXPECT_EQ(k.GetOutPinRows(0), 3);
    EXPECT_EQ(k.GetOutPinCols(0), 2);
    EXPECT_TRUE(rec.messages.empty());
}

// Each edit waits for OK, and a later one of the same kind replaces it whatever its size.
TEST_F(MatrixEditorModelTest, EditsInTurnReachTheInstanceAtOkAsEachWouldHave) {
    Open(k);
    // Traced in real double: 3 x 2 identity gives 1, 0; 0, 1; 0, 0, and the cut to 1 x 2 leaves 1,
    // 0. The switch to complex then shows that type's own ones, cut to the same size.
    ASSERT_TRUE(m.RowColumnEnter("3", "2"));
    ASSERT_TRUE(m.IdentityItemClick());
    ASSERT_TRUE(m.RowColumnEnter("1", "2"));
    ASSERT_TRUE(m.ComplexItemClick());
    EXPECT_EQ(Grid(m), "1+i1, 1+i1");
    EXPECT_EQ(HeldText<RealMatrix<double>>(), "1, 2, 3; 4, 5, 6");
    ASSERT_TRUE(m.OKBtnClick("1", "2"));
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_FALSE(k.IsReal);
    EXPECT_EQ(k.GetOutPinRows(0), 1);
    EXPECT_EQ(k.GetOutPinCols(0), 2);
    // The identity was made before the type switch, so it must still arrive in the real double
    // value, cut by the later resize.
    EXPECT_EQ(HeldText<RealMatrix<double>>(), "1, 0");
    EXPECT_EQ(HeldText<RealMatrix<std::int32_t>>(), "1, 1");
    EXPECT_EQ(HeldText<ComplexMatrix<double>>(), "1+i1, 1+i1");
}

TEST_F(MatrixEditorModelTest, AbsurdSizesAreRefusedAndChangeNothing) {
    Open(k);
    struct Case {
        const char* rows;
        const char* cols;
        const char* message;
    };
    const std::string size = std::string("error: ") + MatrixEditorModel::kSizeMessage;
    // Covers zero, negative, too large and unreadable sizes. 1048577 is one above the limit of
    // 1048576 elements. 99999999999 does not fit a 32-bit whole number, so it fails as a
    // conversion and not with the size message.
    for (const Case& c : std::vector<Case>{
             {"0", "3", size.c_str()},
             {"2", "-1", size.c_str()},
             {"65536", "65536", size.c_str()}, // 2^32 elements: 0 in 32 bits
             {"2147483647", "2", size.c_str()},
             {"1048577", "1", size.c_str()},
             {"abc", "3", "conversion: 'abc' is not a valid whole number"},
             {"2", "99999999999", "conversion: '99999999999' is not a valid whole number"}}) {
        // Each case expects exactly one message, so those of the case before must go first.
        rec.Clear();
        EXPECT_FALSE(m.RowColumnEnter(c.rows, c.cols)) << c.rows << " x " << c.cols;
        EXPECT_EQ(rec.messages, std::vector<std::string>{c.message}) << c.rows << " x " << c.cols;
        EXPECT_EQ(m.NumRows, 2);
        EXPECT_EQ(m.NumCols, 3);
        EXPECT_EQ(Grid(m), "1, 2, 3; 4, 5, 6");
        EXPECT_EQ(HeldText<RealMatrix<double>>(), "1, 2, 3; 4, 5, 6");
    }
    // The largest allowed size is taken.
    rec.Clear();
    // 1048576 x 1 is exactly at the limit, so the bound itself is included.
    EXPECT_TRUE(m.RowColumnEnter("1048576", "1"));
    EXPECT_EQ(m.NumRows, 1048576);
    EXPECT_EQ(m.GridRows(), 1048576);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(MatrixEditorModelTest, AnInstanceOfARefusedSizeOpensEmptyAndKeepsItsValue) {
    // Gives output pin 0 zero rows while the held value stays 2 x 3. The editor takes its size
    // from the pin here, so it has nothing it may show.
    k.SetOutPinRows(0, 0);
    Open(k);
    EXPECT_EQ(rec.messages,
              std::vector<std::string>{std::string("error: ") + MatrixEditorModel::kSizeMessage});
    EXPECT_EQ(m.GridRows(), 0);
    // With no editable grid, OK and the generators return false, so the value cannot be
    // overwritten by an empty one.
    EXPECT_FALSE(m.OKBtnClick("0", "3"));
    EXPECT_FALSE(m.ZerosItemClick());
    EXPECT_EQ(HeldText<RealMatrix<double>>(), "1, 2, 3; 4, 5, 6");
    // A size the user enters makes it editable again.
    EXPECT_TRUE(m.RowColumnEnter("2", "3"));
    // The held value was never lost, so entering its real size brings its numbers back into the
    // grid.
    EXPECT_EQ(Grid(m), "1, 2, 3; 4, 5, 6");
}

TEST_F(MatrixEditorModelTest, TickingComplexShowsTheValueOfThatTypeAndOkGivesTheType) {
    Open(k);
    EXPECT_TRUE(m.ComplexItemClick());
    EXPECT_TRUE(m.IsComplexDouble);
    EXPECT_EQ(Grid(m), "1+i1, 1+i1, 1+i1; 1+i1, 1+i1, 1+i1");
    // Choosing the type that is already chosen returns false, as nothing changed.
    EXPECT_FALSE(m.ComplexItemClick());
    EXPECT_TRUE(m.IntegerItemClick());
    EXPECT_TRUE(m.IsComplexLong);
    // The two clicks changed the model's type only; the constant's flags follow at OK.
    EXPECT_TRUE(k.IsReal);
    EXPECT_TRUE(k.IsDouble);
    ASSERT_TRUE(m.OKBtnClick("2", "3"));
    EXPECT_FALSE(k.IsReal);
    EXPECT_TRUE(k.IsLong);
    EXPECT_FALSE(k.IsDouble);
    // The real double value was not touched.
    EXPECT_EQ(HeldText<RealMatrix<double>>(), "1, 2, 3; 4, 5, 6");
}

TEST_F(MatrixEditorModelTest, OkReadsTheGridIntoTheInstance) {
    Open(k);
    // Column 2, row 1: the last cell of the 2 x 3 grid, held at row 1, column 2.
    m.SetCell(2, 1, "-0.5");
    ASSERT_TRUE(m.OKBtnClick("2", "3"));
    EXPECT_EQ(HeldText<RealMatrix<double>>(), "1, 2, 3; 4, 5, -0.5");
    // The editor stays usable after an OK, and a second OK hands over the edits made since then.
    m.ComplexItemClick();
    m.SetCell(0, 0, "1.5+j2");
    m.SetCell(1, 0, "-3-I0.5");
    ASSERT_TRUE(m.OKBtnClick("2", "3"));
    EXPECT_EQ(Elements(k.Held<ComplexMatrix<double>>()).substr(0, 19), "1.5+i2, -3-i0.5, 1+");
}

TEST_F(MatrixEditorModelTest, OkWithSizeEditsNotYetAppliedResizesFirst) {
    Open(k);
    // OK receives the texts of the two size edits. Here they differ from the model's 2 x 3 without
    // a RowColumnEnter before, so OK has to apply them itself before it reads the cells.
    ASSERT_TRUE(m.OKBtnClick("1", "2"));
    EXPECT_EQ(HeldText<RealMatrix<double>>(), "1, 2");
    EXPECT_EQ(k.GetOutPinRows(0), 1);
    EXPECT_EQ(k.GetOutPinCols(0), 2);
}

TEST_F(MatrixEditorModelTest, ACellThatDoesNotConvertStopsOkAndKeepsTheInstance) {
    Open(k);
    m.SetCell(1, 0, "x");
    // One bad cell refuses the whole OK; the five good ones are not handed over either.
    EXPECT_FALSE(m.OKBtnClick("2", "3"));
    EXPECT_EQ(rec.messages, std::vector<std::string>{"conversion: 'x' is not a valid number"});
    EXPECT_EQ(HeldText<RealMatrix<double>>(), "1, 2, 3; 4, 5, 6");
}

TEST_F(MatrixEditorModelTest, OkRestylesTheWiresByTheNewShape) {
    // Starts at 2 x 3, so the 1 x 5 checked below can only come from the OK.
    Wire w(2, 3, true, true, false);
    k.SetOutWire(0, &w, 1);
    k.SetOutWireCount(0, 1);
    Open(k);
    ASSERT_TRUE(m.OKBtnClick("1", "5"));
    EXPECT_EQ(w.Rows, 1);
    EXPECT_EQ(w.Cols, 5);
    EXPECT_EQ(w.GetColour(), colours::Yellow);
}

// One row of the generator table: the type and size of a fresh constant, the call to make and the
// grid it must give. The start and increment texts matter only to the incremental runs.
struct GeneratorCase {
    const char* name;
    bool complex;
    bool integer;
    int rows;
    int cols;
    std::string start;
    std::string increment;
    bool (*run)(MatrixEditorModel&, const GeneratorCase&);
    const char* grid;
};

bool RunZeros(MatrixEditorModel& m, const GeneratorCase&) {
    return m.ZerosItemClick();
}
bool RunOnes(MatrixEditorModel& m, const GeneratorCase&) {
    return m.OnesItemClick();
}
bool RunIdentity(MatrixEditorModel& m, const GeneratorCase&) {
    return m.IdentityItemClick();
}
// The texts go in as typed, because parsing and refusing them is the model's work.
bool RunIncremental(MatrixEditorModel& m, const GeneratorCase& c) {
    return m.IncrementalItemClick(c.start, c.increment);
}

TEST_F(MatrixEditorModelTest, GeneratorsWriteTheCellsAndGiveTheValue) {
    // Incremental runs down each column before the next: 2 x 3 from 1 by 1 gives 1, 3, 5; 2, 4, 6.
    // A single real cell keeps the start text as typed, "7.50". Complex cells get the same number
    // in both parts, and complex long cuts 2.7 to 2, then counts 2, 1, 0, -1.
    const std::vector<GeneratorCase> cases = {
        {"zeros", false, false, 2, 2, "", "", RunZeros, "0, 0; 0, 0"},
        {"zeros complex", true, false, 1, 2, "", "", RunZeros, "0+i0, 0+i0"},
        {"ones long", false, true, 2, 1, "", "", RunOnes, "1; 1"},
        {"ones complex long", true, true, 1, 2, "", "", RunOnes, "1+i0, 1+i0"},
        {"identity", false, false, 2, 3, "", "", RunIdentity, "1, 0, 0; 0, 1, 0"},
        {"identity complex", true, false, 2, 2, "", "", RunIdentity, "1+i0, 0+i0; 0+i0, 1+i0"},
        {"incremental", false, false, 2, 3, "1", "1", RunIncremental, "1, 3, 5; 2, 4, 6"},
        {"incremental 1x1", false, false, 1, 1, "7.50", "1", RunIncremental, "7.50"},
        {"incremental column", false, false, 3, 1, "1", "0.5", RunIncremental, "1; 1.5; 2"},
        {"incremental row long", false, true, 1, 3, "-2", "3", RunIncremental, "-2, 1, 4"},
        {"incremental complex", true, false, 1, 3, "-1", "1", RunIncremental, "-1-i1, 0+i0, 1+i1"},
        {"incremental complex long", true, true, 2, 2, "2.7", "-1", RunIncremental,
         "2+i2, 0+i0; 1+i1, -1-i1"},
        {"incremental complex 1x1", true, false, 1, 1, "2", "1", RunIncremental, "2+i2"},
    };
    for (const GeneratorCase& c : cases) {
        ConstantComp x("X5", c.rows, c.cols);
        // The flags are set before opening, since the editor takes its type from them.
        x.IsReal = !c.complex;
        x.IsDouble = !c.integer;
        x.IsLong = c.integer;
        Open(x);
        rec.Clear();
        EXPECT_TRUE(c.run(m, c)) << c.name;
        EXPECT_EQ(Grid(m), c.grid) << c.name;
        EXPECT_TRUE(rec.messages.empty()) << c.name;
        // The instance receives what the grid shows.
        ASSERT_TRUE(m.OKBtnClick(FormatLong(c.rows), FormatLong(c.cols))) << c.name;
        // The two flags select exactly one of the four types, so one of these lines fills the
        // text.
        std::string held;
        if (!c.complex && !c.integer) held = Elements(x.Held<RealMatrix<double>>());
        if (!c.complex && c.integer) held = Elements(x.Held<RealMatrix<std::int32_t>>());
        if (c.complex && !c.integer) held = Elements(x.Held<ComplexMatrix<double>>());
        if (c.complex && c.integer) held = Elements(x.Held<ComplexMatrix<std::int32_t>>());
        // The held value is a number, so the typed "7.50" comes back as "7.5"; the other grids are
        // already in the form CellText writes.
        EXPECT_EQ(held, std::string(c.grid) == "7.50" ? "7.5" : c.grid) << c.name;
    }
}

TEST_F(MatrixEditorModelTest, IncrementalOnAMatrixIsARunningSumColumnByColumn) {
    Open(k);
    // Starts from 0, so the last cell of the 2 x 3 grid, column 2 and row 1, lies 2 * 2 + 1 = 5
    // steps after the first.
    ASSERT_TRUE(m.IncrementalItemClick("0", "0.1"));
    // 0.1 added five times, not 5 x 0.1.
    double v = 0;
    for (int i = 0; i < 5; ++i)
        v += 0.1;
    EXPECT_EQ(m.Cell(2, 1), CellText(v));
    ASSERT_TRUE(m.OKBtnClick("2", "3"));
    // The exact comparison also shows that the text in the cell lost no digits on its way to the
    // instance.
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(1, 2), v);
}

TEST_F(MatrixEditorModelTest, IncrementalWithTextThatIsNotANumberChangesNothing) {
    Open(k);
    EXPECT_FALSE(m.IncrementalItemClick("1", "one"));
    EXPECT_EQ(rec.messages, std::vector<std::string>{"conversion: 'one' is not a valid number"});
    EXPECT_EQ(Grid(m), "1, 2, 3; 4, 5, 6");
    // From here the start and increment are read as whole numbers, so 1.5, which a real double
    // would take, is refused.
    m.IntegerItemClick();
    rec.Clear();
    EXPECT_FALSE(m.IncrementalItemClick("1.5", "1"));
    EXPECT_EQ(rec.messages,
              std::vector<std::string>{"conversion: '1.5' is not a valid whole number"});
}

TEST_F(MatrixEditorModelTest, DiagonalTakesTheFirstColumnAndSquaresEveryType) {
    // Replaces the real double value with a 3 x 1 column and gives the pin that size. The other
    // types stay at the 2 x 3 they were made with.
    k.SetValueRealDouble(RealDoubleOf(3, 1, {4, 5, 6}), 3, 1, 0);
    Open(k);
    ASSERT_TRUE(m.DiagonalItemClick());
    EXPECT_EQ(m.NumCols, 3);
    EXPECT_EQ(Grid(m), "4, 0, 0; 0, 5, 0; 0, 0, 6");
    // The other types follow the new size, so switching type shows a value of that size.
    m.ComplexItemClick();
    // The complex value was 2 x 3 ones. At 3 x 3 the two old rows are kept and the third is filled
    // with zeros.
    EXPECT_EQ(Grid(m), "1+i1, 1+i1, 1+i1; 1+i1, 1+i1, 1+i1; 0+i0, 0+i0, 0+i0");
    EXPECT_EQ(k.GetOutPinCols(0), 1);
    ASSERT_TRUE(m.OKBtnClick("3", "3"));
    EXPECT_EQ(HeldText<RealMatrix<double>>(), "4, 0, 0; 0, 5, 0; 0, 0, 6");
    EXPECT_EQ(k.GetOutPinCols(0), 3);
    EXPECT_EQ(k.Held<RealMatrix<std::int32_t>>().GetColumns(), 3u);
    EXPECT_EQ(Elements(k.Held<ComplexMatrix<double>>()),
              "1+i1, 1+i1, 1+i1; 1+i1, 1+i1, 1+i1; 0+i0, 0+i0, 0+i0");
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(MatrixEditorModelTest, DiagonalOfAnAbsurdSquareIsRefused) {
    ConstantComp tall("X3", 1048576, 1);
    Open(tall);
    // A column of 1048576 would need a square of 2^40 elements, so the new size has to be checked
    // before anything is allocated or changed.
    EXPECT_FALSE(m.DiagonalItemClick());
    EXPECT_EQ(rec.messages,
              std::vector<std::string>{std::string("error: ") + MatrixEditorModel::kSizeMessage});
    EXPECT_EQ(m.NumCols, 1);
}

TEST_F(MatrixEditorModelTest, RandomDrawsWholeNumbersUpTo32767) {
    ConstantComp x("X4", 1, 2);
    x.IsDouble = false;
    x.IsLong = true;
    Open(x);
    ASSERT_TRUE(m.RandomItemClick());
    ASSERT_TRUE(m.OKBtnClick("1", "2"));
    for (int c = 0; c < 2; ++c) {
        // The draws cannot be predicted, so the test checks their range and that the instance
        // received the number shown.
        const std::int32_t v = ReadRealLongCell(m.Cell(c, 0));
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 32767);
        EXPECT_EQ(x.Held<RealMatrix<std::int32_t>>().At(0, c), v);
    }
    m.ComplexItemClick();
    ASSERT_TRUE(m.RandomItemClick());
    // -1 lies outside the range of the draws, so a part that was not written fails the checks.
    std::int32_t re = -1;
    std::int32_t im = -1;
    ReadComplexLongCell(m.Cell(1, 0), re, im);
    EXPECT_GE(re, 0);
    EXPECT_GE(im, 0);
    EXPECT_LE(im, 32767);
}

TEST_F(MatrixEditorModelTest, BitsAndSignedReachTheConstantAtOk) {
    Open(k);
    EXPECT_TRUE(m.BitsEditExit("40"));
    m.SignedCheckBoxClick(true);
    // A text that is no number is refused with one message and leaves the earlier 40 pending,
    // which is what OK hands over below.
    EXPECT_FALSE(m.BitsEditExit("eight"));
    EXPECT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(k.GetBits(), 32);
    EXPECT_FALSE(k.GetSigned());
    ASSERT_TRUE(m.OKBtnClick("2", "3"));
    EXPECT_EQ(k.GetBits(), 40);
    EXPECT_TRUE(k.GetSigned());
}

// ---- Files

TEST_F(MatrixEditorModelTest, SaveWritesTheGridWhichTheInstanceGetsAtOk) {
    Open(k);
    m.SetCell(0, 0, "0.5");
    const std::string file = dir.File("m.dat");
    ASSERT_TRUE(m.SaveFile(file));
    // Each cell is followed by a tab, the last of a row too, and each row ends in a carriage
    // return and line feed. The typed 0.5 is in the file although the instance does not have it
    // yet.
    EXPECT_EQ(TempDir::Read(file), "0.5\t2\t3\t\r\n4\t5\t6\t\r\n");
    EXPECT_EQ(HeldText<RealMatrix<double>>(), "1, 2, 3; 4, 5, 6");
    ASSERT_TRUE(m.OKBtnClick("2", "3"));
    EXPECT_EQ(HeldText<RealMatrix<double>>(), "0.5, 2, 3; 4, 5, 6");
}

TEST_F(MatrixEditorModelTest, SaveToAFileThatCannotBeOpenedReports) {
    Open(k);
    m.SetCell(0, 0, "9");
    // The folder "missing" was never made, so the file cannot be opened; saving does not create
    // folders.
    EXPECT_FALSE(m.SaveFile(dir.File("missing/m.dat")));
    EXPECT_EQ(rec.messages, std::vector<std::string>{"error: Cannot open data file for write: " +
                                                     dir.File("missing/m.dat")});
    // Nothing reaches the instance before OK.
    EXPECT_EQ(k.Held<RealMatrix<double>>().At(0, 0), 1);
}

// A disk that fills up during a Save, whatever the matrix's size against the write buffers:
// refused with the file named, the old file byte for byte; with room enough written whole.
TEST_F(MatrixEditorModelTest, ASaveThatFillsTheDiskKeepsTheOldFile) {
    Open(k);
    const std::string old(3000, '7');
    const std::string file = dir.Put("m.dat", old);
    // The row lengths give files of 4, 4096, 9000, 16000, 16386 and 33000 bytes, so the failure
    // comes at different points of the buffered writing.
    for (int cols : {1, 2047, 4499, 7999, 8192, 16499}) {
        SCOPED_TRACE(cols);
        ASSERT_TRUE(m.RowColumnEnter("1", std::to_string(cols)));
        ASSERT_TRUE(m.OnesItemClick());
        const rlim_t size = rlim_t(2 * cols + 2); // "1\t" a cell and the line end
        rec.Clear();
        {
            // One byte short of what the save needs, so only the very last byte fails. The block
            // ends the limit before the file is read back.
            const FileSizeLimit full(size - 1);
            EXPECT_FALSE(m.SaveFile(file));
        }
        EXPECT_EQ(rec.messages, std::vector<std::string>{"error: Cannot write file " + file});
        // A failed save may not leave a shortened or half-written file in place of the old one.
        EXPECT_EQ(TempDir::Read(file), old);
        {
            const FileSizeLimit room(size);
            EXPECT_TRUE(m.SaveFile(file));
        }
        const std::string saved = TempDir::Read(file);
        EXPECT_EQ(saved.size(), size);
        EXPECT_EQ(saved.substr(saved.size() - 4), "1\t\r\n");
        // Restores the old content so that the next size starts from the same file.
        TempDir::Write(file, old);
    }
    // Only m.dat may be in the folder: neither the refused nor the finished saves leave a file of
    // their own behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(MatrixEditorModelTest, LoadReplacesTheGridButNotTheInstance) {
    const std::string file = dir.File("c.dat");
    TempDir::Write(file, "1.5-i2.25\t2+i0\t\r\n3+i1\t-4-i4\t\r\n0+i0\t1+i1\t\r\n");
    Open(k);
    m.ComplexItemClick();
    // The file has three rows of two cells, so the load also replaces the grid's 2 x 3 size.
    ASSERT_TRUE(m.LoadFile(file));
    EXPECT_EQ(m.NumRows, 3);
    EXPECT_EQ(m.NumCols, 2);
    EXPECT_EQ(Grid(m), "1.5-i2.25, 2+i0; 3+i1, -4-i4; 0+i0, 1+i1");
    EXPECT_EQ(k.GetOutPinRows(0), 2);
    EXPECT_EQ(k.Held<ComplexMatrix<double>>().GetRows(), 2u);
    // A later OK gives it, at the loaded size in every type.
    ASSERT_TRUE(m.OKBtnClick("3", "2"));
    EXPECT_EQ(Elements(k.Held<ComplexMatrix<double>>()),
              "1.5-i2.25, 2+i0; 3+i1, -4-i4; 0+i0, 1+i1");
    // The loaded size holds for the types the file did not fill: the real double value keeps its 2
    // x 2 overlap and gets a row of zeros.
    EXPECT_EQ(HeldText<RealMatrix<double>>(), "1, 2; 4, 5; 0, 0");
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(MatrixEditorModelTest, SavedFileLoadsBackInEachType) {
    struct Case {
        bool complex;
        bool integer;
        std::vector<std::string> cells;
    };
    for (const Case& c :
         std::vector<Case>{{false, false, {"0.1", "-1e-05", "1234567", "3"}},
                           {false, true, {"-2147483648", "7", "0", "-1"}},
                           {true, false, {"1.5-i2.25", "0+i0", "-1+i1e+20", "2+i3"}},
                           {true, true, {"7-i2147483648", "1+i1", "0-i1", "5+i0"}}}) {
        ConstantComp x("X6", 2, 2);
        x.IsReal = !c.complex;
        x.IsDouble = !c.integer;
        x.IsLong = c.integer;
        Open(x);
        for (int i = 0; i < 4; ++i)
            m.SetCell(i % 2, i / 2, c.cells[i]);
        const std::string file = dir.File("t.dat");
        ASSERT_TRUE(m.SaveFile(file));
        // Wipes the grid, so that the cells compared below must come from the file and not from
        // before the save.
        m.ZerosItemClick();
        ASSERT_TRUE(m.LoadFile(file));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(m.Cell(i % 2, i / 2), c.cells[i]);
    }
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(MatrixEditorModelTest, FilesThatCannotBeLoadedChangeNothing) {
    Open(k);
    const std::string empty = dir.File("empty.dat");
    TempDir::Write(empty, "");
    const std::string bad = dir.File("bad.dat");
    // Three good cells come before the x, so a loader that filled the grid as it read would leave
    // them behind.
    TempDir::Write(bad, "1\t2\t\r\n3\tx\t\r\n");
    const std::string wide = dir.File("wide.dat");
    // A tab ends a cell, so this is one row of 1048577 empty cells. An empty cell does not convert
    // either, yet the size message is expected: the size is checked before the cells are read.
    TempDir::Write(wide, std::string(1048577, '\t') + "\r\n");
    struct Case {
        std::string file;
        std::string message;
    };
    for (const Case& c :
         std::vector<Case>{{empty, "error: Data file empty"},
                           {dir.File("none.dat"), "error: Data file empty"},
                           {bad, "conversion: 'x' is not a valid number"},
                           {wide, std::string("error: ") + MatrixEditorModel::kSizeMessage}}) {
        rec.Clear();
        EXPECT_FALSE(m.LoadFile(c.file)) << c.file;
        EXPECT_EQ(rec.messages, std::vector<std::string>{c.message}) << c.file;
        EXPECT_EQ(m.NumRows, 2);
        EXPECT_EQ(m.NumCols, 3);
        EXPECT_EQ(Grid(m), "1, 2, 3; 4, 5, 6");
    }
}

// ---- Kinds that keep a matrix parameter of their own: reached through the interfaces they
// implement, whatever their model name

class FakeFilter : public Component, public MatrixParameterKind {
public:
    // The model name is one the program has no kind for, so the editor can find the parameter only
    // through the interface.
    FakeFilter() {
        ModelName = "SomeFilter";
        SetPinCounts(1, 1);
    }
    // The editor must take its size from here and the next method, not from the output pin.
    int GetValueRows() const override { return 1; }
    int GetValueCols() const override { return 4; }
    bool SetBits(int bits) override {
        Bits = bits;
        return true;
    }
    bool SetSigned(bool flag) override {
        Signed = flag;
        return true;
    }
    RealMatrix<double> GetValueRealDouble(int) const override {
        // Returns the same four numbers whatever was set, so a test has to look at Coefficients to
        // see what OK delivered.
        return RealDoubleOf(1, 4, {0.25, 0.5, 0.5, 0.25});
    }
    bool SetValueRealDouble(RealMatrix<double> value, int rows, int cols, int) override {
        // The value was passed by copy, so swapping takes over its storage without copying the
        // elements again.
        Coefficients.Swap(value);
        Rows = rows;
        Cols = cols;
        return true;
    }
    // Starts at 1 x 1, so four coefficients after OK prove that the setter was called.
    RealMatrix<double> Coefficients{1, 1};
    int Rows = 0;
    int Cols = 0;
    int Bits = 0;
    bool Signed = false;
};

TEST_F(MatrixEditorModelTest, AFilterOpensWithItsCoefficientSize) {
    FakeFilter f;
    Open(f);
    EXPECT_EQ(m.NumRows, 1);
    EXPECT_EQ(m.NumCols, 4);
    EXPECT_EQ(Grid(m), "0.25, 0.5, 0.5, 0.25");
    ASSERT_TRUE(m.BitsEditExit("12"));
    m.SignedCheckBoxClick(true);
    ASSERT_TRUE(m.OKBtnClick("1", "4"));
    EXPECT_EQ(f.Bits, 12);
    EXPECT_TRUE(f.Signed);
    EXPECT_EQ(Elements(f.Coefficients), "0.25, 0.5, 0.5, 0.25");
    // OK also gives output pin 0 the width of the value.
    EXPECT_EQ(f.GetOutPinCols(0), 4);
}

class FakeFeedback : public Component, public MatrixParameterKind, public InitialValueKind {
public:
    FakeFeedback() {
        ModelName = "SomeFeedback";
        // Marks the component as a feedback, whose initial value the editor shows and sets.
        IsFeedback = true;
    }
    // The size follows the held initial value, so it changes as soon as a new one is given.
    int GetValueRows() const override { return Initial.GetRows(); }
    int GetValueCols() const override { return Initial.GetColumns(); }
    RealMatrix<double> GetInitialRealDouble() const override { return Initial; }
    // The types that are not under test answer with a 1 x 1 matrix.
    RealMatrix<std::int32_t> GetInitialRealLong() const override { return {1, 1}; }
    ComplexMatrix<double> GetInitialComplexDouble() const override { return {1, 1}; }
    ComplexMatrix<std::int32_t> GetInitialComplexLong() const override { return {1, 1}; }
    bool SetInitialRealDouble(RealMatrix<double> value, int, int) override {
        Initial.Swap(value);
        // All four setters raise the same counter, which shows how often the editor wrote and
        // whether it wrote before OK.
        ++InitialGiven;
        return true;
    }
    bool SetInitialRealLong(RealMatrix<std::int32_t>, int, int) override {
        ++InitialGiven;
        return true;
    }
    bool SetInitialComplexDouble(ComplexMatrix<double>, int, int) override {
        ++InitialGiven;
        return true;
    }
    bool SetInitialComplexLong(ComplexMatrix<std::int32_t>, int, int) override {
        ++InitialGiven;
        return true;
    }
    RealMatrix<double> Initial = RealDoubleOf(1, 2, {3, 4});
    int InitialGiven = 0;
};

TEST_F(MatrixEditorModelTest, AFeedbackShowsAndReceivesItsInitialValue) {
    FakeFeedback f;
    Open(f);
    EXPECT_EQ(Grid(m), "3, 4");
    ASSERT_TRUE(m.RowColumnEnter("1", "3"));
    // The resize is still pending, so no setter may have run.
    EXPECT_EQ(f.InitialGiven, 0);
    EXPECT_EQ(Grid(m), "3, 4, 0");
    m.SetCell(2, 0, "5");
    ASSERT_TRUE(m.OKBtnClick("1", "3"));
    // Each type's initial value once, the last given.
    EXPECT_EQ(f.InitialGiven, 4);
    EXPECT_EQ(Elements(f.Initial), "3, 4, 5");
}

// ---- Cancel leaves the instance as the editor found it; OK hands every edit over

// What the editor may reach in an instance: its type flags and entered type, the size of its
// value and of output pin 0, its value and initial value in each type, Bits and Signed.
std::string State(Component& c) {
    // Everything goes into one string, so that a single comparison finds any difference and prints
    // both states in full.
    std::ostringstream out;
    const auto flags = [&](TypeFlags f) { out << f.IsReal << f.IsDouble << f.IsLong; };
    out << "flags ";
    flags(TypeFlags::Of(c));
    // The pointer form of dynamic_cast gives null for a component without the interface, and the
    // part is then left out.
    if (auto* parameter = dynamic_cast<MatrixParameterKind*>(&c)) {
        out << " size " << parameter->GetValueRows() << "x" << parameter->GetValueCols();
        if (const std::optional<TypeFlags> entered = parameter->EnteredType()) {
            out << " entered ";
            flags(*entered);
        }
    }
    out << " pin " << c.GetOutPinRows(0) << "x" << c.GetOutPinCols(0);
    // The lambda is called with one tag for each element type, so values the editor did not show
    // are compared too. A change in a hidden type would otherwise go unnoticed.
    ForEachType([&](auto tag) {
        using T = MatrixTraits<typename decltype(tag)::Type>;
        out << " | " << T::Name << " " << Elements(T::GetValue(c, 0));
        if (auto* feedback = dynamic_cast<InitialValueKind*>(&c))
            out << " initial " << Elements(T::GetInitial(*feedback));
    });
    // Bits and Signed are written without a gap: 12 bits and signed read " bits 121".
    if (auto* k = dynamic_cast<ConstantComp*>(&c)) out << " bits " << k->Bits << k->Signed;
    if (auto* f = dynamic_cast<FIRComp*>(&c)) out << " bits " << f->Bits << f->Signed;
    if (auto* f = dynamic_cast<IIRComp*>(&c)) out << " bits " << f->Bits << f->Signed;
    return out.str();
}

// A constant, a FIR, an IIR and a feedback (X1 to X8), each entered once in real double and
// once in complex long.
struct Entered {
    // The cells are given row by row, rows * cols of them, in the text form of the entered type.
    const char* type;
    MatrixType entered;
    int rows;
    int cols;
    std::vector<std::string> cells;
};
// The position gives the instance number: the first entry becomes X1, the last X8. The tests below
// rely on this order.
const std::vector<Entered> kEntered = {
    {"Constant", MatrixType::RealDouble, 2, 3, {"2", "-1", "0.5", "4", "5.25", "6"}},
    {"Constant", MatrixType::ComplexLong, 2, 2, {"1+i2", "-3-i4", "5+i0", "7-i1"}},
    {"FIR", MatrixType::RealDouble, 3, 1, {"2", "-1", "0.5"}},
    {"FIR", MatrixType::ComplexLong, 2, 1, {"3+i1", "-2-i2"}},
    {"IIR", MatrixType::RealDouble, 3, 2, {"1", "0.5", "-0.25", "2", "3", "1.5"}},
    {"IIR", MatrixType::ComplexLong, 2, 2, {"1+i0", "2-i1", "-1+i3", "4+i4"}},
    {"Feedback", MatrixType::RealDouble, 1, 2, {"3", "4"}},
    {"Feedback", MatrixType::ComplexLong, 1, 3, {"1+i1", "2+i2", "-3-i3"}},
};

class MatrixEditorCancelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The workspace lasts only for SetUp. What the tests use is the design saved on disk, so
        // each run can open it unchanged.
        Workspace ws;
        SheetModel& sheet = *ws.NewSheet("design");
        for (std::size_t i = 0; i < kEntered.size(); ++i) {
            const Entered& e = kEntered[i];
            Component* c = sheet.DropInstance(0, static_cast<int>(100 * i), e.type);
            ASSERT_NE(c, nullptr) << e.type;
            EnterInEditor(*c, e.entered, e.rows, e.cols, e.cells);
        }
        design = Save(sheet, "entered");
        // The text after << is evaluated only when the check fails, so front is never called on an
        // empty list.
        ASSERT_TRUE(rec.Errors().empty()) << rec.Errors().front();
    }
    // The sheet saved as design.tnw in a folder of its own.
    std::string Save(SheetModel& sheet, const std::string& folder) {
        // The file name is the same in every folder. The side files are named after it, so two
        // saves can be compared name by name.
        std::filesystem::create_directories(dir.File(folder));
        const std::string file = dir.File(folder + "/design.tnw");
        EXPECT_TRUE(SaveDesign(sheet, file)) << folder;
        return file;
    }

    RecordingReporter rec;
    TempDir dir;
    std::string design;
};

// Which of the entered instances an edit is tried on: those where it changes something.
enum class TriedOn { Real, Complex, Both };

struct EditCase {
    const char* name;
    TriedOn on;
    // After OK the instance saves other side files.
    bool changesFiles;
    // A std::function and not a plain pointer, because some of the edits capture the isReal
    // helper.
    std::function<bool(MatrixEditorModel&, const TempDir&)> edit;
};

TEST_F(MatrixEditorCancelTest, CancelLeavesTheSavedDesignAsItWasAndOkHandsEachEditOver) {
    using enum TriedOn;
    // Decides by the type the editor has chosen, so that a loaded or typed text fits it.
    const auto isReal = [](const MatrixEditorModel& m) { return m.IsRealDouble || m.IsRealLong; };
    // Every edit must succeed and, where it is meant to, really change the instance. The new size
    // 4 x 2, for example, is none of the sizes entered.
    const std::vector<EditCase> cases = {
        {"Format > Float", Complex, true,
         [](MatrixEditorModel& m, const TempDir&) { return m.FloatItemClick(); }},
        {"Format > Integer", Real, true,
         [](MatrixEditorModel& m, const TempDir&) { return m.IntegerItemClick(); }},
        {"Format > Real", Complex, true,
         [](MatrixEditorModel& m, const TempDir&) { return m.RealItemClick(); }},
        {"Format > Complex", Real, true,
         [](MatrixEditorModel& m, const TempDir&) { return m.ComplexItemClick(); }},
        {"a new size", Both, true,
         [](MatrixEditorModel& m, const TempDir&) { return m.RowColumnEnter("4", "2"); }},
        {"Incremental", Both, true,
         [](MatrixEditorModel& m, const TempDir&) { return m.IncrementalItemClick("-5", "2"); }},
        {"Identity", Both, true,
         [](MatrixEditorModel& m, const TempDir&) { return m.IdentityItemClick(); }},
        {"Zeros", Both, true,
         [](MatrixEditorModel& m, const TempDir&) { return m.ZerosItemClick(); }},
        {"Ones", Both, true,
         [](MatrixEditorModel& m, const TempDir&) { return m.OnesItemClick(); }},
        {"Diagonal", Both, true,
         [](MatrixEditorModel& m, const TempDir&) { return m.DiagonalItemClick(); }},
        {"Random", Both, true,
         [](MatrixEditorModel& m, const TempDir&) { return m.RandomItemClick(); }},
        {"Load", Both, true,
         [&](MatrixEditorModel& m, const TempDir& d) {
             // Both files are in the text form of their type; a complex grid cannot read the real
             // one.
             return m.LoadFile(isReal(m) ? d.Put("real.dat", "7\t-8\t\r\n9\t10\t\r\n")
                                         : d.Put("complex.dat", "7+i1\t-8-i2\t\r\n"));
         }},
        {"a cell typed and saved to a matrix file", Both, true,
         [&](MatrixEditorModel& m, const TempDir& d) {
             // No entered instance starts with 42, so the cell surely changes.
             m.SetCell(0, 0, isReal(m) ? "42" : "42-i1");
             const std::string file = d.File("saved.dat");
             const bool saved = m.SaveFile(file);
             // The editor's own Save writes the grid as before.
             EXPECT_EQ(TempDir::Read(file).substr(0, 3), isReal(m) ? "42\t" : "42-");
             return saved;
         }},
        {"Bits and Signed", Both, false,
         [](MatrixEditorModel& m, const TempDir&) {
             m.SignedCheckBoxClick(true);
             return m.BitsEditExit("12");
         }},
    };
    // Numbers the runs, so that each one saves into folders of its own.
    int n = 0;
    for (const EditCase& c : cases) {
        for (int number = 1; number <= static_cast<int>(kEntered.size()); ++number) {
            const Entered& e = kEntered[number - 1];
            // Skips an instance whose type the edit is not meant for. Format > Float is for
            // Complex: on a real double entry the two sides are false and true, so it is skipped;
            // on a complex long entry both are false and it runs.
            if (c.on != Both && (c.on == Real) != (e.entered == MatrixType::RealDouble)) continue;
            for (const bool ok : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " on X" + std::to_string(number) + " (" +
                             e.type + "), " + (ok ? "OK" : "Cancel"));
                const std::string run = "run" + std::to_string(++n);
                Workspace ws;
                InstallControlFlow(ws);
                // Opened anew for every run, so that no edit of an earlier run carries over.
                const OpenedDesign opened = OpenDesign(ws, design);
                ASSERT_TRUE(opened.Complete);
                // The comparison starts from a save of the design just opened, so a difference can
                // come only from the edit and not from loading and saving.
                Save(*opened.Sheet, run + "/before");
                Component* x = opened.Sheet->FindInstanceByNumber(number);
                ASSERT_NE(x, nullptr);
                const std::string state = State(*x);

                MatrixEditorModel m;
                m.SetComponent(x);
                m.FormActivate();
                ASSERT_TRUE(c.edit(m, dir));
                if (!ok) {
                    m.CancelBtnClick();
                    EXPECT_EQ(State(*x), state);
                    Save(*opened.Sheet, run + "/after");
                    // Compares every file in the two folders by name and content, so Cancel may
                    // not touch another instance or the design file either.
                    EXPECT_EQ(TempDir::FilesIn(dir.File(run + "/after")),
                              TempDir::FilesIn(dir.File(run + "/before")));
                    continue;
                }
                // Taken before OK, to be compared with what the editor shows after the design is
                // saved and opened again.
                const std::string shown = Grid(m);
                const MatrixType chosen = m.ChosenType();
                // Passes the model's own size, so OK finds no unapplied size edit and only hands
                // over the edit under test.
                ASSERT_TRUE(m.OKBtnClick(FormatLong(m.NumRows), FormatLong(m.NumCols)));
                if (c.changesFiles) {
                    EXPECT_NE(State(*x), state);
                } else if (!x->IsFeedback) {
                    // A feedback has no bits in its state text, so only the other kinds are
                    // checked: 12 bits followed by the 1 of Signed.
                    EXPECT_NE(State(*x).find(" bits 121"), std::string::npos) << State(*x);
                }
                const std::string after = Save(*opened.Sheet, run + "/after");
                // Only the instance's own side files change (and its pin size in the design
                // file), and only as its editor showed.
                std::map<std::string, std::string> was =
                    TempDir::FilesIn(dir.File(run + "/before"));
                std::map<std::string, std::string> is = TempDir::FilesIn(dir.File(run + "/after"));
                const std::string own = "design.X" + std::to_string(number) + ".";
                // Works in both directions: the two side files must differ after an edit that
                // changes the value, and stay equal after one that sets only the bits.
                EXPECT_EQ(was.at(own + "sup") + was.at(own + "dat") !=
                              is.at(own + "sup") + is.at(own + "dat"),
                          c.changesFiles);
                // Takes out the files that may differ. What is left, the side files of the other
                // instances, must match exactly.
                for (auto* files : {&was, &is})
                    for (const std::string& name : {own + "sup", own + "dat", "design.tnw"s})
                        files->erase(name);
                EXPECT_EQ(is, was);
                // A new workspace holds nothing from before, so the type and cells shown below can
                // come only from the saved files.
                Workspace fresh;
                InstallControlFlow(fresh);
                const OpenedDesign reopened = OpenDesign(fresh, after);
                ASSERT_TRUE(reopened.Complete);
                MatrixEditorModel again;
                again.SetComponent(reopened.Sheet->FindInstanceByNumber(number));
                again.FormActivate();
                EXPECT_EQ(again.ChosenType(), chosen);
                // Holds for random draws as well, since the grid was recorded before OK and is not
                // drawn again.
                EXPECT_EQ(Grid(again), shown);
            }
        }
    }
    EXPECT_TRUE(rec.Errors().empty()) << rec.Errors().front();
}

} // namespace
