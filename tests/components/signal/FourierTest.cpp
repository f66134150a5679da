/*
 * Checks the discrete Fourier transform at two levels. The bare Transform on interleaved re, im
 * doubles must match, bit for bit, a plain reference written here, and TransformLength must pick
 * the right power of two. The FFT and IFFT components are then solved over the matrix types,
 * comparing either the text of the result or its stored elements. Expected values follow two
 * conventions that hold throughout: FFT uses the positive exponent and IFFT the negative one, and
 * neither divides by the length.
 */
#include "components/signal/FFT.h"
#include "components/signal/FourierTransform.h"
#include "components/signal/IFFT.h"
#include "support/KindTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace tnw::test {
namespace {

// The transform as written down: in place after the bit-reversal permutation, the butterfly
// positions of a stage in the outer loop with the twiddle advanced after each, the groups in
// the inner loop.
void PositionOrderTransform(double* data, std::size_t nn, int sign) {
    std::vector<double> d(data, data + 2 * nn);
    // Reverses the bits of s over as many bits as nn has below its top one, which needs nn to be a
    // power of two. With nn = 8, s = 1 gives r = 4 and s = 3 gives r = 6.
    for (std::size_t s = 0; s < nn; ++s) {
        std::size_t r = 0;
        for (std::size_t bit = 1, rest = s; bit < nn; bit <<= 1, rest >>= 1)
            r = (r << 1) | (rest & 1);
        // Swaps each pair once: without the test, s = 4 would swap back what s = 1 had exchanged.
        if (r > s) {
            std::swap(d[2 * s], d[2 * r]);
            std::swap(d[2 * s + 1], d[2 * r + 1]);
        }
    }
    // A stage joins transforms of length h into ones of 2h. For nn = 1 no stage runs and the
    // sample is returned as it came.
    for (std::size_t h = 1; h < nn; h *= 2) {
        const double theta = sign * 6.28318530717959 / static_cast<double>(2 * h);
        // Equals cos(theta) - 1, computed without subtracting two nearly equal numbers when theta
        // is small.
        const double alpha = -2.0 * std::sin(theta / 2) * std::sin(theta / 2);
        const double beta = std::sin(theta);
        double wr = 1.0;
        double wi = 0.0;
        for (std::size_t m = 0; m < h; ++m) {
            // With nn = 8, h = 2 and m = 1, a takes 1 and 5, paired with b = 3 and 7.
            for (std::size_t a = m; a < nn; a += 2 * h) {
                const std::size_t b = a + h;
                const double tr = wr * d[2 * b] - wi * d[2 * b + 1];
                const double ti = wr * d[2 * b + 1] + wi * d[2 * b];
                // The b half is written first because it still needs the old value at a.
                d[2 * b] = d[2 * a] - tr;
                d[2 * b + 1] = d[2 * a + 1] - ti;
                d[2 * a] = d[2 * a] + tr;
                d[2 * a + 1] = d[2 * a + 1] + ti;
            }
            // Multiplies the twiddle by 1 + alpha + i beta. The new real part waits in re, since
            // the line for wi needs the old wr. Regrouping these sums would change the rounding,
            // and with it the bits compared below.
            const double re = wr + (wr * alpha - wi * beta);
            wi = wi + (wr * beta + wi * alpha);
            wr = re;
        }
    }
    std::copy(d.begin(), d.end(), data);
}

TEST(Transform, GivesTheBitsOfTheInPlaceFormWithItsTwiddleRecurrence) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(-1000.0, 1000.0);
    for (std::size_t nn : {1u, 2u, 4u, 8u, 64u, 1024u}) {
        for (int sign : {1, -1}) {
            std::vector<double> data(2 * nn);
            for (double& v : data)
                v = value(random);
            std::vector<double> expected = data;
            PositionOrderTransform(expected.data(), nn, sign);
            Transform(data.data(), nn, sign);
            // Comparing bytes is stricter than comparing doubles: 0.0 and -0.0 would count as
            // different.
            EXPECT_EQ(std::memcmp(data.data(), expected.data(), data.size() * sizeof(double)), 0)
                << nn << " " << sign;
        }
    }
}

TEST(Transform, LengthIsTheLargestPowerOfTwoNotAboveTheRows) {
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2},
                                                         {5, 4}, {6, 4}, {8, 8}, {65537, 65536}};
    for (auto [rows, length] : cases)
        EXPECT_EQ(TransformLength(rows), length) << rows;
}

template <typename M> class FourierTest : public ::testing::Test {
protected:
    RecordingReporter rec;
    WireSet wires;
    FFTComp fft{"X", 2, 2};
    IFFTComp ifft{"X", 2, 2};

    std::string Fft(M value) { return Text(Solve<M>(fft, {wires.Add(std::move(value))})); }
    std::string Ifft(M value) { return Text(Solve<M>(ifft, {wires.Add(std::move(value))})); }
};
TYPED_TEST_SUITE(FourierTest, AllMatrixTypes);

// The expected text of real values: complex types show them with +0i, real types their
// magnitudes.
template <typename M> std::string Values(std::initializer_list<double> values) {
    std::vector<double> shown;
    for (double v : values)
        shown.push_back(IsComplexMatrix<M> ? v : std::fabs(v));
    M m(static_cast<int>(shown.size()), 1);
    for (std::size_t r = 0; r < shown.size(); ++r)
        SetAt(m, static_cast<std::uint32_t>(r), 0, {static_cast<ElementType<M>>(shown[r]), {}});
    return Text(m);
}

