/*
 * Tests the components that work on parts of a matrix: setting or getting one element, shifting
 * rows, and replacing the main diagonal. In each of them the matrix worked on is the last operand,
 * after the indices, count, value or vector. Bad indices and sizes do not stop an evaluation, so
 * those tests check the result that is still given as well as the exact errors. The typed tests
 * cover each matrix type, and the last test covers how fractional, non-finite and complex numbers
 * become indices.
 */
#include "support/KindTestSupport.h"

#include "components/basic/Diagonal.h"
#include "components/basic/GetElement.h"
#include "components/basic/SetElement.h"
#include "components/basic/Shift.h"

#include <type_traits>

namespace tnw::test {
namespace {

template <typename M> class ElementAccess : public ::testing::Test {
protected:
    RecordingReporter rec;
    WireSet wires;
    // Serves for indices, counts and values. In the complex types it also carries an imaginary
    // part, which is harmless for an index because only the real part is used.
    Wire* Scalar(double v) { return wires.Add(Mat<M>(1, 1, {v})); }
    Wire* A3x3() { return wires.Add(Mat<M>(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9})); }
    static std::string Word() { return IsComplexMatrix<M> ? "Complex" : "Real"; }
};
TYPED_TEST_SUITE(ElementAccess, AllMatrixTypes);

TYPED_TEST(ElementAccess, SetElementReplacesOneElement) {
    using M = TypeParam;
    SetElementComp set("X", 2, 2);
    Wire* a = this->A3x3();
    // Row 2, column 0 held the 7, which becomes -7.
    EXPECT_EQ(Text(Solve<M>(set, {this->Scalar(2), this->Scalar(0), this->Scalar(-7), a})),
              Expect<M>(3, 3, {1, 2, 3, 4, 5, 6, -7, 8, 9}));
    EXPECT_EQ(OutSize(set), "3x3");
    // Only element (0, 0) of the value counts.
    Wire* value = this->wires.Add(Mat<M>(2, 2, {5, 6, 7, 8}));
    EXPECT_EQ(Text(Solve<M>(set, {this->Scalar(1), this->Scalar(2), value, a})),
              Expect<M>(3, 3, {1, 2, 3, 4, 5, 5, 7, 8, 9}));
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(ElementAccess, SetElementOutsideTheMatrixLeavesItUnchanged) {
    using M = TypeParam;
    const std::string tooLarge = std::is_same_v<M, RealLong>
                                     ? "Either row or column of SettElement is too large."
                                     : "Either row or column of SetElement is too large.";
    struct Case {
        double row, col;
        std::string message;
    };
    // Index 3 is the first one outside a 3 x 3 matrix. A negative row and a negative column are
    // refused with different messages.
    const Case cases[] = {
        {3, 0, tooLarge},
        {0, 3, tooLarge},
        {2147483647, 0, tooLarge},
        // Negative indices pass the size test; the element store refuses them.
        {-1, 0, this->Word() + " Matrix element cannot be set"},
        {0, -2, "Attempt to access an element not in the range"},
    };
    SetElementComp set("X", 2, 2);
    for (const Case& c : cases) {
        this->rec.Clear();
        // A new matrix for each case, so no case depends on what an earlier one did.
        Wire* a = this->A3x3();
        EXPECT_EQ(
            Text(Solve<M>(set, {this->Scalar(c.row), this->Scalar(c.col), this->Scalar(0), a})),
            Expect<M>(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(this->rec.Errors(), Errors({c.message.c_str()})) << c.row << " " << c.col;
    }
}

TYPED_TEST(ElementAccess, GetElementPicksOneElement) {
    using M = TypeParam;
    GetElementComp get("X", 2, 2);
    Wire* a = this->wires.Add(Mat<M>(2, 3, {1, 2, 3, 4, 5, 6}));
    // Row 1, column 2 is the last element of the 2 x 3 matrix, 6.
    EXPECT_EQ(Text(Solve<M>(get, {this->Scalar(1), this->Scalar(2), a})), Expect<M>(1, 1, {6}));
    EXPECT_EQ(OutSize(get), "1x1");
    EXPECT_EQ(Text(Solve<M>(get, {this->Scalar(0), this->Scalar(0), this->Scalar(9)})),
              Expect<M>(1, 1, {9}));
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(ElementAccess, GetElementOutsideTheMatrixGivesZero) {
    using M = TypeParam;
    // A complex element is read as two parts and each read reports its own failure, so a negative
    // index gives the message twice. The size test comes before any read and reports once.
    const int parts = IsComplexMatrix<M> ? 2 : 1;
    struct Case {
        double row, col;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {2, 0, {"error: Either row or column of GetElement is too large."}},
        {0, 3, {"error: Either row or column of GetElement is too large."}},
        {-1, 0,
         std::vector<std::string>(parts,
                                  "error: Cannot get Illegal " + this->Word() + " Matrix element")},
        {0, -5,
         std::vector<std::string>(parts, "error: Attempt to access an element not in the range")},
    };
    GetElementComp get("X", 2, 2);
    Wire* a = this->wires.Add(Mat<M>(2, 3, {1, 2, 3, 4, 5, 6}));
    for (const Case& c : cases) {
        this->rec.Clear();
        EXPECT_EQ(Text(Solve<M>(get, {this->Scalar(c.row), this->Scalar(c.col), a})),
                  Expect<M>(1, 1, {0}));
        EXPECT_EQ(this->rec.Errors(), c.messages) << c.row << " " << c.col;
    }
}

TYPED_TEST(ElementAccess, ShiftMovesEveryColumn) {
    using M = TypeParam;
    struct Case {
        double n;
        std::initializer_list<double> out;
    };
    // A positive count moves rows down and a negative one up, and the rows left empty become 0.
    // With 1, old row 0 lands in row 1 and old row 2 is lost. A count of 3 or more, either way,
    // clears all three rows.
    const Case cases[] = {
        {0, {1, 10, 2, 20, 3, 30}},
        {1, {0, 0, 1, 10, 2, 20}},
        {-1, {2, 20, 3, 30, 0, 0}},
        {2, {0, 0, 0, 0, 1, 10}},
        {3, {0, 0, 0, 0, 0, 0}},
        {-5, {0, 0, 0, 0, 0, 0}},
        // Extreme counts, whose r - n would overflow 32 bits.
        {2147483647, {0, 0, 0, 0, 0, 0}},
        {-2147483648.0, {0, 0, 0, 0, 0, 0}},
    };
    ShiftComp shift("X", 2, 2);
    Wire* data = this->wires.Add(Mat<M>(3, 2, {1, 10, 2, 20, 3, 30}));
    for (const Case& c : cases) {
        EXPECT_EQ(Text(Solve<M>(shift, {this->Scalar(c.n), data})), Text(Mat<M>(3, 2, c.out)))
            << c.n;
        EXPECT_EQ(OutSize(shift), "3x2");
    }
    Wire* row = this->wires.Add(Mat<M>(1, 3, {1, 2, 3}));
    // The shift works on rows only: a single row moved by 1 is gone, and its elements do not slide
    // sideways.
    EXPECT_EQ(Text(Solve<M>(shift, {this->Scalar(1), row})), Expect<M>(1, 3, {0, 0, 0}));
    EXPECT_EQ(Text(Solve<M>(shift, {this->Scalar(0), row})), Expect<M>(1, 3, {1, 2, 3}));
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(ElementAccess, DiagonalReplacesTheMainDiagonal) {
    using M = TypeParam;
    DiagonalComp diag("X", 2, 2);
    Wire* v = this->wires.Add(Mat<M>(2, 1, {7, 8}));
    // 1 and 4 on the diagonal become 7 and 8; the other elements come from the matrix.
    EXPECT_EQ(Text(Solve<M>(diag, {v, this->wires.Add(Mat<M>(2, 2, {1, 2, 3, 4}))})),
              Expect<M>(2, 2, {7, 2, 3, 8}));
    EXPECT_EQ(OutSize(diag), "2x2");
    EXPECT_TRUE(this->rec.Errors().empty());

    // Both sizes wrong: both reported, and the diagonal set all the same.
    EXPECT_EQ(Text(Solve<M>(diag, {v, this->wires.Add(Mat<M>(2, 3, {1, 2, 3, 4, 5, 6}))})),
              Expect<M>(2, 3, {7, 2, 3, 4, 8, 6}));
    EXPECT_EQ(OutSize(diag), "2x3");
    EXPECT_EQ(this->rec.Errors(), Errors({"Matrix must be square to set diagonal",
                                          "Vector must be same size as matrix to set diagonal"}));

    // A short vector: its missing elements read as 0 with the accessor's message.
    this->rec.Clear();
    EXPECT_EQ(Text(Solve<M>(diag, {this->Scalar(5), this->A3x3()})),
              Expect<M>(3, 3, {5, 2, 3, 4, 0, 6, 7, 8, 0}));
    std::vector<std::string> expected = {
        "error: Vector must be same size as matrix to set diagonal"};
    // The vector has one element and the diagonal needs three, so two are missing. That makes two
    // messages, or four in the complex types, where each part is read separately.
    for (int i = 0; i < (IsComplexMatrix<M> ? 4 : 2); ++i)
        expected.push_back("error: Attempt to access an element not in the range");
    EXPECT_EQ(this->rec.Errors(), expected);
}

TEST(ElementAccessValues, IndicesTakeTheRealPartTruncated) {
    RecordingReporter rec;
    WireSet wires;
    SetElementComp set("X", 2, 2);
    GetElementComp get("X", 2, 2);
    ShiftComp shift("X", 2, 2);
    Wire* a = wires.Add(Mat<RealDouble>(3, 2, {1, 2, 3, 4, 5, 6}));
    // Truncation gives row 1 here and column 0 below, so the element is the 3; rounding would pick
    // row 2.
    Wire* row = wires.Add(Mat<RealDouble>(1, 1, {1.7}));
    Wire* col = wires.Add(Mat<RealDouble>(1, 1, {0.2}));
    Wire* value = wires.Add(Mat<RealDouble>(1, 1, {0.5}));
    EXPECT_EQ(Text(Solve<RealDouble>(set, {row, col, value, a})), "[1 2; 0.5 4; 5 6]");
    EXPECT_EQ(Text(Solve<RealDouble>(get, {row, col, a})), "[3]");
    EXPECT_EQ(Text(Solve<RealDouble>(shift, {row, a})), "[0 0; 1 2; 3 4]");
    // -1.9 becomes -1, toward zero. Rounding down would give -2 and leave only one row of data.
    Wire* back = wires.Add(Mat<RealDouble>(1, 1, {-1.9}));
    EXPECT_EQ(Text(Solve<RealDouble>(shift, {back, a})), "[3 4; 5 6; 0 0]");
    // NaN and infinities count as 0.
    Wire* nan = wires.Add(Mat<RealDouble>(1, 1, {std::numeric_limits<double>::quiet_NaN()}));
    Wire* inf = wires.Add(Mat<RealDouble>(1, 1, {std::numeric_limits<double>::infinity()}));
    // Both indices become 0, which picks the first element. As a shift count, 0 leaves the matrix
    // as it is.
    EXPECT_EQ(Text(Solve<RealDouble>(get, {nan, inf, a})), "[1]");
    EXPECT_EQ(Text(Solve<RealDouble>(shift, {inf, a})), "[1 2; 3 4; 5 6]");

    // Complex indices: the imaginary parts (here far outside) play no part.
    Wire* ca = wires.Add(Cx<ComplexLong>(2, 2, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    Wire* crow = wires.Add(Cx<ComplexLong>(1, 1, {{1, 99}}));
    Wire* ccol = wires.Add(Cx<ComplexLong>(1, 1, {{0, -99}}));
    Wire* cval = wires.Add(Cx<ComplexLong>(1, 1, {{8, -8}}));
    // The value, unlike the indices, keeps its imaginary part: 8 - 8i is stored whole.
    EXPECT_EQ(Text(Solve<ComplexLong>(set, {crow, ccol, cval, ca})), "[1+1i 2+2i; 8-8i 4+4i]");
    EXPECT_EQ(Text(Solve<ComplexLong>(get, {crow, ccol, ca})), "[3+3i]");
    EXPECT_TRUE(rec.Errors().empty());
}

} // namespace
} // namespace tnw::test
