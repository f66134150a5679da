/*
 * Runs one set of checks over real and complex matrices of double and Long: construction, element
 * access, copying, sharing, moving, filling and range checks. The typed fixture reaches elements
 * through Access and collects reports in a recorder, and many tests compare the full message list,
 * so the order of reports is checked too. Storage may be shared between matrices until one of them
 * writes. Untyped tests at the end cover bounds and pair rules that differ between the real and
 * complex templates.
 */
#include "matrix/ComplexMatrix.h"
#include "matrix/MatrixTestUtil.h"
#include "matrix/RealMatrix.h"
#include "support/RecordingReporter.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace tnw;
using namespace tnw::test;

namespace {

// A and T depend on the template parameter, so test bodies name them through TestFixture and reach
// members through this->. The recorder is created anew for each test.
template <typename M> class MatrixValue : public ::testing::Test {
protected:
    using A = Access<M>;
    using T = typename M::value_type;
    // Puts Real or Complex in front, so one expected text fits both: Word(" Matrix") gives Real
    // Matrix or Complex Matrix.
    std::string Word(const std::string& rest) const { return std::string(A::kWord) + rest; }
    RecordingReporter rec;
};

using MatrixTypes = ::testing::Types<RealMatrix<double>, RealMatrix<Long>, ComplexMatrix<double>,
                                     ComplexMatrix<Long>>;
TYPED_TEST_SUITE(MatrixValue, MatrixTypes);

// These are -1 and -2 after conversion to the unsigned index type. The accessors treat the first
// as a special case and the second as an ordinary index out of range.
constexpr std::uint32_t kMinusOne = 0xFFFFFFFFu;
constexpr std::uint32_t kMinusTwo = 0xFFFFFFFEu;

TYPED_TEST(MatrixValue, NewMatricesAreZeroFilled) {
    TypeParam m(3, 4);
    EXPECT_EQ(m.GetRows(), 3u);
    EXPECT_EQ(m.GetColumns(), 4u);
    for (std::uint32_t r = 0; r < 3; ++r)
        for (std::uint32_t c = 0; c < 4; ++c)
            EXPECT_EQ(TestFixture::A::Get(m, r, c), 0);
    EXPECT_TRUE(this->rec.messages.empty());
}

TYPED_TEST(MatrixValue, CountsBelowOneReportAndLeaveNoStorage) {
    // A count below one is stored as 0 and the other count is kept: -3 by 2 becomes 0 by 2. Either
    // way there is no storage, so later access fails.
    const struct {
        std::int64_t rows, cols;
        std::uint32_t keptRows, keptCols;
    } cases[] = {{0, 5, 0, 5}, {5, 0, 5, 0}, {-3, 2, 0, 2}, {2, -1, 2, 0}};
    for (const auto& c : cases) {
        this->rec.Clear();
        TypeParam m(c.rows, c.cols);
        EXPECT_EQ(m.GetRows(), c.keptRows);
        EXPECT_EQ(m.GetColumns(), c.keptCols);
        EXPECT_FALSE(TestFixture::A::Set(m, 0, 0, 1));
        EXPECT_EQ(TestFixture::A::Get(m, 0, 0), 0);
        // The messages follow the calls: constructor, Set, Get. Set on a matrix without storage
        // has its own text, while Get reports the index as out of range.
        const std::vector<std::string> expected = {
            "error: Number of Rows or Columns was negative",
            "error: " + this->Word(" Matrix element cannot be set"),
            "error: Attempt to access an element not in the range"};
        EXPECT_EQ(this->rec.messages, expected) << c.rows << " x " << c.cols;
    }
}

TYPED_TEST(MatrixValue, HugeSizesAreRefusedAndLeaveZeroByZero) {
    // 65536 times 65536 is 2 to the 32nd, which would wrap to 0 in 32-bit arithmetic. The other
    // two exceed the signed 32-bit range in a single count. Unlike counts below one, a refused
    // size clears both counts.
    const std::int64_t sizes[][2] = {{65536, 65536}, {3000000000LL, 1}, {1, 2147483648LL}};
    for (const auto& s : sizes) {
        this->rec.Clear();
        TypeParam m(s[0], s[1]);
        EXPECT_EQ(m.GetRows(), 0u);
        EXPECT_EQ(m.GetColumns(), 0u);
        EXPECT_EQ(this->rec.messages, std::vector<std::string>{"error: Not enough memory for " +
                                                               this->Word(" Matrix")});
    }
}

TYPED_TEST(MatrixValue, AccessorsReportBadIndicesInOrder) {
    using A = typename TestFixture::A;
    TypeParam m(3, 3);
    A::Set(m, 2, 2, 9);
    // Only 0xFFFFFFFF brings the wording about illegal or unsettable elements. The index 3, one
    // past the end of a 3 by 3 matrix, and 0xFFFFFFFE both get the range message.
    const struct {
        bool set;
        std::uint32_t row, col;
        std::string message;
    } cases[] = {
        {true, kMinusOne, 0, this->Word(" Matrix element cannot be set")},
        {true, 0, kMinusOne, this->Word(" Matrix element cannot be set")},
        {true, 3, 0, "Attempt to access an element not in the range"},
        {true, kMinusTwo, 0, "Attempt to access an element not in the range"},
        {false, kMinusOne, 0, "Cannot get Illegal " + this->Word(" Matrix element")},
        {false, 1, kMinusOne, "Cannot get Illegal " + this->Word(" Matrix element")},
        {false, 0, 3, "Attempt to access an element not in the range"},
        {false, kMinusTwo, 1, "Attempt to access an element not in the range"},
    };
    for (const auto& c : cases) {
        this->rec.Clear();
        if (c.set)
            EXPECT_FALSE(A::Set(m, c.row, c.col, 5));
        else
            EXPECT_EQ(A::Get(m, c.row, c.col), 0);
        EXPECT_EQ(this->rec.messages, std::vector<std::string>{"error: " + c.message});
    }
    // None of the refused writes of 5 may have landed on a real element; this corner still holds
    // the 9 set at the start.
    EXPECT_EQ(A::Get(m, 2, 2), 9);
}

TYPED_TEST(MatrixValue, AfterCancelInARunAccessorsAreSilentAndOutsideARunReal) {
    using A = typename TestFixture::A;
    TypeParam m(2, 2);
    A::Set(m, 0, 0, 7);
    A::Set(m, 1, 1, 9);
    // With this set, the recorder answers Cancel to a report, which inside a run marks the run as
    // aborted.
    this->rec.cancelAll = true;
    {
        RunScope run;
        EXPECT_EQ(A::Get(m, 5, 5), 0); // reported, answered Cancel
        EXPECT_TRUE(RunState::Aborted());
        // Once aborted, a read returns element (0, 0) whatever the index: (5, 5) and even the
        // valid (1, 1) both give 7, not 9. Writes return false and change nothing, and no further
        // message appears.
        EXPECT_EQ(A::Get(m, 5, 5), 7);
        EXPECT_EQ(A::Get(m, 1, 1), 7);
        EXPECT_FALSE(A::Set(m, 1, 1, 3));
        EXPECT_FALSE(A::Set(m, kMinusOne, 0, 3));
    }
    EXPECT_EQ(this->rec.messages.size(), 1u);
    // The aborted run is over: reads and writes touch the real elements again.
    EXPECT_EQ(A::Get(m, 1, 1), 9);
    EXPECT_TRUE(A::Set(m, 1, 0, 4));
    EXPECT_EQ(A::Get(m, 1, 0), 4);
}

TYPED_TEST(MatrixValue, AssignmentCopiesElementsOnlyAndOnlyBetweenEqualSizes) {
    using A = typename TestFixture::A;
    TypeParam left(2, 3), right(2, 3), other(3, 2);
    A::Set(right, 1, 2, 6);
    // The range check flag belongs to each matrix object. Left keeps true after the assignment and
    // right stays false, so settings do not travel with the elements.
    left.SetCheckRange(true);
    left = right;
    EXPECT_EQ(A::Get(left, 1, 2), 6);
    EXPECT_TRUE(left.GetCheckRange());
    EXPECT_FALSE(right.GetCheckRange());

    // Both matrices hold six elements, so this shows that the shape is compared and not just the
    // total. Left keeps its shape and values.
    left = other;
    EXPECT_EQ(this->rec.messages, std::vector<std::string>{
                                      "error: Equate " + this->Word(" Matrix sizes do not match")});
    EXPECT_EQ(left.GetRows(), 2u);
    EXPECT_EQ(A::Get(left, 1, 2), 6);
}

TYPED_TEST(MatrixValue, CopiesOwnTheirElements) {
    using A = typename TestFixture::A;
    TypeParam a(2, 2);
    A::Set(a, 0, 1, 3);
    TypeParam b(a);
    // Writing to the copy must leave the source at 3, so the copy constructor gives independent
    // elements, unlike Share.
    A::Set(b, 0, 1, 8);
    EXPECT_EQ(A::Get(a, 0, 1), 3);
    EXPECT_EQ(A::Get(b, 0, 1), 8);
}

// A shared matrix reads the same elements without a copy; whichever side writes, through any
// writer, gets elements of its own and the other keeps its value.
TYPED_TEST(MatrixValue, SharedElementsAreCopiedWhenEitherSideWrites) {
    using A = typename TestFixture::A;
    using T = typename TestFixture::T;
    // Each writer must change element (0, 1). For the raw pointer that is index 1 in a real 2 by 2
    // matrix, but index 2 in a complex one, where real and imaginary parts alternate.
    const std::vector<std::function<void(TypeParam&)>> writers = {
        [](TypeParam& m) { A::Set(m, 0, 1, 8); },
        [](TypeParam& m) { A::Fill(m, 8); },
        [](TypeParam& m) { m.Data()[std::is_same_v<TypeParam, RealMatrix<T>> ? 1 : 2] = 8; },
        [](TypeParam& m) {
            TypeParam eights(2, 2);
            A::Fill(eights, 8);
            m = eights;
        },
    };
    for (std::size_t i = 0; i < writers.size(); ++i)
        for (const bool writeTheShare : {false, true}) {
            TypeParam a(2, 2);
            A::Set(a, 0, 1, 3);
            TypeParam b = a.Share();
            // The const overload of Data is needed here: the non-const one counts as a write and
            // would separate the two matrices just by being called.
            EXPECT_EQ(std::as_const(b).Data(), std::as_const(a).Data());
            EXPECT_EQ(A::Get(b, 0, 1), T(3));
            // The loop tries both directions, since neither the source nor the share may write
            // into elements the other still reads.
            writers[i](writeTheShare ? b : a);
            EXPECT_EQ(A::Get(writeTheShare ? a : b, 0, 1), T(3)) << i;
            EXPECT_NE(A::Get(writeTheShare ? b : a, 0, 1), T(3)) << i;
            // The copy made the last sharer the sole owner: its writes copy nothing more.
            TypeParam& other = writeTheShare ? a : b;
            const auto* before = std::as_const(other).Data();
            // This non-const call would move to new storage if the elements still counted as
            // shared; an unchanged pointer proves they do not.
            other.Data();
            EXPECT_EQ(std::as_const(other).Data(), before) << i;
        }
    EXPECT_TRUE(this->rec.messages.empty());
}

// Storage shared with another matrix is never lent, since the other still reads it.
TYPED_TEST(MatrixValue, SharedStorageIsNotLent) {
    TypeParam a(300, 300);
    TypeParam b = a.Share();
    detail::StorageLoan<typename TestFixture::T> loan;
    EXPECT_FALSE(b.LendStorage(loan));
    // A refused loan must leave the matrix usable, with its size and storage in place.
    EXPECT_EQ(b.GetRows(), 300u);
    EXPECT_TRUE(b.HasStorage());
}

TYPED_TEST(MatrixValue, MovedFromMatrixIsEmptyAndRefusesAssignment) {
    TypeParam a(2, 2);
    TypeParam b(std::move(a));
    EXPECT_EQ(b.GetRows(), 2u);
    EXPECT_EQ(a.GetRows(), 0u);
    EXPECT_EQ(a.GetColumns(), 0u);
    // The moved-from matrix is 0 by 0 and b is 2 by 2, so this takes the size mismatch path and
    // gives one message.
    a = b; // must report, never write into storage it no longer has
    EXPECT_EQ(this->rec.messages.size(), 1u);
}

TYPED_TEST(MatrixValue, FillSetsEveryElement) {
    using A = typename TestFixture::A;
    TypeParam m(2, 3);
    EXPECT_TRUE(A::Fill(m, 4));
    for (std::uint32_t r = 0; r < 2; ++r)
        for (std::uint32_t c = 0; c < 3; ++c)
            EXPECT_EQ(A::Get(m, r, c), 4);
    // Constructing 0 by 3 reports an error of its own, so the recorder is cleared before Fill is
    // checked.
    TypeParam empty(0, 3);
    this->rec.Clear();
    EXPECT_FALSE(A::Fill(empty, 4));
    EXPECT_EQ(this->rec.messages,
              std::vector<std::string>{"error: Cannot fill " + this->Word(" Matrix")});
}

// Range checks: Fill is the public operation that runs them.

template <typename M> void FillValue(M& m, double v) {
    using T = typename M::value_type;
    // The presence of GetReal marks a complex matrix. Its imaginary part is set to 0, which lies
    // within the default range, so the real part alone decides whether a warning comes.
    if constexpr (requires { m.GetReal(0, 0); })
        m.Fill(static_cast<T>(v), static_cast<T>(0));
    else
        m.Fill(static_cast<T>(v));
}

TYPED_TEST(MatrixValue, RangeCheckOffNeverWarns) {
    // Range checking is off in a new matrix, so values far outside on both sides fill without a
    // message.
    TypeParam m(1, 1);
    FillValue(m, 1e6);
    FillValue(m, -1e6);
    EXPECT_TRUE(this->rec.messages.empty());
}

TYPED_TEST(MatrixValue, FifthRangeWarningGoesSilentAndNeverEndsTheProgram) {
    TypeParam m(1, 1);
    m.SetCheckRange(true);
    for (int i = 0; i < 7; ++i)
        FillValue(m, 300);
    // Warnings stop after the fourth, but each refused fill still reports its error: seven fills
    // give 4 warnings and 7 errors, 11 messages in all.
    std::vector<std::string> expected;
    for (int i = 0; i < 7; ++i) {
        if (i < 4) expected.push_back("warning: Overflow!: Overflow!");
        expected.push_back("error: Cannot fill " + this->Word(" Matrix"));
    }
    EXPECT_EQ(this->rec.messages, expected);
    // The count goes on rising after the warnings fall silent. Outside a run, reaching the fifth
    // does not abort anything.
    EXPECT_EQ(m.GetOverflowCount(), 7);
    EXPECT_FALSE(RunState::Aborted());

    // A copy takes the count along, so it starts at 7 and its first refused fill is already silent
    // apart from the error.
    TypeParam copy(m);
    EXPECT_EQ(copy.GetOverflowCount(), 7);
    this->rec.Clear();
    FillValue(copy, -1);
    EXPECT_EQ(this->rec.messages,
              std::vector<std::string>{"error: Cannot fill " + this->Word(" Matrix")});
}

TYPED_TEST(MatrixValue, FifthRangeWarningAbortsARunInProgress) {
    TypeParam m(1, 1);
    m.SetCheckRange(true);
    RunScope run;
    for (int i = 0; i < 4; ++i)
        FillValue(m, -5);
    EXPECT_FALSE(RunState::Aborted());
    // Inside a run the fifth violation aborts it, and this fill adds neither a warning nor an
    // error, which leaves the 8 messages of the first four.
    FillValue(m, -5);
    EXPECT_TRUE(RunState::Aborted());
    EXPECT_EQ(this->rec.messages.size(), 8u); // four warnings, four fill errors
}

TEST(MatrixRange, RealBoundsAndTitles) {
    RecordingReporter rec;
    RealMatrix<Long> l(2, 2);
    // Both limits are inclusive: -128 and 127 pass, -129 and 200 do not.
    l.SetRange(-128, 127);
    l.SetCheckRange(true);
    EXPECT_FALSE(l.Fill(200));
    EXPECT_FALSE(l.Fill(-129));
    EXPECT_TRUE(l.Fill(-128));
    EXPECT_TRUE(l.Fill(127));

    RealMatrix<double> d(1, 1);
    // The default range accepts 255 and refuses -0.5. NaN is refused too, under the underflow
    // title.
    d.SetCheckRange(true);
    EXPECT_FALSE(d.Fill(-0.5));
    EXPECT_FALSE(d.Fill(std::nan("")));
    EXPECT_TRUE(d.Fill(255.0));
    const std::vector<std::string> expected = {
        "warning: Overflow!: Overflow!",   "error: Cannot fill Real Matrix",
        "warning: Underflow!: Underflow!", "error: Cannot fill Real Matrix",
        "warning: Underflow!: Underflow!", "error: Cannot fill Real Matrix",
        "warning: Underflow!: Underflow!", "error: Cannot fill Real Matrix"};
    EXPECT_EQ(rec.messages, expected);
}

TEST(MatrixRange, ComplexPairsPassWhenBothPartsFitOrThePartsAreEqual) {
    // Equal parts pass even outside the range, as (300, 300) and (-7, -7) do. When one part is too
    // low and the other too high, as in (-1, 300), the overflow title wins.
    const struct {
        Long re, im;
        const char* warning; // nullptr: passes
    } cases[] = {{300, 5, "Overflow!"}, {5, -1, "Underflow!"}, {-1, 300, "Overflow!"},
                 {300, 300, nullptr},   {-7, -7, nullptr},     {0, 255, nullptr}};
    for (const auto& c : cases) {
        RecordingReporter rec;
        ComplexMatrix<Long> m(1, 1);
        m.SetCheckRange(true);
        const bool filled = m.Fill(c.re, c.im);
        EXPECT_EQ(filled, c.warning == nullptr) << c.re << "," << c.im;
        if (c.warning) {
            const std::vector<std::string> expected = {std::string("warning: ") + c.warning + ": " +
                                                           c.warning,
                                                       "error: Cannot fill Complex Matrix"};
            EXPECT_EQ(rec.messages, expected);
        } else {
            EXPECT_EQ(m.GetReal(0, 0), c.re);
            EXPECT_EQ(m.GetImag(0, 0), c.im);
        }
    }
}

TEST(MatrixValueComplex, PartsAreReadSeparately) {
    // Parts of different size and sign make sure neither getter returns the other's value. A
    // default-constructed matrix is 0 by 0 and needs no size arguments.
    ComplexMatrix<double> m(2, 2);
    m.SetElement(1, 0, 1.5, -2.5);
    EXPECT_EQ(m.GetReal(1, 0), 1.5);
    EXPECT_EQ(m.GetImag(1, 0), -2.5);
    ComplexMatrix<Long> none;
    EXPECT_EQ(none.GetRows(), 0u);
    EXPECT_EQ(none.GetColumns(), 0u);
}

} // namespace
