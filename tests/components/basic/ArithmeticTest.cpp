/*
 * Checks the adder, subtractor, multiplier and divider by evaluating them directly on hand-made
 * wires, with no sheet or run around them. Most tests fill two wires, pass them through Eval as
 * In1 and In2, and compare the resulting elements, the output pin's size and the messages that
 * arrive in the fixture's recorder. The cases cover scalar and matrix sizes, refused pins and
 * sizes, range checks, complex values and absent inputs. Where one test provokes messages several
 * times, it clears the recorder in between.
 */
#include "components/basic/Adder.h"
#include "components/basic/Divider.h"
#include "components/basic/Multiplier.h"
#include "components/basic/Subtractor.h"
#include "model/MatrixKinds.h"
#include "model/Wire.h"
#include "support/RecordingReporter.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tnw;
using test::RecordingReporter;

namespace {

// A real double wire holding rows x cols elements first, first + 1, ...
std::unique_ptr<Wire> RealWire(int rows, int cols, double first, double step = 1) {
    // The fill runs row by row: 2 x 2 from 1 holds 1, 2 in the first row and 3, 4 in the second. A
    // step of 0 gives every element the same value.
    auto w = std::make_unique<Wire>(rows, cols, true, true, false);
    double v = first;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c, v += step)
            w->SetRealDoubleElement(r, c, v);
    w->Known = true;
    return w;
}

// Flattens row by row, the order in which RealWire fills, so expected lists read like the matrix.
// The shape is lost, so tests that care about it check rows and columns separately.
std::vector<double> Elements(const RealMatrix<double>& m) {
    std::vector<double> out;
    for (std::uint32_t r = 0; r < m.GetRows(); ++r)
        for (std::uint32_t c = 0; c < m.GetColumns(); ++c)
            out.push_back(m.GetElement(r, c));
    return out;
}

// Wire a goes to In1 and b to In2; the other three inputs stay null. The output pin counts from 1
// here, while the pin getters and setters count from 0.
RealMatrix<double> Eval(Component& c, Wire& a, Wire& b, int pin = 1) {
    return c.EvaluateRealDouble(pin, &a, &b, nullptr, nullptr, nullptr, 1);
}

// Each test gets fresh 2 x 2 components. The recorder is declared first, so it is constructed
// before them and destroyed after them.
class ArithmeticTest : public ::testing::Test {
protected:
    RecordingReporter rec;
    AdderComp add{"X", 2, 2};
    SubtractorComp sub{"X", 2, 2};
    MultiplierComp mul{"X", 2, 2};
    DividerComp div{"X", 2, 2};
};

TEST_F(ArithmeticTest, KindsAreLaidOutAsTheBasicKinds) {
    struct Case {
        Component* c;
        const char *component, *model, *library;
    };
    // Only the adder has a model and library of its own; the pins, their parameters and the flags
    // are expected to be the same for all four.
    for (Case k :
         {Case{&add, "Adder", "TwoInAdder", "Math"}, Case{&sub, "Subtractor", "Generic", "default"},
          Case{&mul, "Multiplier", "Generic", "default"},
          Case{&div, "Divider", "Generic", "default"}}) {
        EXPECT_EQ(k.c->ComponentName, k.component);
        EXPECT_EQ(k.c->ModelName, k.model);
        EXPECT_EQ(k.c->LibraryName, k.library);
        EXPECT_EQ(k.c->InstanceName, "X");
        EXPECT_EQ(k.c->GetInPinName(0), "In1");
        EXPECT_EQ(k.c->GetInPinName(1), "In2");
        EXPECT_EQ(k.c->GetInPinPosition(0), (SheetPoint{4, 2}));
        EXPECT_EQ(k.c->GetInPinPosition(1), (SheetPoint{66, 2}));
        EXPECT_EQ(k.c->GetOutPinName(0), "Out");
        EXPECT_EQ(k.c->GetOutPinPosition(0), (SheetPoint{34, 36}));
        EXPECT_EQ(k.c->InPins[0].Params, (std::array<double, 3>{0.0, 0.0, 5.0}));
        EXPECT_EQ(k.c->OutPins[0].Params,
                  (std::array<double, 6>{100.0, 0.01, 0.0, 5.0, 0.01, 0.001}));
        EXPECT_FALSE(k.c->IsSource || k.c->IsInput || k.c->IsFeedback);
    }
    EXPECT_EQ(add.Description, "This component adds two matrix,vector,or scalar variables. Types "
                               "allowed: Real,Imaginary");
    EXPECT_EQ(div.Description,
              "This component divides scalar/scalar, matrix/scalar, scalar/matrix, vector/scalar "
              "or scalar/matrix. All data types The left input(In1) is the numerator and the "
              "right input(In2) is the denominator");
    EXPECT_EQ(sub.Description,
              "This component subtracts a scalar-scalar, matrix-matrix,.or vector-vector. Matrix "
              "and vector are termby term. The right input is subtracted from the left inputAll "
              "data types.");
    EXPECT_EQ(mul.Description,
              "This component multiples scalar*scalar, scalar*Matrix,scalar*vector, "
              "matrix*matrix, or matrix by vector.Normal rules of linear algebra must be "
              "satisfied.All data types");
    // Unequal sizes show that rows and columns are not swapped on the way from the constructor to
    // the pins.
    AdderComp sized("Y", 3, 4);
    EXPECT_EQ(sized.GetInPinRows(1), 3);
    EXPECT_EQ(sized.GetOutPinCols(0), 4);
}

