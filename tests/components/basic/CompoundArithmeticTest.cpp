/*
 * Exercises the arithmetic components that take three or four operands: plain sums and products,
 * sums of products, products of sums, and quotients. A test puts matrices on wires, runs a
 * component through Solve, and compares the result as text, often together with the out pin's size
 * and the errors recorded. The typed tests run once for each matrix type, while the quotient
 * values have plain tests because real and complex types divide by different rules. Recorded
 * errors pile up within a test, so a test that checks a second batch clears the recorder first.
 */
#include "support/KindTestSupport.h"

#include "components/basic/DivProds.h"
#include "components/basic/DivSums.h"
#include "components/basic/ProdFour.h"
#include "components/basic/ProdSum.h"
#include "components/basic/ProdThree.h"
#include "components/basic/SumFour.h"
#include "components/basic/SumProd.h"
#include "components/basic/SumThree.h"

namespace tnw::test {
namespace {

// GoogleTest builds a new fixture for each test, so no wire or recorded error passes from one test
// to the next.
template <typename M> class Compound : public ::testing::Test {
protected:
    // Declared before wires, so it is there while they are filled and is destroyed after them.
    RecordingReporter rec;
    WireSet wires;
    // The values go in row by row: 2, 2, {1, 2, 3, 4} is [1 2; 3 4].
    Wire* Add(int rows, int cols, std::initializer_list<double> v) {
        return wires.Add(Mat<M>(rows, cols, v));
    }
    // The text depends only on real or complex; the long and double forms of each share it.
    static std::string Equate() {
        return IsComplexMatrix<M> ? "error: Equate Complex Matrix sizes do not match"
                                  : "error: Equate Real Matrix sizes do not match";
    }
};
TYPED_TEST_SUITE(Compound, AllMatrixTypes);

// Operands that stay real in every type: complex values are v + 10v i, so the products below
// use only sums, or scalars whose products the test states in both forms.
TYPED_TEST(Compound, SumsAddElementByElement) {
    using M = TypeParam;
    SumFourComp sum4("X", 2, 2);
    SumThreeComp sum3("X", 2, 2);
    Wire* a = this->Add(2, 2, {1, 2, 3, 4});
    Wire* b = this->Add(2, 2, {10, 20, 30, 40});
    Wire* c = this->Add(2, 2, {100, 200, 300, 400});
    Wire* d = this->Add(2, 2, {-1, -2, -3, -4});
    // Element (0, 0) is 1 + 10 + 100 - 1 = 110, and 111 without the fourth operand. Sums keep the
    // v + 10v i form, so one list of values serves the complex types too.
    EXPECT_EQ(Text(Solve<M>(sum4, {a, b, c, d})), Expect<M>(2, 2, {110, 220, 330, 440}));
    EXPECT_EQ(Text(Solve<M>(sum3, {a, b, c})), Expect<M>(2, 2, {111, 222, 333, 444}));
    EXPECT_EQ(OutSize(sum3), "2x2");
    EXPECT_TRUE(this->rec.Errors().empty());
}

// A matrix whose complex elements have no imaginary part, so products stay easy to state.
template <typename M> M RealOnly(int rows, int cols, std::initializer_list<double> values) {
    M m(rows, cols);
    // Counts the values row by row: with 3 columns, i = 4 lands in row 1, column 1.
    int i = 0;
    for (double x : values) {
        // The list holds doubles, so each value is converted to the element type; the long types
        // would drop a fraction.
        const auto v = static_cast<ElementType<M>>(x);
        // The complex setter takes a separate imaginary part. The branch has to be chosen at
        // compile time, because each call compiles only for its own kind of matrix.
        if constexpr (IsComplexMatrix<M>)
            m.SetElement(i / cols, i % cols, v, 0);
        else
            m.SetElement(i / cols, i % cols, v);
        ++i;
    }
    return m;
}

TYPED_TEST(Compound, ProductsFollowTheMultiplicationRules) {
    using M = TypeParam;
    ProdThreeComp prod3("X", 2, 2);
    ProdFourComp prod4("X", 2, 2);
    // A 1 x 1 operand scales its neighbour in a product instead of having to match its inner size.
    Wire* two = this->wires.Add(RealOnly<M>(1, 1, {2}));
    Wire* m = this->wires.Add(RealOnly<M>(2, 3, {1, 2, 3, 4, 5, 6}));
    Wire* id = this->wires.Add(RealOnly<M>(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}));
    // Multiplying by this on the right exchanges columns 0 and 1, and doing it twice restores
    // them.
    Wire* swap = this->wires.Add(RealOnly<M>(3, 3, {0, 1, 0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(Text(Solve<M>(prod3, {m, swap, id})), Text(RealOnly<M>(2, 3, {2, 1, 3, 5, 4, 6})));
    EXPECT_EQ(OutSize(prod3), "2x3");
    // The second swap undoes the first, so what is left is m times 2.
    EXPECT_EQ(Text(Solve<M>(prod4, {m, swap, two, swap})),
              Text(RealOnly<M>(2, 3, {2, 4, 6, 8, 10, 12})));
    EXPECT_TRUE(this->rec.Errors().empty());
    // R is In1's rows by In2's columns: 1 x 1 cannot hold the 2 x 3 product.
    EXPECT_EQ(Text(Solve<M>(prod4, {two, two, two, m})), Text(RealOnly<M>(1, 1, {0})));
    // The scalar factors multiply without complaint. The single error comes from storing the 2 x 3
    // product, and the result keeps its 0.
    EXPECT_EQ(this->rec.Errors(), std::vector<std::string>{this->Equate()});
}

TYPED_TEST(Compound, SumOfProductsAndProductOfSums) {
    using M = TypeParam;
    SumProdComp sumProd("X", 2, 2);
    ProdSumComp prodSum("X", 2, 2);
    // The complex types get operands of their own, since v + 10v i would make the expected
    // products hard to follow.
    if constexpr (!IsComplexMatrix<M>) {
        Wire* a = this->Add(1, 1, {2});
        Wire* b = this->Add(1, 1, {3});
        Wire* c = this->Add(1, 1, {4});
        Wire* d = this->Add(1, 1, {5});
        // 2 * 3 + 4 * 5 = 26, and below it (2 + 3) * (4 + 5) = 45.
        EXPECT_EQ(Text(Solve<M>(sumProd, {a, b, c, d})), "[26]");
        EXPECT_EQ(Text(Solve<M>(prodSum, {a, b, c, d})), "[45]");
        // These two do not commute: x * y exchanges the columns of x and y * x its rows. Operands
        // taken in the wrong order would therefore change the result.
        Wire* x = this->Add(2, 2, {1, 2, 3, 4});
        Wire* y = this->Add(2, 2, {0, 1, 1, 0});
        // [2 1; 4 3] + [3 4; 1 2]
        EXPECT_EQ(Text(Solve<M>(sumProd, {x, y, y, x})), "[5 5; 5 5]");
        // [1 3; 4 4] * [1 3; 4 4]
        EXPECT_EQ(Text(Solve<M>(prodSum, {x, y, x, y})), "[13 15; 20 28]");
    } else {
        // The parts are whole numbers, so the same expected text fits both the long and the double
        // complex type.
        Wire* a = this->wires.Add(Cx<M>(1, 1, {{1, 1}}));
        Wire* b = this->wires.Add(Cx<M>(1, 1, {{2, -1}}));
        // (1 + i)(2 - i) + (1 + i)(2 - i) = 6 + 2i; (3 + 0i)(3 + 0i) = 9
        EXPECT_EQ(Text(Solve<M>(sumProd, {a, b, a, b})), "[6+2i]");
        EXPECT_EQ(Text(Solve<M>(prodSum, {a, b, a, b})), "[9+0i]");
    }
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(Compound, ResultIsSizedFromInOneAndInTwo) {
    using M = TypeParam;
    SumProdComp sumProd("X", 2, 2);
    Wire* one = this->Add(1, 1, {1});
    Wire* sq = this->Add(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    // (1 x 1 * 3 x 3) + (3 x 3 * 3 x 3) is 3 x 3, but R is 1 x 3.
    const M out = Solve<M>(sumProd, {one, sq, sq, sq});
    // The result has its size before the sum is stored, so the refused store leaves a 1 x 3 matrix
    // of zeros.
    EXPECT_EQ(Text(out), Expect<M>(1, 3, {0, 0, 0}));
    EXPECT_EQ(this->rec.Errors(), std::vector<std::string>{this->Equate()});
    // The out pin shows 1 x 1, In1's own size, while the value is 1 x 3. The one cannot be taken
    // for the other.
    EXPECT_EQ(OutSize(sumProd), "1x1");
}

// The two-pair kinds read D, C and combine them before they read B and A; the chains read
// every input, last pin first, before they combine.
TYPED_TEST(Compound, InputsAreReadFromTheLastPinToTheFirst) {
    using M = TypeParam;
    const std::string add = IsComplexMatrix<M> ? "error: Add Complex Matrix sizes do not match"
                                               : "error: Add Real Matrix sizes do not match";
    // The reader names both the number kind and the element type, so this message differs for each
    // matrix type.
    const std::string reader = "error: No valid " +
                               std::string(IsComplexMatrix<M> ? "Complex" : "Real") +
                               (IsLongMatrix<M> ? " Long" : " Double") + " matrix";
    // A wire of another type than the evaluation's.
    Wire* stranger = [&] {
        // RealDouble needs a RealLong wire to meet a foreign type; for the other types a
        // RealDouble wire is foreign already.
        if constexpr (std::is_same_v<M, RealDouble>)
            return this->wires.Add(Mat<RealLong>(2, 2, {1, 1, 1, 1}));
        else
            return this->wires.Add(Mat<RealDouble>(2, 2, {1, 1, 1, 1}));
    }();
    Wire* two = this->Add(2, 2, {1, 2, 3, 4});
    Wire* three = this->Add(2, 3, {1, 2, 3, 4, 5, 6});

    SumFourComp sum4("X", 2, 2);
    // The foreign wire is on the last pin, which is why its message comes first. The evaluation
    // does not stop there: two additions fail after it, and then the store into the result.
    Solve<M>(sum4, {two, three, two, stranger});
    EXPECT_EQ(this->rec.Errors(), (std::vector<std::string>{reader, add, add, this->Equate()}));

    // Without this the first two entries checked below would still be those of the four-term sum.
    this->rec.Clear();
    ProdSumComp prodSum("X", 2, 2);
    // C + D fails first, then In1's reader, then the combination.
    Solve<M>(prodSum, {stranger, two, two, three});
    const std::vector<std::string> got = this->rec.Errors();
    // An assertion that ends the test, because the lines below index the first two entries.
    // Messages after those two are left open.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], add);
    EXPECT_EQ(got[1], reader);
}

TYPED_TEST(Compound, QuotientSizePropagation) {
    // The sizes expected below all differ from the 2, 2 given here, so each one must come from
    // PropagateSize.
    DivSumsComp divSums("X", 2, 2);
    DivProdsComp divProds("X", 2, 2);
    Wire* row = this->Add(1, 3, {1, 2, 3});
    Wire* col = this->Add(3, 1, {1, 2, 3});
    Wire* one = this->Add(1, 1, {1});
    // A row times a column is a single number: 1 x 3 by 3 x 1 gives 1 x 1.
    divProds.PropagateSize(1, row, col, one, one, nullptr);
    EXPECT_EQ(OutSize(divProds), "1x1");
    // With In1 no longer a row, the pin takes In1's size, 2 x 3, and not the 2 x 1 of the matrix
    // product.
    divProds.PropagateSize(1, this->Add(2, 3, {1, 2, 3, 4, 5, 6}), col, one, one, nullptr);
    EXPECT_EQ(OutSize(divProds), "2x3");
    divSums.PropagateSize(1, row, row, one, one, nullptr);
    EXPECT_EQ(OutSize(divSums), "1x3");
}

TEST(QuotientValues, RealTypesDivideByTheFirstElementsOfCAndD) {
    RecordingReporter rec;
    WireSet wires;
    DivSumsComp divSums("X", 2, 2);
    Wire* a = wires.Add(Mat<RealLong>(1, 2, {10, -10}));
    Wire* b = wires.Add(Mat<RealLong>(1, 2, {5, -5}));
    Wire* c = wires.Add(Mat<RealLong>(1, 1, {3}));
    Wire* d = wires.Add(Mat<RealLong>(1, 1, {4}));
    // (10 + 5) / (3 + 4) is 15 / 7, cut to 2. The negative element gives -2 and not -3, so integer
    // division truncates toward zero.
    EXPECT_EQ(Text(Solve<RealLong>(divSums, {a, b, c, d})), "[2 -2]");
    // Only the leading 1 is used. The divisor is 1 + 0, and the nines would show up in the result
    // if they were read.
    Wire* cMatrix = wires.Add(Mat<RealLong>(2, 2, {1, 9, 9, 9}));
    Wire* dZero = wires.Add(Mat<RealLong>(1, 1, {0}));
    EXPECT_EQ(Text(Solve<RealLong>(divSums, {a, b, cMatrix, dZero})), "[15 -15]");

    DivProdsComp divProds("X", 2, 2);
    Wire* row = wires.Add(Mat<RealDouble>(1, 3, {1, 2, 3}));
    Wire* col = wires.Add(Mat<RealDouble>(3, 1, {4, 5, 6}));
    Wire* two = wires.Add(Mat<RealDouble>(1, 1, {2}));
    Wire* four = wires.Add(Mat<RealDouble>(2, 2, {4, 0, 0, 0}));
    // 1 * 4 + 2 * 5 + 3 * 6 = 32, divided by 2 * 4, is 4.
    EXPECT_EQ(Text(Solve<RealDouble>(divProds, {row, col, two, four})), "[4]");
    EXPECT_EQ(OutSize(divProds), "1x1");
    // A square In1 divides every element of the product.
    Wire* sq = wires.Add(Mat<RealDouble>(2, 2, {2, 4, 6, 8}));
    Wire* id = wires.Add(Mat<RealDouble>(2, 2, {1, 0, 0, 1}));
    // The divisor is 2 * 2, so 2, 4, 6, 8 become 0.5, 1, 1.5, 2.
    EXPECT_EQ(Text(Solve<RealDouble>(divProds, {sq, id, two, two})), "[0.5 1; 1.5 2]");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST(QuotientValues, ZeroScalarDivisorGivesMaxIntegerPerElement) {
    RecordingReporter rec;
    WireSet wires;
    DivSumsComp divSums("X", 2, 2);
    Wire* a = wires.Add(Mat<RealDouble>(2, 2, {1, 2, 3, 4}));
    Wire* c = wires.Add(Mat<RealDouble>(1, 1, {2}));
    // Neither operand is zero; it is their sum, 2 + -2, that makes the divisor zero.
    Wire* d = wires.Add(Mat<RealDouble>(1, 1, {-2}));
    EXPECT_EQ(Text(Solve<RealDouble>(divSums, {a, a, c, d})),
              "[4294967295 4294967295; 4294967295 4294967295]");
    // One message for each of the four elements, although they share one divisor.
    EXPECT_EQ(rec.Errors(), std::vector<std::string>(
                                4, "error: Attempt to divide by zero. Value set to max integer"));

    rec.Clear();
    DivProdsComp divProds("X", 2, 2);
    Wire* la = wires.Add(Mat<RealLong>(1, 2, {1, 2}));
    Wire* lb = wires.Add(Mat<RealLong>(2, 1, {3, 4}));
    Wire* zero = wires.Add(Mat<RealLong>(1, 1, {0}));
    // The product is the single number 1 * 3 + 2 * 4 = 11, hence one message. The largest unsigned
    // 32-bit value reads as -1 in a signed 32-bit element.
    EXPECT_EQ(Text(Solve<RealLong>(divProds, {la, lb, zero, zero})), "[-1]");
    EXPECT_EQ(rec.Errors(), Errors({"Attempt to divide by zero. Value set to max integer"}));
}

TEST(QuotientValues, MostNegativeByMinusOneWraps) {
    RecordingReporter rec;
    WireSet wires;
    DivSumsComp divSums("X", 2, 2);
    // The true quotient, 2147483648, is one more than a signed 32-bit integer can hold, and C++
    // leaves that division undefined. The expected result is the wrapped value.
    Wire* a = wires.Add(Mat<RealLong>(1, 1, {-2147483648.0}));
    Wire* zero = wires.Add(Mat<RealLong>(1, 1, {0}));
    Wire* minusOne = wires.Add(Mat<RealLong>(1, 1, {-1}));
    EXPECT_EQ(Text(Solve<RealLong>(divSums, {a, zero, minusOne, zero})), "[-2147483648]");
}

TEST(QuotientValues, ComplexTypesDivideByTheWholeSum) {
    RecordingReporter rec;
    WireSet wires;
    DivSumsComp divSums("X", 2, 2);
    Wire* a = wires.Add(Cx<ComplexDouble>(1, 2, {{4, 0}, {0, 8}}));
    Wire* zero = wires.Add(Cx<ComplexDouble>(1, 2, {{0, 0}, {0, 0}}));
    Wire* c = wires.Add(Cx<ComplexDouble>(1, 2, {{1, 0}, {0, 1}}));
    Wire* d = wires.Add(Cx<ComplexDouble>(1, 2, {{1, 0}, {0, 1}}));
    // C + D is [2 2i], and the division goes element by element: 4 / 2 = 2 and 8i / 2i = 4.
    // Dividing by the first element alone would give 4i in the second place.
    EXPECT_EQ(Text(Solve<ComplexDouble>(divSums, {a, zero, c, d})), "[2+0i 4+0i]");

    // A row vector In1 still gives an In1-sized result in the complex types.
    DivProdsComp divProds("X", 2, 2);
    Wire* one = wires.Add(Cx<ComplexDouble>(1, 1, {{1, 0}}));
    Wire* two = wires.Add(Cx<ComplexDouble>(1, 1, {{2, 0}}));
    // The divisor 2 * 1 is 1 x 1 and applies to both elements, 4 and 8i.
    EXPECT_EQ(Text(Solve<ComplexDouble>(divProds, {a, one, two, one})), "[2+0i 0+4i]");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST(QuotientValues, VectorProductThatIsNotOneByOneIsReported) {
    RecordingReporter rec;
    WireSet wires;
    DivProdsComp divProds("X", 2, 2);
    Wire* one = wires.Add(Mat<RealDouble>(1, 1, {1}));
    Wire* sq = wires.Add(Mat<RealDouble>(2, 2, {1, 2, 3, 4}));
    // 1 times a 2 x 2 matrix is 2 x 2, but the result was sized 1 x 1. The store is refused and
    // the 0 stays.
    const RealDouble out = Solve<RealDouble>(divProds, {one, sq, one, one});
    EXPECT_EQ(Text(out), "[0]");
    EXPECT_EQ(rec.Errors(), Errors({"Equate Real Matrix sizes do not match"}));
}

} // namespace
} // namespace tnw::test
