/*
 * Feeds small matrices to an InvertComp and a DeterminateComp and compares both the result and the
 * reported errors. The typed tests run once for each type in AllMatrixTypes: a WireSet supplies
 * the input wires, Solve or Evaluate runs the component, and Text turns the result into a string
 * to compare. The two plain tests at the end use RealDouble, where exact numbers or a type
 * mismatch matter. Errors gather in the RecordingReporter, so it has to exist before a component
 * is evaluated.
 */
#include "support/KindTestSupport.h"

#include "components/basic/Determinate.h"
#include "components/basic/Invert.h"

namespace tnw::test {
namespace {

// GoogleTest builds a new fixture for each test, so neither messages nor wires carry over. The
// base class depends on the type parameter, which is why the tests reach its members through
// this->.
template <typename M> class InvertDeterminate : public ::testing::Test {
protected:
    RecordingReporter rec;
    WireSet wires;
};
TYPED_TEST_SUITE(InvertDeterminate, AllMatrixTypes);

TYPED_TEST(InvertDeterminate, InvertRecordsTheInputSizeAndInverts) {
    using M = TypeParam;
    // Built as 2 x 2 but fed a 3 x 3 matrix, so the "3x3" below can only come from the input.
    InvertComp inv("X", 2, 2);
    // For complex types Mat adds an imaginary part of ten times the real one, so the diagonal
    // holds 1 + 10i and the input is no longer the identity.
    Wire* in = this->wires.Add(Mat<M>(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}));
    const M out = Solve<M>(inv, {in});
    EXPECT_EQ(OutSize(inv), "3x3");
    if constexpr (IsComplexMatrix<M>)
        // (1 + 10i)^-1 on the diagonal; the integer parts truncate to 0.
        EXPECT_EQ(Text(out), IsLongMatrix<M> ? "[0+0i 0+0i 0+0i; 0+0i 0+0i 0+0i; 0+0i 0+0i 0+0i]"
                                             : Text(Cx<M>(3, 3,
                                                          {{1.0 / 101, -10.0 / 101},
                                                           {0, 0},
                                                           {0, 0},
                                                           {0, 0},
                                                           {1.0 / 101, -10.0 / 101},
                                                           {0, 0},
                                                           {0, 0},
                                                           {0, 0},
                                                           {1.0 / 101, -10.0 / 101}})));
    else
        EXPECT_EQ(Text(out), Expect<M>(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(InvertDeterminate, WrongOutputPinGivesZerosOfTheInputSize) {
    using M = TypeParam;
    InvertComp inv("X", 2, 2);
    DeterminateComp det("X", 2, 2);
    // The input is not square, yet neither component complains about that: the pin number is
    // refused first. Determinate also answers with 2 x 3 zeros here, not with its usual 1 x 1.
    Wire* in = this->wires.Add(Mat<M>(2, 3, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Text(Evaluate<M>(inv, 2, {in})), Expect<M>(2, 3, {0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Text(Evaluate<M>(det, 2, {in})), Expect<M>(2, 3, {0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(this->rec.Errors(), Errors({"Only one output for Invert component",
                                          "Only one output for Determinate component"}));
}

TYPED_TEST(InvertDeterminate, InvertOfANonSquareInputReports) {
    using M = TypeParam;
    InvertComp inv("X", 2, 2);
    Wire* in = this->wires.Add(Mat<M>(2, 3, {1, 2, 3, 4, 5, 6}));
    // The result is dropped on purpose; only the message is fixed by this test.
    Solve<M>(inv, {in});
    EXPECT_EQ(this->rec.Errors(), Errors({"Matrix must be square for inverse"}));
}

TYPED_TEST(InvertDeterminate, DeterminantIsOneByOneWhateverTheInput) {
    using M = TypeParam;
    DeterminateComp det("X", 2, 2);
    Wire* scalar = this->wires.Add(Mat<M>(1, 1, {5}));
    EXPECT_EQ(Text(Solve<M>(det, {scalar})), Expect<M>(1, 1, {5}));
    EXPECT_EQ(OutSize(det), "1x1");

    // For a diagonal matrix the determinant is the product of the diagonal, 2 * 3 = 6. The same
    // component has just handled a 1 x 1 input, so nothing of that run may linger.
    Wire* square = this->wires.Add(Mat<M>(2, 2, {2, 0, 0, 3}));
    const M out = Solve<M>(det, {square});
    if constexpr (IsComplexMatrix<M>)
        // (2 + 20i)(3 + 30i) = -594 + 120i
        EXPECT_EQ(Text(out), Text(Cx<M>(1, 1, {{-594, 120}})));
    else
        EXPECT_EQ(Text(out), Expect<M>(1, 1, {6}));
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(InvertDeterminate, SingularOrShortRowedInputGivesZeroDeterminant) {
    using M = TypeParam;
    DeterminateComp det("X", 2, 2);
    for (Wire* in : {this->wires.Add(Mat<M>(2, 2, {0, 0, 0, 0})),
                     // Fewer columns than rows: nothing read or written outside the matrix.
                     this->wires.Add(Mat<M>(3, 2, {1, 2, 3, 4, 5, 6}))}) {
        // Both inputs go through one component and one reporter; without clearing, the second pass
        // would see two messages.
        this->rec.Clear();
        EXPECT_EQ(Text(Solve<M>(det, {in})), Expect<M>(1, 1, {0}));
        EXPECT_EQ(this->rec.Errors(),
                  Errors({"Matrix is singular or nearly.Determinant cannot be found"}));
    }
}

TEST(InvertDeterminateValues, RealDoubleExample) {
    RecordingReporter rec;
    WireSet wires;
    InvertComp inv("X", 2, 2);
    DeterminateComp det("X", 2, 2);
    // The determinant is 4 * 6 - 7 * 2 = 10, so the inverse is [6 -7; -2 4] / 10. The comparisons
    // allow 1e-12 because the divisions need not be exact in binary.
    Wire* in = wires.Add(Mat<RealDouble>(2, 2, {4, 7, 2, 6}));
    const RealDouble out = Solve<RealDouble>(inv, {in});
    EXPECT_NEAR(out.At(0, 0), 0.6, 1e-12);
    EXPECT_NEAR(out.At(0, 1), -0.7, 1e-12);
    EXPECT_NEAR(out.At(1, 0), -0.2, 1e-12);
    EXPECT_NEAR(out.At(1, 1), 0.4, 1e-12);
    EXPECT_NEAR(Solve<RealDouble>(det, {in}).At(0, 0), 10.0, 1e-12);
    EXPECT_TRUE(rec.Errors().empty());
}

TEST(InvertDeterminateValues, InputOfAnotherTypeIsReportedByTheReader) {
    RecordingReporter rec;
    WireSet wires;
    DeterminateComp det("X", 2, 2);
    // The wire holds a RealLong matrix while the determinant is asked for as RealDouble. The
    // result is 0, but the list below has the type message alone, without the one for a singular
    // matrix.
    Wire* in = wires.Add(Mat<RealLong>(1, 1, {5}));
    EXPECT_EQ(Text(Solve<RealDouble>(det, {in})), "[0]");
    EXPECT_EQ(rec.Errors(), Errors({"No valid Real Double matrix"}));
}

} // namespace
} // namespace tnw::test