TEST_F(ArithmeticTest, ScalarActsOnEveryElementEitherSide) {
    auto two = RealWire(1, 1, 2);
    auto ones = RealWire(2, 2, 1, 0);
    EXPECT_EQ(Elements(Eval(add, *two, *ones)), std::vector<double>(4, 3.0));
    EXPECT_EQ(add.GetOutPinRows(0), 2);
    EXPECT_EQ(Elements(Eval(add, *ones, *two)), std::vector<double>(4, 3.0));

    auto m = RealWire(3, 3, 1);
    auto s = RealWire(1, 1, 10);
    // Subtraction shows which side the scalar is on: 1 - 10 = -9 up to 9 - 10 = -1, then the other
    // way round 10 - 1 = 9 down to 10 - 9 = 1.
    EXPECT_EQ(Elements(Eval(sub, *m, *s)),
              (std::vector<double>{-9, -8, -7, -6, -5, -4, -3, -2, -1}));
    EXPECT_EQ(Elements(Eval(sub, *s, *m)), (std::vector<double>{9, 8, 7, 6, 5, 4, 3, 2, 1}));

    auto one = RealWire(1, 1, 1);
    auto den = RealWire(2, 2, 1);
    EXPECT_EQ(Elements(Eval(div, *one, *den)), (std::vector<double>{1, 0.5, 1.0 / 3, 0.25}));
    // The divisor held here is 2, so 1, 2, 3, 4 become 0.5, 1, 1.5, 2.
    auto half = RealWire(1, 1, 2);
    EXPECT_EQ(Elements(Eval(div, *den, *half)), (std::vector<double>{0.5, 1, 1.5, 2}));
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(ArithmeticTest, MultiplierSizes) {
    struct Case {
        int r1, c1, r2, c2, rows, cols;
    };
    // Each case gives In1's size, In2's size and the result's. Inner sizes that agree make a
    // matrix product, 2 x 3 by 3 x 4 giving 2 x 4; two 1 x 3 rows multiply element by element and
    // stay 1 x 3; a 1 x 1 input keeps the other's size.
    for (Case k : {Case{2, 3, 3, 4, 2, 4}, Case{1, 3, 1, 3, 1, 3}, Case{1, 3, 3, 1, 1, 1},
                   Case{3, 1, 1, 3, 3, 3}, Case{1, 1, 3, 4, 3, 4}, Case{3, 4, 1, 1, 3, 4}}) {
        auto a = RealWire(k.r1, k.c1, 1);
        auto b = RealWire(k.r2, k.c2, 1);
        RealMatrix<double> r = Eval(mul, *a, *b);
        EXPECT_EQ(r.GetRows(), static_cast<std::uint32_t>(k.rows));
        EXPECT_EQ(r.GetColumns(), static_cast<std::uint32_t>(k.cols));
        // A wrong row count is planted so that the check below passes only if PropagateSize itself
        // sets the rows, whatever the evaluation left there.
        mul.SetOutPinRows(0, 9);
        EXPECT_TRUE(mul.PropagateSize(1, a.get(), b.get(), nullptr, nullptr, nullptr));
        EXPECT_EQ(mul.GetOutPinRows(0), k.rows);
        EXPECT_EQ(mul.GetOutPinCols(0), k.cols);
    }
    auto a = RealWire(1, 3, 1);
    auto b = RealWire(1, 3, 2);
    // Element by element: 1 * 2, 2 * 3, 3 * 4.
    EXPECT_EQ(Elements(Eval(mul, *a, *b)), (std::vector<double>{2, 6, 12}));
    auto col = RealWire(3, 1, 1);
    // Row by column: 1 * 1 + 2 * 2 + 3 * 3 = 14.
    EXPECT_EQ(Elements(Eval(mul, *a, *col)), std::vector<double>{14});
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(ArithmeticTest, AnotherOutputPinGivesTheKindsMessageAndZeros) {
    auto a = RealWire(2, 3, 1);
    auto b = RealWire(3, 4, 1);
    // Pin 2 is refused with a single error and zeros of In1's size, 2 x 3; the unequal input sizes
    // add no message of their own.
    RealMatrix<double> r = Eval(div, *a, *b, 2);
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"error: Only one output for Divider component"});
    EXPECT_EQ(r.GetRows(), 2u);
    EXPECT_EQ(r.GetColumns(), 3u);
    EXPECT_EQ(r.GetElement(1, 2), 0.0);
    rec.Clear();
    RealMatrix<double> m = Eval(mul, *a, *b, 0);
    EXPECT_EQ(rec.Errors(),
              std::vector<std::string>{"error: Only one output for Multiplier component"});
    // The multiplier's zeros have the four columns that the 2 x 3 by 3 x 4 product would have.
    EXPECT_EQ(m.GetColumns(), 4u);
    rec.Clear();
    // The results are dropped; only the two messages, in calling order, matter.
    Eval(add, *a, *a, 3);
    Eval(sub, *a, *a, 3);
    EXPECT_EQ(rec.Errors(),
              (std::vector<std::string>{"error: Only one output for Adder component",
                                        "error: Only one output for Subtractor component"}));
}

