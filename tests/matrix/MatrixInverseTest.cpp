/*
 * Checks the inverse and the determinant of real and complex matrices, with double and with Long
 * elements, against small matrices worked by hand and against random ones. Each test declares a
 * RecordingReporter before its matrix calls, and the messages those calls raise collect there, so
 * that both the result and the exact list of reports can be compared. Failure is a report plus a
 * fallback value: a failed inverse gives back the values of its input, a failed determinant gives
 * zero, and the complex determinant also returns false.
 */
#include "matrix/MatrixTestUtil.h"
#include "support/RecordingReporter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace tnw;
using namespace tnw::test;

namespace {

using Strings = std::vector<std::string>;
using C = std::complex<double>;
using L = std::complex<Long>;

// The fatal size checks keep the indexing below in bounds. They leave only this helper, so a
// calling test runs on after a mismatch. The tolerance is absolute, which suits expected values
// around 1.
void ExpectNear(const Grid<double>& actual, const Grid<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t r = 0; r < actual.size(); ++r) {
        ASSERT_EQ(actual[r].size(), expected[r].size());
        for (std::size_t c = 0; c < actual[r].size(); ++c)
            EXPECT_NEAR(actual[r][c], expected[r][c], 1e-12) << r << "," << c;
    }
}

TEST(RealInverse, DoubleCases) {
    RecordingReporter rec;
    ExpectNear(ToGrid(MakeReal<double>({{4, 7}, {2, 6}}).Inverse()), {{0.6, -0.7}, {-0.2, 0.4}});
    // The zero in the middle of the diagonal is filled during elimination: subtracting the first
    // row from the second leaves 0 - 1 = -1 there.
    ExpectNear(ToGrid(MakeReal<double>({{1, 1, 0}, {1, 0, 0}, {0, 0, 1}}).Inverse()),
               {{0, 1, 0}, {1, -1, 0}, {0, 0, 1}});
    ExpectNear(ToGrid(MakeReal<double>({{4}}).Inverse()), {{0.25}});
    // A successful inverse must be silent, so a stray report fails the test even when the numbers
    // are right.
    EXPECT_TRUE(rec.messages.empty());
}

TEST(RealInverse, FailuresReportAndReturnTheMatrixItself) {
    // The message depends on which pivot fails. In {{1, 2}, {2, 4}} the pivot 2 leaves 2 - 0.5 * 4
    // = 0 in the last place, which is reported as a division by zero. The zero matrix has no
    // usable pivot in its first column and is reported as singular, and so is 1e-7, which is not
    // zero but counts as too small. A 1 x 1 matrix has only a last pivot, so 0 and NaN both get
    // the division message.
    const struct {
        Grid<double> input;
        const char* message;
    } cases[] = {
        {{{1, 2}, {2, 4}}, "Attempt to divide by zero in Inverse"},
        {{{0, 0}, {0, 0}}, "Matrix is singular or nearly.Invese does not exist"},
        {{{1e-7, 0}, {0, 1}}, "Matrix is singular or nearly.Invese does not exist"},
        {{{0}}, "Attempt to divide by zero in Inverse"},
        {{{std::nan("")}}, "Attempt to divide by zero in Inverse"},
        {{{1, 2, 3}, {4, 5, 6}}, "Matrix must be square for inverse"},
    };
    for (const auto& c : cases) {
        // A new reporter for each case lets the comparison below demand exactly one message.
        RecordingReporter rec;
        RealMatrix<double> m(c.input.size(), c.input[0].size());
        for (std::uint32_t r = 0; r < m.GetRows(); ++r)
            for (std::uint32_t k = 0; k < m.GetColumns(); ++k)
                m.At(r, k) = c.input[r][k];
        const auto inverse = m.Inverse();
        EXPECT_EQ(rec.messages, Strings{std::string("error: ") + c.message});
        ASSERT_EQ(inverse.GetRows(), m.GetRows());
        ASSERT_EQ(inverse.GetColumns(), m.GetColumns());
        for (std::uint32_t r = 0; r < m.GetRows(); ++r)
            for (std::uint32_t k = 0; k < m.GetColumns(); ++k) {
                // NaN compares unequal even to itself, so EXPECT_EQ would fail on an element that
                // was handed back correctly.
                if (!std::isnan(c.input[r][k])) {
                    EXPECT_EQ(inverse.At(r, k), c.input[r][k]);
                }
            }
    }
}

