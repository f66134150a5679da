/*
 * Pins down the results and messages of the four arithmetic operators on real and complex
 * matrices, mostly with the same tests run for double and for Long. Operands pass through shape
 * rules first: a 1 x 1 matrix acts as a scalar, and shapes that do not fit raise a report and
 * yield the right operand. Range checking, switched on for the left operand, falls back to the
 * right operand in the same way. The last part compares the matrix product with a plain triple
 * loop, bit for bit, over many sizes.
 */
#include "matrix/MatrixTestUtil.h"
#include "support/RecordingReporter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

using namespace tnw;
using namespace tnw::test;

namespace {

using Strings = std::vector<std::string>;
constexpr Long kMin = std::numeric_limits<Long>::min();

// Shape rules and element arithmetic are the same for both real element types.
template <typename T> class RealOperators : public ::testing::Test {
protected:
    // Built anew for each test, so messages do not carry over. The fixture is a template, so the
    // test bodies must reach it as this->rec.
    RecordingReporter rec;
};
using RealTypes = ::testing::Types<double, Long>;
// Each typed test below runs once for double and once for Long, so its expected values must be
// right for both. Small whole numbers and exact quotients ensure that.
TYPED_TEST_SUITE(RealOperators, RealTypes);

TYPED_TEST(RealOperators, AddAndSubtractTreatOneByOneAsScalar) {
    using T = TypeParam;
    auto m = MakeReal<T>({{1, 2}, {3, 4}});
    auto s = MakeReal<T>({{1}});
    EXPECT_EQ(ToGrid(m - s), (Grid<T>{{0, 1}, {2, 3}}));
    // The scalar keeps its place on the left: each element is 1 - x, not x - 1.
    EXPECT_EQ(ToGrid(s - m), (Grid<T>{{0, -1}, {-2, -3}}));
    auto wide = MakeReal<T>({{1, 2, 3}, {4, 5, 6}});
    auto five = MakeReal<T>({{5}});
    EXPECT_EQ(ToGrid(wide + five), (Grid<T>{{6, 7, 8}, {9, 10, 11}}));
    EXPECT_EQ(ToGrid(five + wide), (Grid<T>{{6, 7, 8}, {9, 10, 11}}));
    EXPECT_EQ(ToGrid(m + m), (Grid<T>{{2, 4}, {6, 8}}));
    EXPECT_EQ(ToGrid(s + s), (Grid<T>{{2}}));
    EXPECT_TRUE(this->rec.messages.empty());
}

TYPED_TEST(RealOperators, ShapeFailuresReportAndReturnTheRightOperand) {
    using T = TypeParam;
    // The shapes 2 x 3 and 3 x 2 differ, so add, subtract and divide fail, but they are a valid
    // pair for multiplication. That failure needs the two rows of different length further down.
    auto a = MakeReal<T>({{1, 2, 3}, {4, 5, 6}});
    auto b = MakeReal<T>({{7, 8}, {9, 10}, {11, 12}});
    const Grid<T> right = ToGrid(b);
    EXPECT_EQ(ToGrid(a + b), right);
    EXPECT_EQ(ToGrid(a - b), right);
    EXPECT_EQ(ToGrid(a / b), right);
    auto row3 = MakeReal<T>({{1, 2, 3}});
    auto row4 = MakeReal<T>({{1, 2, 3, 4}});
    // Three columns on the left meet one row on the right. Rows of equal length would not fail,
    // since they multiply element by element.
    EXPECT_EQ(ToGrid(row3 * row4), ToGrid(row4));
    const Strings expected = {
        "error: Add Real Matrix sizes do not match",
        "error: Subtract Real Matrix sizes do not match",
        "error: Matrix divded by matrix is not defined. Sizes must match",
        "error: Cannot multiply matrices. Columns left not equaul Rows of right"};
    EXPECT_EQ(this->rec.messages, expected);
}

TYPED_TEST(RealOperators, MultiplyCases) {
    using T = TypeParam;
    auto row = MakeReal<T>({{1, 2, 3}});
    auto row2 = MakeReal<T>({{4, 5, 6}});
    auto col = MakeReal<T>({{1}, {2}, {3}});
    auto col2 = MakeReal<T>({{4}, {5}, {6}});
    auto two = MakeReal<T>({{2}});
    // Two vectors of the same shape multiply element by element, before the usual rule is
    // considered. Turning one of them gives a true product instead: row by column is 4 + 10 + 18 =
    // 32, and column by row is the full 3 x 3 table.
    EXPECT_EQ(ToGrid(row * row2), (Grid<T>{{4, 10, 18}}));
    EXPECT_EQ(ToGrid(col * col2), (Grid<T>{{4}, {10}, {18}}));
    EXPECT_EQ(ToGrid(row * col2), (Grid<T>{{32}}));
    EXPECT_EQ(ToGrid(col * row2), (Grid<T>{{4, 5, 6}, {8, 10, 12}, {12, 15, 18}}));
    EXPECT_EQ(ToGrid(two * col), (Grid<T>{{2}, {4}, {6}}));
    auto m = MakeReal<T>({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(ToGrid(m * two), (Grid<T>{{2, 4, 6}, {8, 10, 12}}));
    auto n = MakeReal<T>({{1, 0}, {0, 1}, {2, -1}});
    // An ordinary 2 x 3 by 3 x 2 product: the first row gives 1 * 1 + 2 * 0 + 3 * 2 = 7 and 1 * 0
    // + 2 * 1 + 3 * -1 = -1.
    EXPECT_EQ(ToGrid(m * n), (Grid<T>{{7, -1}, {16, -1}}));
    EXPECT_TRUE(this->rec.messages.empty());
}

TYPED_TEST(RealOperators, ZeroDivisorStoresMaxIntegerAndReportsPerElement) {
    using T = TypeParam;
    // For double this is 4294967295. A signed 32-bit Long reads the same bits as -1, so the stored
    // marker is a negative number there.
    const T max = elem::MaxIntValue<T>();
    auto m = MakeReal<T>({{2, 4}});
    EXPECT_EQ(ToGrid(m / MakeReal<T>({{0}})), (Grid<T>{{max, max}}));
    // The scalar may also be the dividend: 8 is divided by each element in turn, and only the zero
    // element gets the marker.
    EXPECT_EQ(ToGrid(MakeReal<T>({{8}}) / MakeReal<T>({{2, 0}})), (Grid<T>{{4, max}}));
    EXPECT_EQ(ToGrid(m / MakeReal<T>({{0, 2}})), (Grid<T>{{max, 2}}));
    const std::string zero = "error: Attempt to divide by zero. Value set to max integer";
    // Two reports come from the scalar zero, one for each element of m, and one from each of the
    // other two divisions.
    EXPECT_EQ(this->rec.messages, (Strings{zero, zero, zero, zero}));
}

TEST(RealOperatorsDouble, ValuesThatAreNotNumbersCountAsZeroDivisors) {
    RecordingReporter rec;
    // Dividing by NaN in floating point would give NaN. Here the divisor is treated as zero, so
    // the marker is stored and reported.
    auto q = MakeReal<double>({{1}}) / MakeReal<double>({{std::nan("")}});
    EXPECT_EQ(q.GetElement(0, 0), 4294967295.0);
    EXPECT_EQ(rec.messages.size(), 1u);
}

TEST(RealOperatorsLong, IntegerArithmeticWrapsAndTruncates) {
    RecordingReporter rec;
    // 2147483647 + 1 wraps to the most negative value, and 65536 * 65536 = 2^32 wraps to 0. The
    // most negative value divided by -1 has no 32-bit result and must come out as itself, where a
    // plain signed division would be undefined and can trap. -7 / 2 gives -3, since division
    // truncates toward zero.
    const struct {
        Long a, b, sum, diff, product, quotient;
    } cases[] = {
        {7, 2, 9, 5, 14, 3},
        {-7, 2, -5, -9, -14, -3},
        {2147483647, 1, kMin, 2147483646, 2147483647, 2147483647},
        {kMin, -1, 2147483647, -2147483647, kMin, kMin},
        {65536, 65536, 131072, 0, 0, 1},
    };
    for (const auto& c : cases) {
        auto a = MakeReal<Long>({{c.a}});
        auto b = MakeReal<Long>({{c.b}});
        EXPECT_EQ((a + b).GetElement(0, 0), c.sum) << c.a << " " << c.b;
        EXPECT_EQ((a - b).GetElement(0, 0), c.diff) << c.a << " " << c.b;
        EXPECT_EQ((a * b).GetElement(0, 0), c.product) << c.a << " " << c.b;
        EXPECT_EQ((a / b).GetElement(0, 0), c.quotient) << c.a << " " << c.b;
    }
    EXPECT_EQ((MakeReal<Long>({{5}}) / MakeReal<Long>({{0}})).GetElement(0, 0), -1);
    // The reporter has seen the whole table as well, so this also proves that wrapping is silent
    // while range checking is left off.
    EXPECT_EQ(rec.messages, Strings{"error: Attempt to divide by zero. Value set to max integer"});
}

// Range checks run on the left operand, as for a value read from an 8-bit unsigned wire.
TEST(RealOperatorsRange, ResultOutsideTheLeftRangeReturnsTheRightOperand) {
    RecordingReporter rec;
    auto left = MakeReal<Long>({{200, 10}});
    // Checking is switched on for this one operand, and the operands on the right are left without
    // it.
    left.SetCheckRange(true);
    auto right = MakeReal<Long>({{100, 20}});
    // 200 + 100 = 300 is above 255, so the whole sum is given up, including 10 + 20 = 30, which
    // would have fitted.
    EXPECT_EQ(ToGrid(left + right), (Grid<Long>{{100, 20}}));
    EXPECT_EQ(rec.messages, Strings{"warning: Overflow!: Overflow!"});
    EXPECT_EQ(left.GetOverflowCount(), 1);
    // An earlier overflow does not block later operations: 199 and 9 are in range and come back as
    // usual.
    EXPECT_EQ(ToGrid(left - MakeReal<Long>({{1}})), (Grid<Long>{{199, 9}}));
    EXPECT_EQ(ToGrid(left + right).size(), 1u);
}

TEST(RealOperatorsRange, ProductChecksEveryRunningSum) {
    RecordingReporter rec;
    auto left = MakeReal<Long>({{100, 200, -100}});
    left.SetCheckRange(true);
    auto right = MakeReal<Long>({{1}, {1}, {1}});
    // Running sums 100, 300, 200: the middle one warns though the final value fits.
    EXPECT_EQ(ToGrid(left * right), ToGrid(right));
    EXPECT_EQ(rec.messages, Strings{"warning: Overflow!: Overflow!"});
}

TEST(RealOperatorsRange, ElementWiseDivisionChecksTheMaxIntegerValueToo) {
    RecordingReporter rec;
    auto left = MakeReal<Long>({{4, 6}});
    left.SetCheckRange(true);
    // 4 / 2 = 2 is in range, but 6 / 0 stores -1, which lies below the unsigned range. The
    // division error is therefore followed by an underflow warning, and the right operand is
    // returned.
    EXPECT_EQ(ToGrid(left / MakeReal<Long>({{2, 0}})), (Grid<Long>{{2, 0}}));
    EXPECT_EQ(rec.messages, (Strings{"error: Attempt to divide by zero. Value set to max integer",
                                     "warning: Underflow!: Underflow!"}));
    rec.Clear();
    // The scalar case stores the max integer value without a check.
    EXPECT_EQ(ToGrid(left / MakeReal<Long>({{0}})), (Grid<Long>{{-1, -1}}));
    // Two division errors, one for each element, and no range warning among them.
    EXPECT_EQ(rec.messages.size(), 2u);
}

template <typename T> class ComplexOperators : public ::testing::Test {
protected:
    using C = std::complex<T>;
    RecordingReporter rec;
};
TYPED_TEST_SUITE(ComplexOperators, RealTypes);

TYPED_TEST(ComplexOperators, AddSubtractAndMultiply) {
    using T = TypeParam;
    using C = std::complex<T>;
    auto a = MakeComplex<T>({{C(5, 2)}});
    auto b = MakeComplex<T>({{C(1, 1)}});
    EXPECT_EQ(ToGrid(a - b), (Grid<C>{{C(4, 1)}}));
    EXPECT_EQ(ToGrid(a + b), (Grid<C>{{C(6, 3)}}));
    auto one = MakeComplex<T>({{C(1, 0)}});
    auto i = MakeComplex<T>({{C(0, 1)}});
    EXPECT_EQ(ToGrid(one * i), (Grid<C>{{C(0, 1)}}));
    EXPECT_EQ(ToGrid(i * i), (Grid<C>{{C(-1, 0)}}));
    auto m = MakeComplex<T>({{C(1, 2), C(3, 0)}, {C(0, -1), C(2, 2)}});
    // Multiplying by i turns each element by a quarter: (1 + 2i) * i = -2 + i. The 1 x 1 operand
    // acts as a scalar here just as in the real case.
    EXPECT_EQ(ToGrid(m * i), (Grid<C>{{C(-2, 1), C(0, 3)}, {C(1, 0), C(-2, 2)}}));
    EXPECT_EQ(ToGrid(i - m), (Grid<C>{{C(-1, -1), C(-3, 1)}, {C(0, 2), C(-2, -1)}}));
    auto col = MakeComplex<T>({{C(1, 1)}, {C(0, 2)}});
    // The first row gives (1 + 2i)(1 + i) + 3 * 2i = (-1 + 3i) + 6i = -1 + 9i.
    EXPECT_EQ(ToGrid(m * col), (Grid<C>{{C(-1, 9)}, {C(-3, 3)}}));
    EXPECT_TRUE(this->rec.messages.empty());
}

TYPED_TEST(ComplexOperators, ShapeFailuresReportAndReturnTheRightOperand) {
    using T = TypeParam;
    using C = std::complex<T>;
    ComplexMatrix<T> a(2, 2), b(3, 3);
    // A recognizable value in a corner that the 2 x 2 operand does not have, so finding it in a
    // result shows that the right operand came back whole.
    b.SetElement(2, 2, 7, 8);
    EXPECT_EQ(ToGrid(a + b), ToGrid(b));
    EXPECT_EQ(ToGrid(a - b), ToGrid(b));
    EXPECT_EQ(ToGrid(a / b), ToGrid(b));
    EXPECT_EQ(ToGrid(a * b), ToGrid(b));
    // Divides a second time to look at that corner, which is why the division message also ends
    // the list below.
    EXPECT_EQ(ToGrid(a / b)[2][2], C(7, 8));
    const Strings expected = {
        "error: Add Complex Matrix sizes do not match",
        "error: Subtract Complex Matrix sizes do not match",
        "error: Matrix divded by matrix is not defined. Sizes must match",
        "error: Cannot multiply matrices. Columns left not equaul Rows of right",
        "error: Matrix divded by matrix is not defined. Sizes must match"};
    EXPECT_EQ(this->rec.messages, expected);
}

TYPED_TEST(ComplexOperators, ZeroDivisorMessagesDependOnTheCase) {
    using T = TypeParam;
    using C = std::complex<T>;
    const T max = elem::MaxIntValue<T>();
    auto m = MakeComplex<T>({{C(2, 2), C(4, 0)}});
    auto zero = MakeComplex<T>({{C(0, 0)}});
    // Both parts get the marker, but each element is reported once, not once for each part.
    EXPECT_EQ(ToGrid(m / zero), (Grid<C>{{C(max, max), C(max, max)}}));
    // Only the divisor matters: a zero dividend gives plain zeros without a report.
    EXPECT_EQ(ToGrid(zero / m), (Grid<C>{{C(0, 0), C(0, 0)}}));
    EXPECT_EQ(ToGrid(m / MakeComplex<T>({{C(0, 0), C(2, 0)}})), (Grid<C>{{C(max, max), C(2, 0)}}));
    const std::string scalar = "error: Attempt to divide by zero. Value set to max integer";
    // The element by element case has its own text, with a small first letter and a trailing
    // space, and the comparison is exact.
    EXPECT_EQ(this->rec.messages, (Strings{scalar, scalar, "error: attempt to divide by zero. "}));
}

TEST(ComplexOperatorsDivide, QuotientPartsComeFromTheOperands) {
    using C = std::complex<double>;
    // Multiplying by the conjugate gives (1 + 2i)(3 - 4i) = 11 + 2i, and dividing by the norm 9 +
    // 16 = 25 gives 0.44 + 0.08i.
    auto q = MakeComplex<double>({{C(1, 2)}}) / MakeComplex<double>({{C(3, 4)}});
    EXPECT_DOUBLE_EQ(q.GetReal(0, 0), 0.44);
    EXPECT_DOUBLE_EQ(q.GetImag(0, 0), 0.08);
    using L = std::complex<Long>;
    auto ql = MakeComplex<Long>({{L(1, 2), L(20, 10)}}) / MakeComplex<Long>({{L(3, 4)}});
    // The integer quotient truncates each part after the multiplication: 11 / 25 and 2 / 25 become
    // 0, while (20 + 10i)(3 - 4i) = 100 - 50i gives 4 - 2i.
    EXPECT_EQ(ToGrid(ql), (Grid<L>{{L(0, 0), L(4, -2)}}));
}

TEST(ComplexOperatorsDivide, WrappedDivisorNormCountsAsZero) {
    RecordingReporter rec;
    using L = std::complex<Long>;
    // 65536^2 + 0^2 wraps to 0 in 32 bits: a zero divisor, never a hardware trap.
    auto q = MakeComplex<Long>({{L(1, 1)}}) / MakeComplex<Long>({{L(65536, 0)}});
    EXPECT_EQ(ToGrid(q), (Grid<L>{{L(-1, -1)}}));
    EXPECT_EQ(rec.messages, Strings{"error: Attempt to divide by zero. Value set to max integer"});
}

TEST(ComplexOperatorsRange, EqualPartsPassAndFailuresReturnTheRightOperand) {
    RecordingReporter rec;
    using L = std::complex<Long>;
    auto left = MakeComplex<Long>({{L(200, 200), L(1, 1)}});
    left.SetCheckRange(true);
    auto right = MakeComplex<Long>({{L(100, 100), L(1, 1)}});
    // 300 is above the limit, yet the sum is returned without a warning because its real and
    // imaginary parts are equal.
    EXPECT_EQ(ToGrid(left + right), (Grid<L>{{L(300, 300), L(2, 2)}}));
    auto uneven = MakeComplex<Long>({{L(100, 0), L(1, 1)}});
    // Now the first sum is 300 + 200i. The parts differ, so the overflow is noticed, and this is
    // the only warning in the list.
    EXPECT_EQ(ToGrid(left + uneven), ToGrid(uneven));
    EXPECT_EQ(rec.messages, Strings{"warning: Overflow!: Overflow!"});
}

} // namespace

namespace {

// The plain i-k-j product over flat row-major storage, one element at a time; 32-bit elements
// are summed unsigned, which wraps in the same way.
template <typename T, int Parts>
std::vector<T> PlainProduct(const T* a, const T* b, std::ptrdiff_t m, std::ptrdiff_t n,
                            std::ptrdiff_t q) {
    using U = std::conditional_t<std::is_same_v<T, Long>, std::uint32_t, T>;
    // Elements are stored as Parts neighbouring values, one for a real matrix and two, real then
    // imaginary, for a complex one. The sums must start at zero because the loops only add to
    // them.
    std::vector<U> out(Parts * m * q, U(0));
    for (std::ptrdiff_t i = 0; i < m; ++i)
        for (std::ptrdiff_t k = 0; k < n; ++k)
            for (std::ptrdiff_t j = 0; j < q; ++j) {
                U* e = &out[Parts * (i * q + j)];
                const U xr = static_cast<U>(a[Parts * (i * n + k)]);
                const U yr = static_cast<U>(b[Parts * (k * q + j)]);
                if constexpr (Parts == 1) {
                    // Terms are added one by one with k rising, and for double this order decides
                    // the rounding. Reordering the loops so that k no longer rises for a given
                    // element would change the reference bits.
                    e[0] = e[0] + xr * yr;
                } else {
                    const U xi = static_cast<U>(a[2 * (i * n + k) + 1]);
                    const U yi = static_cast<U>(b[2 * (k * q + j) + 1]);
                    // The difference is formed first and then added as one term. Adding the two
                    // products separately could round differently in double.
                    e[0] = e[0] + (xr * yr - xi * yi);
                    e[1] = e[1] + (xr * yi + xi * yr);
                }
            }
    // Brings unsigned sums back to the signed type with the same 32 bits, so that 4294967295
    // becomes -1.
    return std::vector<T>(out.begin(), out.end());
}

// Here values counts single numbers, not elements, so a complex matrix needs twice its element
// count. Long takes the full 32-bit output of the generator, which makes products wrap often,
// while double stays between -1000 and 1000.
template <typename M> void FillRandom(M& m, std::size_t values, std::mt19937& gen) {
    using T = std::remove_reference_t<decltype(*m.Data())>;
    std::uniform_real_distribution<double> dist(-1e3, 1e3);
    for (std::size_t i = 0; i < values; ++i)
        m.Data()[i] = std::is_same_v<T, Long> ? static_cast<T>(gen()) : static_cast<T>(dist(gen));
}

template <typename T> class ProductOrder : public ::testing::Test {};
using ElementTypes = ::testing::Types<RealMatrix<double>, RealMatrix<Long>, ComplexMatrix<double>,
                                      ComplexMatrix<Long>>;
TYPED_TEST_SUITE(ProductOrder, ElementTypes);

// The product sums each element's terms for k = 0, 1, ... in turn, as the plain i-k-j loop does,
// bit for bit: random sizes from 1 to 70, and sizes that leave partial tiles, row blocks, column
// bands and runs of k.
TYPED_TEST(ProductOrder, MatchesThePlainLoopBitForBit) {
    using M = TypeParam;
    using T = std::remove_cv_t<std::remove_reference_t<decltype(*std::declval<M&>().Data())>>;
    // T is the type that Data() points to, which is the plain number type for complex matrices
    // too. Comparing M with RealMatrix<T> is what tells the two kinds apart.
    constexpr int parts = std::is_same_v<M, RealMatrix<T>> ? 1 : 2;
    RecordingReporter rec;
    std::mt19937 gen(11);
    std::uniform_int_distribution<std::ptrdiff_t> size(1, 70);
    // Each entry is m, n, q for an m x n matrix times an n x q one. The fixed shapes include the
    // extremes of a single k, {5, 1, 9}, and of a single result column, {9, 2, 1}.
    std::vector<std::array<std::ptrdiff_t, 3>> shapes = {
        {7, 131, 300}, {2, 65, 3},    {5, 1, 9},      {9, 2, 1},
        {3, 5, 2100},  {135, 300, 9}, {512, 512, 512}};
    for (int i = 0; i < 40; ++i)
        shapes.push_back({size(gen), size(gen), size(gen)});
    for (const auto& [m, n, q] : shapes) {
        // A 1 x 1 operand takes the scalar rule, not the product.
        if ((m == 1 && n == 1) || (n == 1 && q == 1)) continue;
        // The rule for two vectors of the same shape cannot apply here: with n shared, equal
        // shapes mean m = n = q, and a vector of that shape is 1 x 1, which was skipped above.
        M a(m, n), b(n, q);
        FillRandom(a, parts * m * n, gen);
        FillRandom(b, parts * n * q, gen);
        const auto ref = PlainProduct<T, parts>(a.Data(), b.Data(), m, n, q);
        const M p = a * b;
        // These checks must stay fatal and come first, because the comparison below reads as many
        // values from the product as the reference holds.
        ASSERT_EQ(p.GetRows(), static_cast<std::uint32_t>(m));
        ASSERT_EQ(p.GetColumns(), static_cast<std::uint32_t>(q));
        // Comparing bytes is stricter than ==, which would accept 0.0 for -0.0 and so miss a
        // difference in how a sum was formed.
        EXPECT_TRUE(std::equal(ref.begin(), ref.end(), p.Data(),
                               [](T x, T y) { return std::memcmp(&x, &y, sizeof x) == 0; }))
            << m << "x" << n << "x" << q;
    }
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