TEST_F(ArithmeticTest, RejectedSizesGiveBothMessagesAndZeros) {
    // Both inputs hold six elements, so it is the shape and not the count that has to match. The
    // zeros come back in In1's 2 x 3, not in the 2 x 2 the adder was made with.
    auto a = RealWire(2, 3, 1);
    auto b = RealWire(3, 2, 1);
    RealMatrix<double> r = Eval(add, *a, *b);
    EXPECT_EQ(rec.Errors(),
              (std::vector<std::string>{"error: Add Real Matrix sizes do not match",
                                        "error: Equate Real Matrix sizes do not match"}));
    EXPECT_EQ(r.GetRows(), 2u);
    EXPECT_EQ(Elements(r), std::vector<double>(6, 0.0));
}

TEST_F(ArithmeticTest, ReadsIn2ThenIn1WithTheSlotsReader) {
    auto a = RealWire(2, 2, 1);
    auto b = RealWire(2, 2, 1);
    RealMatrix<std::int32_t> r =
        add.EvaluateRealLong(1, a.get(), b.get(), nullptr, nullptr, nullptr, 1);
    // The wires hold doubles, so reading them as longs fails once for each input, with the same
    // text, and the result is zeros.
    EXPECT_EQ(rec.Errors(), std::vector<std::string>(2, "error: No valid Real Long matrix"));
    EXPECT_EQ(r.GetElement(1, 1), 0);
}