TEST(RealInverse, LongDividesWithTruncation) {
    RecordingReporter rec;
    // 1 / 4 truncates to 0 in integer division, and this is a normal result without a report. Only
    // pivots of 1 or -1, as in the 3 x 3 case below, have an exact integer reciprocal.
    EXPECT_EQ(ToGrid(MakeReal<Long>({{4}}).Inverse()), (Grid<Long>{{0}}));
    EXPECT_EQ(ToGrid(MakeReal<Long>({{1}}).Inverse()), (Grid<Long>{{1}}));
    EXPECT_EQ(ToGrid(MakeReal<Long>({{2, 0}, {0, 2}}).Inverse()), (Grid<Long>{{0, 0}, {0, 0}}));
    EXPECT_EQ(ToGrid(MakeReal<Long>({{1, 1, 0}, {1, 0, 0}, {0, 0, 1}}).Inverse()),
              (Grid<Long>{{0, 1, 0}, {1, -1, 0}, {0, 0, 1}}));
    EXPECT_TRUE(rec.messages.empty());
    // The result is dropped on purpose here, since only the report matters.
    MakeReal<Long>({{0}}).Inverse();
    EXPECT_EQ(rec.messages, Strings{"error: Attempt to divide by zero in Inverse"});
}

TEST(RealDeterminant, Cases) {
    RecordingReporter rec;
    EXPECT_DOUBLE_EQ(MakeReal<double>({{4, 7}, {2, 6}}).Determinant(), 10);
    EXPECT_NEAR(MakeReal<double>({{1, 2}, {3, 4}}).Determinant(), -2, 1e-12);
    // A zero that first appears in the last pivot is an ordinary result of 0 without a report,
    // unlike a first column with no pivot, which the next test covers.
    EXPECT_EQ(MakeReal<double>({{1, 2}, {2, 4}}).Determinant(), 0);
    EXPECT_EQ(MakeReal<double>({{1, 2}, {-1, 3}}).Determinant(), 5);
    EXPECT_EQ(MakeReal<double>({{5}}).Determinant(), 5);
    EXPECT_EQ(MakeReal<double>({{1, 1, 0}, {1, 0, 0}, {0, 0, 1}}).Determinant(), -1);
    // More columns than rows: the leading square block.
    EXPECT_EQ(MakeReal<double>({{4, 7, 100}, {2, 6, 100}}).Determinant(), 10);
    // The exact determinant is 3, but the elimination factor 1 / 2 truncates to 0. The second row
    // therefore keeps its 2, and the pivots multiply to 2 * 2 = 4.
    EXPECT_EQ(MakeReal<Long>({{2, 1}, {1, 2}}).Determinant(), 4);
    // Here the pivot is 1 or -1, so the factors are whole and the integer result is exact: 1 * 3 -
    // 2 * -1 = 5.
    EXPECT_EQ(MakeReal<Long>({{1, 2}, {-1, 3}}).Determinant(), 5);
    EXPECT_EQ(MakeReal<Long>({{-7}}).Determinant(), -7);
    // The most negative 32-bit value is a pivot of magnitude 2^31, not a negative one.
    const Long min = std::numeric_limits<Long>::min();
    EXPECT_EQ(MakeReal<Long>({{min, 0}, {0, 1}}).Determinant(), min);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(RealDeterminant, SingularAndShapelessMatricesGiveZero) {
    RecordingReporter rec;
    RealMatrix<double> refused(65536, 65536); // left 0 x 0
    // Drops anything reported while the oversized matrix was constructed, so the list below starts
    // with the first determinant.
    rec.Clear();
    EXPECT_EQ(MakeReal<double>({{0, 0}, {0, 0}}).Determinant(), 0);
    EXPECT_EQ(MakeReal<Long>({{0, 1}, {0, 1}}).Determinant(), 0);
    // More rows than columns counts as singular, whereas more columns than rows uses the leading
    // block.
    EXPECT_EQ(MakeReal<double>({{1, 2}, {3, 4}, {5, 6}}).Determinant(), 0);
    EXPECT_EQ(refused.Determinant(), 0);
    EXPECT_EQ(ToGrid(refused.Inverse()).size(), 0u);
    const std::string singular = "error: Matrix is singular or nearly.Determinant cannot be found";
    // The order follows the calls above: two zero first columns, the tall matrix and the 0 x 0
    // matrix, then the inverse of the 0 x 0 matrix with its own wording.
    EXPECT_EQ(rec.messages, (Strings{singular, singular, singular, singular,
                                     "error: Matrix is singular or nearly.Invese does not exist"}));
}

TEST(ComplexInverse, Cases) {
    RecordingReporter rec;
    // 1 / 2i = -i / 2, which double holds exactly, so the comparison needs no tolerance.
    auto inv = MakeComplex<double>({{C(0, 2)}}).Inverse();
    EXPECT_EQ(ToGrid(inv), (Grid<C>{{C(0, -0.5)}}));
    auto i2 = MakeComplex<double>({{C(0, 1), C(0, 0)}, {C(0, 0), C(0, 1)}}).Inverse();
    EXPECT_EQ(ToGrid(i2), (Grid<C>{{C(0, -1), C(0, 0)}, {C(0, 0), C(0, -1)}}));
    // With integers the reciprocal of 2 truncates to 0, while 1 / i = -i is exact.
    EXPECT_EQ(ToGrid(MakeComplex<Long>({{L(2, 0), L(0, 0)}, {L(0, 0), L(0, 1)}}).Inverse()),
              (Grid<L>{{L(0, 0), L(0, 0)}, {L(0, 0), L(0, -1)}}));
    EXPECT_TRUE(rec.messages.empty());
}

TEST(ComplexInverse, FailuresReportAndReturnTheMatrixItself) {
    RecordingReporter rec;
    auto rect = MakeComplex<double>({{C(1, 1), C(2, 0), C(3, 0)}});
    EXPECT_EQ(ToGrid(rect.Inverse()), ToGrid(rect));
    auto zero = MakeComplex<double>({{C(0, 0), C(0, 0)}, {C(0, 0), C(0, 0)}});
    EXPECT_EQ(ToGrid(zero.Inverse()), ToGrid(zero));
    // Equal rows cancel only in the last pivot, so this case reports a division by zero, while the
    // zero matrix above already fails at its first pivot.
    EXPECT_EQ(ToGrid(MakeComplex<double>({{C(1, 1), C(2, 2)}, {C(1, 1), C(2, 2)}}).Inverse()),
              (Grid<C>{{C(1, 1), C(2, 2)}, {C(1, 1), C(2, 2)}}));
    // 65536^2 wraps to 0: a last pivot that counts as zero, never a hardware trap.
    auto wraps = MakeComplex<Long>({{L(65536, 0)}});
    EXPECT_EQ(ToGrid(wraps.Inverse()), ToGrid(wraps));
    ComplexMatrix<double> none;
    // An empty matrix passes the square check and fails as singular, the last message in the list.
    EXPECT_EQ(none.Inverse().GetRows(), 0u);
    const Strings expected = {"error: Matrix must be square for inverse",
                              "error: Matrix is singular or nearly.Invese does not exist",
                              "error: Attempt to divide by zero in Inverse",
                              "error: Attempt to divide by zero in Inverse",
                              "error: Matrix is singular or nearly.Invese does not exist"};
    EXPECT_EQ(rec.messages, expected);
}

TEST(ComplexDeterminant, ResultGoesToDetReAndDetIm) {
    RecordingReporter rec;
    // Both diagonal elements are i, and i * i = -1 moves the result wholly into the real part.
    auto m = MakeComplex<double>({{C(0, 1), C(0, 0)}, {C(0, 0), C(0, 1)}});
    EXPECT_TRUE(m.Determinant());
    EXPECT_EQ(m.DetRe, -1);
    EXPECT_EQ(m.DetIm, 0);
    auto swapped = MakeComplex<double>({{C(1, 0), C(2, 0)}, {C(3, 0), C(4, 0)}});
    EXPECT_TRUE(swapped.Determinant());
    // 1 * 4 - 2 * 3 = -2. Pivoting on the larger 3 brings in thirds that double cannot hold
    // exactly, hence the tolerance.
    EXPECT_NEAR(swapped.DetRe, -2, 1e-12);
    auto l = MakeComplex<Long>({{L(2, 0), L(1, 0)}, {L(1, 0), L(2, 0)}});
    EXPECT_TRUE(l.Determinant());
    // 4 instead of the exact 3, because the factor 1 / 2 truncates to 0 as in the real Long case.
    EXPECT_EQ(l.DetRe, 4);
    EXPECT_EQ(l.DetIm, 0);
    auto one = MakeComplex<Long>({{L(3, -4)}});
    EXPECT_TRUE(one.Determinant());
    EXPECT_EQ(one.DetRe, 3);
    EXPECT_EQ(one.DetIm, -4);
    EXPECT_TRUE(rec.messages.empty());
}

TEST(ComplexDeterminant, FailuresReturnFalseWithZero) {
    RecordingReporter rec;
    ComplexMatrix<double> none;
    auto tall = MakeComplex<Long>({{L(1, 0)}, {L(2, 0)}});
    auto singular = MakeComplex<double>({{C(0, 0), C(1, 0)}, {C(0, 0), C(1, 0)}});
    // 50000^2 wraps negative: a modulus without root counts as 0.
    auto wrapped = MakeComplex<Long>({{L(50000, 0), L(1, 0)}, {L(0, 0), L(1, 0)}});
    // The list needs one pointer type for its elements, hence the cast. The parts are preset to 9
    // so that the zeros checked below must have been written by the failing call.
    for (auto* m : {&none, static_cast<ComplexMatrix<double>*>(&singular)}) {
        m->DetRe = 9;
        m->DetIm = 9;
        EXPECT_FALSE(m->Determinant());
        EXPECT_EQ(m->DetRe, 0);
        EXPECT_EQ(m->DetIm, 0);
    }
    EXPECT_FALSE(tall.Determinant());
    EXPECT_EQ(tall.DetRe, 0);
    EXPECT_FALSE(wrapped.Determinant());
    const std::string message = "error: Matrix is singular or nearly.Determinant cannot be found";
    // One message for each of the four failures: the empty matrix, the zero first column, the tall
    // matrix and the wrapped modulus.
    EXPECT_EQ(rec.messages, (Strings{message, message, message, message}));
}

// Pivoting and back substitution on larger matrices: A times its inverse is the identity.
TEST(InverseProduct, RandomMatricesInvert) {
    RecordingReporter rec;
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> dist(-1, 1);
    const int n = 9;
    RealMatrix<double> a(n, n);
    ComplexMatrix<double> z(n, n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            a.At(r, c) = dist(gen);
            z.Re(r, c) = dist(gen);
            z.Im(r, c) = dist(gen);
        }
    const auto ai = a * a.Inverse();
    const auto zi = z * z.Inverse();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            // Looser than the 1e-12 used for the small matrices, because rounding errors build up
            // over the elimination of nine columns and the product after it.
            EXPECT_NEAR(ai.At(r, c), r == c ? 1 : 0, 1e-9);
            EXPECT_NEAR(zi.Re(r, c), r == c ? 1 : 0, 1e-9);
            EXPECT_NEAR(zi.Im(r, c), 0, 1e-9);
        }
    // The determinant of a product is the product of the determinants.
    const auto b = a.Inverse();
    // Since a times b is the identity, whose determinant is 1, the two determinants must be
    // reciprocal. Row swaps that lost a sign in one of them would give -1.
    EXPECT_NEAR(a.Determinant() * b.Determinant(), 1, 1e-9);
    EXPECT_TRUE(rec.messages.empty());
}

} // namespace
