#include "components/signal/IntegPoly.h"
#include "support/KindTestSupport.h"

#include <cmath>

namespace tnw::test {
namespace {

class IntegPolyTest : public ::testing::Test {
protected:
    double Integral(std::initializer_list<double> limits, RealDouble function) {
        Wire* l = wires.Add(Mat<RealDouble>(1, static_cast<int>(limits.size()), limits));
        Wire* f = wires.Add(std::move(function));
        const RealDouble out = Solve<RealDouble>(integ, {l, f});
        EXPECT_EQ(OutSize(integ), "1x1");
        return out.At(0, 0);
    }
    static RealDouble Column(std::initializer_list<double> c) {
        return Mat<RealDouble>(static_cast<int>(c.size()), 1, c);
    }

    RecordingReporter rec;
    WireSet wires;
    IntegPolyComp integ{"X", 2, 2};
};

TEST_F(IntegPolyTest, SimpsonsRuleRefinedUntilTwoStagesAgree) {
    // x^2: exact from stage 2 on, within the single-precision running sum.
    EXPECT_NEAR(Integral({0, 1, 0.001}, Column({0, 0, 1})), 1.0 / 3.0, 1e-7);
    EXPECT_NEAR(Integral({1, 0, 0.001}, Column({0, 0, 1})), -1.0 / 3.0, 1e-7);
    EXPECT_EQ(Integral({1, 3, 0.001}, Column({2})), 4.0);
    // Only the rows count: a row vector is its first element alone.
    EXPECT_EQ(Integral({0, 1, 0.001}, Mat<RealDouble>(1, 3, {1, 2, 3})), 1.0);
    // x^4 to 1e-12: single precision, not 0.
    const double x4 = Integral({0, 1, 1e-12}, Column({0, 0, 0, 0, 1}));
    EXPECT_NE(x4, 0.2);
    EXPECT_NEAR(x4, 0.2, 1e-6);
    // The running sum holds 0.1 as the float nearest it, 0.100000001490116..., from stage 1 on;
    // stages 2 and 3 then agree on it. A double sum would give 0.1.
    EXPECT_DOUBLE_EQ(Integral({0, 1, 0.001}, Column({0.1})), 0.10000000149011612);
    EXPECT_TRUE(rec.messages.empty());
}

TEST_F(IntegPolyTest, IntegralsThatEndWithZero) {
    EXPECT_EQ(Integral({0, 1, 0.001}, Column({0, 0})), 0.0); // zero polynomial, at stage 7
    EXPECT_EQ(Integral({2, 2, 0.001}, Column({1, 5})), 0.0); // a = b
    EXPECT_EQ(Integral({0, 1, 0}, Column({0, 0, 1})), 0.0);  // tol 0 never passes
    EXPECT_TRUE(rec.messages.empty());
    // No tol given: its read is reported and counts 0.
    EXPECT_EQ(Integral({0, 1}, Column({1})), 0.0);
    EXPECT_EQ(rec.Errors(), Errors({"Attempt to access an element not in the range"}));
}

TEST_F(IntegPolyTest, SingleStepsOfTheRules) {
    const std::vector<double> p = {1, 2, 3};
    EXPECT_EQ(IntegPolyComp::EvalPolynomial(p, 2.0), 17.0);
    EXPECT_EQ(IntegPolyComp::EvalPolynomial({}, 2.0), 0.0);
    EXPECT_EQ(IntegPolyComp::Integrate({0, 3}, 0, 2, 1), 6.0);
}

// Integers are read as they are and the result truncated: 3x over [0 2] with tol 1 ends at
// stage 2 with 6 (stage 1 gave 8).
TEST_F(IntegPolyTest, LongIntegrationAndTypesWithoutAnIntegral) {
    Wire* l = wires.Add(Mat<RealLong>(1, 3, {0, 2, 1}));
    Wire* f = wires.Add(Mat<RealLong>(2, 1, {0, 3}));
    EXPECT_EQ(Text(Solve<RealLong>(integ, {l, f})), "[6]");
    Wire* third = wires.Add(Mat<RealLong>(1, 3, {0, 1, 1}));
    Wire* half = wires.Add(Mat<RealLong>(2, 1, {0, 1}));
    EXPECT_EQ(Text(Solve<RealLong>(integ, {third, half})), "[0]");
    EXPECT_TRUE(rec.messages.empty());

    // Complex limits: no integral, a zero.
    Wire* cl = wires.Add(Mat<ComplexDouble>(1, 3, {0, 1, 1}));
    Wire* cf = wires.Add(Mat<ComplexDouble>(1, 1, {1}));
    EXPECT_EQ(Text(Solve<ComplexDouble>(integ, {cl, cf})), "[0+0i]");
    EXPECT_EQ(Text(Solve<ComplexLong>(integ, {cl, cf})), "[0+0i]");
    EXPECT_TRUE(rec.messages.empty());

    // A function of another type than the limits: its reader's message, then zeros.
    Wire* realLimits = wires.Add(Mat<RealDouble>(1, 3, {0, 1, 0.001}));
    EXPECT_EQ(Text(Solve<RealDouble>(integ, {realLimits, f})), "[0]");
    EXPECT_EQ(rec.Errors(), Errors({"No valid Real Double matrix"}));
}

} // namespace
} // namespace tnw::test
