#include "components/kit/ElementWise.h"
#include "support/KindTestSupport.h"

#include <gtest/gtest.h>

namespace tnw::test {
namespace {

template <typename M> class ElementLoopTest : public ::testing::Test {
protected:
    using T = ElementType<M>;
    // The sum of the operands' elements, part by part.
    static Element<T> Sum(const Element<T>& x, const Element<T>& y) {
        return {elem::Add(x.Re, y.Re), elem::Add(x.Im, y.Im)};
    }
    // A value of another type than M, for a mismatching second input.
    Wire* Other(int rows, int cols) {
        if constexpr (std::is_same_v<M, RealDouble>)
            return wires.Add(RealLong(rows, cols));
        else
            return wires.Add(RealDouble(rows, cols));
    }
    RecordingReporter rec;
    WireSet wires;
};
TYPED_TEST_SUITE(ElementLoopTest, AllMatrixTypes);

TYPED_TEST(ElementLoopTest, SecondInputIsReadAtTheSamePlaceOrAtItsFirstElement) {
    using M = TypeParam;
    Wire* a = this->wires.Add(Mat<M>(2, 2, {1, 2, 3, 4}));
    // Larger than in1: read only over in1's size, at in1's places.
    Wire* b = this->wires.Add(Mat<M>(3, 3, {10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(Text(ElementLoop<M>({a, b}, TestFixture::Sum, Operand{}, Operand{.Pin = 1})),
              Expect<M>(2, 2, {11, 22, 43, 54}));
    EXPECT_EQ(Text(ElementLoop<M>({a, b}, TestFixture::Sum, Operand{},
                                  Operand{.Pin = 1, .Scalar = true})),
              Expect<M>(2, 2, {11, 12, 13, 14}));
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(ElementLoopTest, AComplexSlotReadsOnlyThePartsAsked) {
    using M = TypeParam;
    Wire* a = this->wires.Add(Mat<M>(1, 2, {1, 2}));
    Wire* b = this->wires.Add(Mat<M>(1, 2, {3, 4}));
    const M got = ElementLoop<M>({a, b}, TestFixture::Sum, Operand{.Read = Parts::Real},
                                 Operand{.Pin = 1, .Read = Parts::Imag});
    if constexpr (IsComplexMatrix<M>)
        EXPECT_EQ(Text(got), "[1+30i 2+40i]");
    else
        EXPECT_EQ(Text(got), "[4 6]");
}

// Every read of a mismatching input reports, one message per part; the result still has
// in1's size and the mismatching reads count as 0.
TYPED_TEST(ElementLoopTest, ASecondInputOfAnotherTypeReportsAtEveryRead) {
    using M = TypeParam;
    Wire* a = this->wires.Add(Mat<M>(1, 2, {1, 2}));
    Wire* b = this->Other(1, 2);
    const M got = ElementLoop<M>({a, b}, TestFixture::Sum, Operand{}, Operand{.Pin = 1});
    EXPECT_EQ(Text(got), Expect<M>(1, 2, {1, 2}));
    const std::size_t reads = IsComplexMatrix<M> ? 4 : 2;
    EXPECT_EQ(this->rec.Errors(),
              std::vector<std::string>(reads, std::string("error: ") + NoValidMatrixText<M>()));
}

TYPED_TEST(ElementLoopTest, ASmallerSecondInputReportsEachReadOutsideIt) {
    using M = TypeParam;
    Wire* a = this->wires.Add(Mat<M>(1, 2, {1, 2}));
    Wire* b = this->wires.Add(Mat<M>(1, 1, {5}));
    EXPECT_EQ(Text(ElementLoop<M>({a, b}, TestFixture::Sum, Operand{}, Operand{.Pin = 1})),
              Expect<M>(1, 2, {6, 2}));
    EXPECT_EQ(this->rec.Errors(),
              std::vector<std::string>(IsComplexMatrix<M> ? 2 : 1,
                                       "error: Attempt to access an element not in the range"));
}

// in1's size fields, not its value, size the result and the loop.
TYPED_TEST(ElementLoopTest, TheResultFollowsIn1sSizeFields) {
    using M = TypeParam;
    Wire* a = this->wires.Add(Mat<M>(1, 1, {7}));
    a->Rows = 2;
    const auto same = [](const Element<ElementType<M>>& x) { return x; };
    EXPECT_EQ(Text(ElementLoop<M>({a}, same)), Expect<M>(2, 1, {7, 0}));
    EXPECT_EQ(this->rec.Errors(),
              std::vector<std::string>(IsComplexMatrix<M> ? 2 : 1,
                                       "error: Attempt to access an element not in the range"));
    this->rec.Clear();
    EXPECT_EQ(Text(PassThroughElements<M>({a})), Expect<M>(2, 1, {7, 0}));
    EXPECT_EQ(this->rec.Errors().size(), IsComplexMatrix<M> ? 2u : 1u);
    this->rec.Clear();
    // The one-read pass-through gives the value as it is.
    EXPECT_EQ(Text(PassThroughValue<M>({a})), Expect<M>(1, 1, {7}));
    EXPECT_EQ(Text(ZeroSlot<M>({a})), Expect<M>(2, 1, {0, 0}));
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(ElementLoopTest, TheZeroSlotReadsNothing) {
    using M = TypeParam;
    EXPECT_EQ(Text(ZeroSlot<M>({this->Other(2, 3)})), Expect<M>(2, 3, {0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(this->rec.Errors().empty());
}

// After a Cancel nothing more is shown and nothing more is stored.
TYPED_TEST(ElementLoopTest, ACancelStopsTheMessagesAndTheStores) {
    using M = TypeParam;
    Wire* a = this->wires.Add(Mat<M>(2, 2, {1, 2, 3, 4}));
    Wire* b = this->Other(2, 2);
    this->rec.cancelErrorNumbers = {1};
    RunScope run;
    EXPECT_EQ(Text(ElementLoop<M>({a, b}, TestFixture::Sum, Operand{}, Operand{.Pin = 1})),
              Expect<M>(2, 2, {0, 0, 0, 0}));
    EXPECT_EQ(this->rec.Errors().size(), 1u);
}

} // namespace
} // namespace tnw::test