TYPED_TEST(FourierTest, SmallTransformsAndRowsBeyondThePowerOfTwo) {
    using M = TypeParam;
    // 1 row: the sample itself (real types: its magnitude).
    EXPECT_EQ(this->Fft(Reals<M>({-3})), Values<M>({-3}));
    EXPECT_EQ(this->Ifft(Reals<M>({-3})), Values<M>({-3}));
    // 2 rows: sum and difference, both ways.
    EXPECT_EQ(this->Fft(Reals<M>({5, 2})), Values<M>({7, 3}));
    EXPECT_EQ(this->Ifft(Reals<M>({2, 5})), Values<M>({7, -3}));
    // An impulse and a constant.
    EXPECT_EQ(this->Fft(Reals<M>({1, 0, 0, 0})), Values<M>({1, 1, 1, 1}));
    // Exact zeros are safe to expect: the first stage leaves 2, 0, 2, 0, so the inexact twiddle
    // multiplies only zeros.
    EXPECT_EQ(this->Fft(Reals<M>({1, 1, 1, 1})), Values<M>({4, 0, 0, 0}));
    // 6 rows: a 4-point transform, then samples 4 and 5 as they came.
    EXPECT_EQ(this->Fft(Reals<M>({1, 1, 1, 1, 7, -3})), Values<M>({4, 0, 0, 0, 7, -3}));
    // A row count that is no power of two is accepted without a message.
    EXPECT_TRUE(this->rec.messages.empty());
}

TYPED_TEST(FourierTest, ColumnsAreTransformedOnTheirOwn) {
    using M = TypeParam;
    // Values are listed row by row, so column 0 holds 1 to 4 and column 1 holds 5 to 8.
    const M both = Mat<M>(4, 2, {1, 5, 2, 6, 3, 7, 4, 8});
    const M first = Mat<M>(4, 1, {1, 2, 3, 4});
    const M second = Mat<M>(4, 1, {5, 6, 7, 8});
    const M out = Solve<M>(this->fft, {this->wires.Add(both)});
    EXPECT_EQ(OutSize(this->fft), "4x2");
    const M a = Solve<M>(this->fft, {this->wires.Add(first)});
    const M b = Solve<M>(this->fft, {this->wires.Add(second)});
    for (std::uint32_t r = 0; r < 4; ++r) {
        const auto x = Stored(out, r, 0);
        const auto y = Stored(out, r, 1);
        EXPECT_EQ(x.Re, Stored(a, r, 0).Re);
        EXPECT_EQ(x.Im, Stored(a, r, 0).Im);
        EXPECT_EQ(y.Re, Stored(b, r, 0).Re);
        EXPECT_EQ(y.Im, Stored(b, r, 0).Im);
    }
}

// The twiddles come from the recurrence alone: its values are a little off the exact ones,
// which the truncation to whole numbers shows.
TEST(Fourier, ComplexLongTruncatesTheValuesOfTheRecurrence) {
    RecordingReporter rec;
    WireSet wires;
    FFTComp fft("X", 2, 2);
    const auto in = Cx<ComplexLong>(4, 1, {{1, 0}, {2, 0}, {3, 0}, {4, 0}});
    // Row 1 is exactly -2-2i, but the quarter-turn twiddle has a real part slightly below 0. That
    // lifts the real part just above -2, which truncates to -1, while row 3 lands just below -2
    // and stays -2.
    EXPECT_EQ(Text(Solve<ComplexLong>(fft, {wires.Add(in)})), "[10+0i; -1-2i; -2+0i; -2+2i]");
    EXPECT_TRUE(rec.messages.empty());
}

// (0, 1) in row 1: FFT gives i exp(+2 pi i k / 4), IFFT i exp(-2 pi i k / 4).
TEST(Fourier, TheSignOfTheExponent) {
    WireSet wires;
    FFTComp fft("X", 2, 2);
    IFFTComp ifft("X", 2, 2);
    const auto in = Cx<ComplexDouble>(4, 1, {{0, 0}, {0, 1}, {0, 0}, {0, 0}});
    const struct {
        Component& kind;
        std::vector<std::pair<double, double>> expected;
    } cases[] = {{fft, {{0, 1}, {-1, 0}, {0, -1}, {1, 0}}},
                 {ifft, {{0, 1}, {1, 0}, {0, -1}, {-1, 0}}}};
    for (const auto& c : cases) {
        const ComplexDouble out = Solve<ComplexDouble>(c.kind, {wires.Add(in)});
        for (std::uint32_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(out.Re(k, 0), c.expected[k].first, 1e-15) << c.kind.ModelName << k;
            EXPECT_NEAR(out.Im(k, 0), c.expected[k].second, 1e-15) << c.kind.ModelName << k;
        }
    }
}

// Unscaled both ways: IFFT of FFT's result is 8 times the input.
TEST(Fourier, InverseOfTheTransformIsEightTimesTheInput) {
    WireSet wires;
    FFTComp fft("X", 2, 2);
    IFFTComp ifft("X", 2, 2);
    const auto in = Cx<ComplexDouble>(
        8, 1, {{1, -2}, {0.5, 3}, {-4, 0}, {2, 2}, {0, 0}, {7, -1}, {-3, 0.25}, {1, 1}});
    // The intermediate result must stay complex, because a real type would keep only magnitudes
    // and lose the phase that the way back needs.
    const ComplexDouble back =
        Solve<ComplexDouble>(ifft, {wires.Add(Solve<ComplexDouble>(fft, {wires.Add(in)}))});
    for (std::uint32_t r = 0; r < 8; ++r) {
        // The tolerance is wider than for the single transform above, as rounding builds up over
        // two passes and values reach 8 * 7 = 56.
        EXPECT_NEAR(back.Re(r, 0), 8 * in.Re(r, 0), 1e-12) << r;
        EXPECT_NEAR(back.Im(r, 0), 8 * in.Im(r, 0), 1e-12) << r;
    }
}

} // namespace
} // namespace tnw::test
