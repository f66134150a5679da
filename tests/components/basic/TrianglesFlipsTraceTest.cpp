/*
 * Checks the components that keep a triangle, mirror a matrix or sum its diagonal. The first two
 * groups return a matrix of the input's size, so one table drives them all through Component
 * pointers; the sum is 1x1 whatever the input. Typed tests cover the rules for each matrix type,
 * and the plain tests at the end cover 32-bit wrapping and imaginary parts.
 */
#include "support/KindTestSupport.h"

#include "components/basic/FlipDown.h"
#include "components/basic/FlipRight.h"
#include "components/basic/LowTriangle.h"
#include "components/basic/Trace.h"
#include "components/basic/UpTriangle.h"

#include <limits>

namespace tnw::test {
namespace {

// Wires and recorded messages start empty for each test and type.
template <typename M> class TrianglesFlipsTrace : public ::testing::Test {
protected:
    RecordingReporter rec;
    WireSet wires;
};
TYPED_TEST_SUITE(TrianglesFlipsTrace, AllMatrixTypes);

TYPED_TEST(TrianglesFlipsTrace, SameSizeKindsOverShapes) {
    using M = TypeParam;
    LowTriangleComp low("X", 2, 2);
    UpTriangleComp up("X", 2, 2);
    FlipDownComp down("X", 2, 2);
    FlipRightComp right("X", 2, 2);
    struct Case {
        Component* kind;
        int rows, cols;
        std::initializer_list<double> in;
        std::initializer_list<double> out;
    };
    // The triangles include the diagonal and also apply to oblong inputs: low keeps column <= row,
    // up keeps column >= row. In a 4x2 input, low therefore keeps rows 2 and 3 whole while up
    // clears them. The flips reverse the order of rows or columns, so a single row is unchanged by
    // down and a single column by right. Instances are shared between cases, so each has to take
    // on the size of its new input.
    const Case cases[] = {
        {&low, 1, 1, {5}, {5}},
        {&up, 1, 1, {5}, {5}},
        {&down, 1, 1, {5}, {5}},
        {&right, 1, 1, {5}, {5}},
        {&low, 2, 4, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 0, 0, 0, 5, 6, 0, 0}},
        {&low, 4, 2, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 0, 3, 4, 5, 6, 7, 8}},
        {&up, 4, 2, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 0, 4, 0, 0, 0, 0}},
        {&up, 2, 4, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 0, 6, 7, 8}},
        {&down, 3, 2, {1, 2, 3, 4, 5, 6}, {5, 6, 3, 4, 1, 2}},
        {&down, 1, 3, {1, 2, 3}, {1, 2, 3}},
        {&down, 4, 1, {1, 2, 3, 4}, {4, 3, 2, 1}},
        {&right, 2, 3, {1, 2, 3, 4, 5, 6}, {3, 2, 1, 6, 5, 4}},
        {&right, 3, 1, {1, 2, 3}, {1, 2, 3}},
        {&right, 1, 4, {1, 2, 3, 4}, {4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        Wire* in = this->wires.Add(Mat<M>(c.rows, c.cols, c.in));
        EXPECT_EQ(Text(Solve<M>(*c.kind, {in})), Text(Mat<M>(c.rows, c.cols, c.out)))
            << c.kind->ComponentName << " " << Text(Mat<M>(c.rows, c.cols, c.in));
        EXPECT_EQ(OutSize(*c.kind), std::to_string(c.rows) + "x" + std::to_string(c.cols));
    }
    EXPECT_TRUE(this->rec.Errors().empty());
}

TYPED_TEST(TrianglesFlipsTrace, TraceSumsTheMainDiagonal) {
    using M = TypeParam;
    TraceComp trace("X", 2, 2);
    struct Case {
        int rows, cols;
        std::initializer_list<double> in;
        double sum;
    };
    // The diagonal ends at the shorter side: 2x3 sums 1 + 5 = 6, and 1x4 has only the 3.
    const Case cases[] = {
        {1, 1, {7}, 7},
        {2, 3, {1, 2, 3, 4, 5, 6}, 6},
        {1, 4, {3, 1, 1, 1}, 3},
        {3, 3, {1, 0, 0, 0, 2, 0, 0, 0, -4}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(Solve<M>(trace, {this->wires.Add(Mat<M>(c.rows, c.cols, c.in))})),
                  Expect<M>(1, 1, {c.sum}));
        EXPECT_EQ(OutSize(trace), "1x1");
    }
    EXPECT_TRUE(this->rec.Errors().empty());
}

TEST(TraceValues, LongSumsWrapInThirtyTwoBits) {
    RecordingReporter rec;
    WireSet wires;
    TraceComp trace("X", 2, 2);
    // It has to be a constant expression, since a braced list of doubles rejects an int that is
    // not one.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // 2147483647 + 2 = 2147483649, and taking away 2^32 leaves -2147483647.
    Wire* real = wires.Add(Mat<RealLong>(2, 2, {kMax, 0, 0, 2}));
    EXPECT_EQ(Text(Solve<RealLong>(trace, {real})), "[-2147483647]");
    // Real and imaginary parts wrap separately, each as 2147483647 + 1. The nines lie off the
    // diagonal and must not count.
    Wire* complex = wires.Add(Cx<ComplexLong>(2, 2, {{kMax, 1}, {9, 9}, {9, 9}, {1, kMax}}));
    EXPECT_EQ(Text(Solve<ComplexLong>(trace, {complex})), "[-2147483648-2147483648i]");
    EXPECT_TRUE(rec.Errors().empty());
}

TEST(TriangleValues, ComplexElementsKeepTheirImaginaryParts) {
    RecordingReporter rec;
    WireSet wires;
    UpTriangleComp up("X", 2, 2);
    // 5+6i lies below the diagonal and has to vanish in both parts.
    Wire* in = wires.Add(Cx<ComplexDouble>(2, 2, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}));
    EXPECT_EQ(Text(Solve<ComplexDouble>(up, {in})), "[1+2i 3+4i; 0+0i 7+8i]");
}

} // namespace
} // namespace tnw::test