TEST_F(ArithmeticTest, LongArithmeticIsCheckedAgainstIn1sRange) {
    auto a = std::make_unique<Wire>(1, 2, false, true, true);
    auto b = std::make_unique<Wire>(1, 2, false, true, true);
    // Only In1 is narrowed. Signed 8 bits reach from -128 to 127, so 100 + 100 = 200 overflows
    // while 7 + 2 = 9 fits.
    a->Bits = 8;
    a->Signed = true;
    a->SetRealLongElement(0, 0, 100);
    a->SetRealLongElement(0, 1, 7);
    b->SetRealLongElement(0, 0, 100);
    b->SetRealLongElement(0, 1, 2);
    RealMatrix<std::int32_t> sum =
        add.EvaluateRealLong(1, a.get(), b.get(), nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(rec.messages.front(), "warning: Overflow!: Overflow!");
    // The sum does not carry the range check on to whoever uses it next.
    EXPECT_FALSE(sum.GetCheckRange());
    rec.Clear();
    RealMatrix<std::int32_t> q =
        div.EvaluateRealLong(1, a.get(), b.get(), nullptr, nullptr, nullptr, 1);
    EXPECT_TRUE(rec.messages.empty());
    EXPECT_EQ(q.GetElement(0, 0), 1);
    // 7 / 2 = 3.5 loses its fraction.
    EXPECT_EQ(q.GetElement(0, 1), 3); // truncated
}

// The range check runs on a copy of In1, never on the wire's own value: each evaluation warns
// as the first did.
TEST_F(ArithmeticTest, ACheckedDoubleIn1WarnsAlikeOnEveryEvaluation) {
    auto a = RealWire(1, 2, 300);
    auto b = RealWire(1, 2, 0);
    a->RealDoubleValue.SetCheckRange(true);
    for (int k = 0; k < 3; ++k)
        Eval(add, *a, *b);
    // Two elements over three evaluations give six warnings, and the wire's own overflow count
    // stays at 0.
    EXPECT_EQ(rec.messages, std::vector<std::string>(6, "warning: Overflow!: Overflow!"));
    EXPECT_EQ(a->RealDoubleValue.GetOverflowCount(), 0);
}

TEST_F(ArithmeticTest, ComplexProduct) {
    Wire a(1, 1, true, false, false), b(1, 1, true, false, false);
    a.SetComplexDoubleElement(0, 0, 1, 2);
    b.SetComplexDoubleElement(0, 0, 3, 4);
    ComplexMatrix<double> r = mul.EvaluateComplexDouble(1, &a, &b, nullptr, nullptr, nullptr, 1);
    // (1 + 2i)(3 + 4i) = (3 - 8) + (4 + 6)i = -5 + 10i.
    EXPECT_EQ(r.GetReal(0, 0), -5);
    EXPECT_EQ(r.GetImag(0, 0), 10);
}

TEST_F(ArithmeticTest, PropagateSizeCopiesNoBitWidth) {
    auto a = RealWire(1, 1, 1);
    auto b = RealWire(3, 4, 1);
    a->Bits = 8;
    Wire out(2, 2, true, true, false);
    // The output wire has to be attached before PropagateSize, or the bit width check at the end
    // would prove nothing.
    add.AddOutWire(1);
    add.SetOutWire(0, &out, 1);
    EXPECT_TRUE(add.PropagateSize(1, a.get(), b.get(), nullptr, nullptr, nullptr));
    EXPECT_EQ(add.GetOutPinRows(0), 3);
    EXPECT_EQ(add.GetOutPinCols(0), 4);
    // The size follows the 3 x 4 input, but In1's 8 bits do not reach the output wire.
    EXPECT_EQ(out.Bits, 32);
}

TEST_F(ArithmeticTest, MissingInputsGiveZerosOfTheOutput) {
    auto a = RealWire(2, 2, 1);
    RealMatrix<double> r =
        add.EvaluateRealDouble(1, a.get(), nullptr, nullptr, nullptr, nullptr, 1);
    // One absent input is enough for zeros in place of a sum, and neither this nor sizing without
    // inputs reports anything.
    EXPECT_EQ(Elements(r), std::vector<double>(4, 0.0));
    EXPECT_TRUE(add.PropagateSize(1, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
