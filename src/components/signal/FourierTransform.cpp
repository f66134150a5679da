#include "components/signal/FourierTransform.h"

#include <utility>

namespace tnw {

namespace {

// 2 pi as the transform has always taken it.
constexpr double kTwoPi = 6.28318530717959;

void SwapValues(double* data, std::size_t a, std::size_t b) {
    std::swap(data[2 * a], data[2 * b]);
    std::swap(data[2 * a + 1], data[2 * b + 1]);
}

} // namespace

std::size_t TransformLength(std::size_t rows) {
    std::size_t length = 1;
    while (rows / 2 > 0) {
        rows /= 2;
        length *= 2;
    }
    return rows == 0 ? 0 : length;
}

void Transform(double* data, std::size_t nn, int sign) {
    if (nn < 2) return;
    // Bit-reversal permutation.
    for (std::size_t s = 0, r = 0; s < nn; ++s) {
        if (r > s) SwapValues(data, s, r);
        std::size_t bit = nn >> 1;
        while (bit > 0 && (r & bit)) {
            r ^= bit;
            bit >>= 1;
        }
        r |= bit;
    }
    // Butterflies combining transforms of length h into 2h. The stage's twiddles are advanced
    // once per butterfly position as the recurrence prescribes and kept, so the butterflies can
    // be walked group by group; each still meets the very twiddle of its position.
    std::vector<double> twiddleRe(nn / 2);
    std::vector<double> twiddleIm(nn / 2);
    for (std::size_t h = 1; h < nn; h *= 2) {
        const double theta = sign * (kTwoPi / static_cast<double>(2 * h));
        const double halfSine = std::sin(0.5 * theta);
        const double alpha = -2.0 * halfSine * halfSine;
        const double beta = std::sin(theta);
        double wr = 1.0;
        double wi = 0.0;
        for (std::size_t m = 0; m < h; ++m) {
            twiddleRe[m] = wr;
            twiddleIm[m] = wi;
            const double previous = wr;
            wr = wr * alpha - wi * beta + wr;
            wi = wi * alpha + previous * beta + wi;
        }
        for (std::size_t group = 0; group < nn; group += 2 * h) {
            double* a = data + 2 * group;
            double* b = a + 2 * h;
            for (std::size_t m = 0; m < h; ++m) {
                const double tr = twiddleRe[m] * b[2 * m] - twiddleIm[m] * b[2 * m + 1];
                const double ti = twiddleRe[m] * b[2 * m + 1] + twiddleIm[m] * b[2 * m];
                b[2 * m] = a[2 * m] - tr;
                b[2 * m + 1] = a[2 * m + 1] - ti;
                a[2 * m] += tr;
                a[2 * m + 1] += ti;
            }
        }
    }
}

} // namespace tnw
