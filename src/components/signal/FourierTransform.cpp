#include "components/signal/FourierTransform.h"

namespace tnw {

namespace {

// 2 pi as the transform has always taken it.
constexpr double kTwoPi = 6.28318530717959;

// count butterflies k = 0 .. count - 1 of one partial transform: a and b the elements k of its
// two halves, y its element k (a - t goes to y + h).
inline void Butterflies(const double* __restrict wRe, const double* __restrict wIm,
                        const double* __restrict aRe, const double* __restrict aIm,
                        const double* __restrict bRe, const double* __restrict bIm,
                        double* __restrict yRe, double* __restrict yIm, std::size_t h,
                        std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        const double tr = wRe[k] * bRe[k] - wIm[k] * bIm[k];
        const double ti = wRe[k] * bIm[k] + wIm[k] * bRe[k];
        yRe[k] = aRe[k] + tr;
        yIm[k] = aIm[k] + ti;
        yRe[k + h] = aRe[k] - tr;
        yIm[k + h] = aIm[k] - ti;
    }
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

TransformPlan::TransformPlan(std::size_t nn, int sign) : m_length(nn) {
    if (nn < 2) return;
    for (int i = 0; i < 2; ++i) {
        m_re[i].resize(nn);
        m_im[i].resize(nn);
    }
    m_twiddleRe.reserve(nn - 1);
    m_twiddleIm.reserve(nn - 1);
    // The stage combining transforms of length h into 2h turns its twiddle by theta after each
    // of its h butterfly positions, by the rotation recurrence alone, in that order. The values
    // are kept, so the butterflies can run in any order: each still meets the very twiddle of
    // its position.
    for (std::size_t h = 1; h < nn; h *= 2) {
        const double theta = sign * (kTwoPi / static_cast<double>(2 * h));
        const double halfSine = std::sin(0.5 * theta);
        const double alpha = -2.0 * halfSine * halfSine;
        const double beta = std::sin(theta);
        double wr = 1.0;
        double wi = 0.0;
        for (std::size_t m = 0; m < h; ++m) {
            m_twiddleRe.push_back(wr);
            m_twiddleIm.push_back(wi);
            const double previous = wr;
            wr = wr * alpha - wi * beta + wr;
            wi = wi * alpha + previous * beta + wi;
        }
    }
}

// The radix-2 decimation in time. Stage h joins the transforms of length h of the samples n
// = q + r t and n = q + r / 2 + r t (r = nn / h) into the one of length 2h of the samples n = q
// + (r / 2) t: with a and b their elements k, t := w_k b, element k := a + t and element k + h
// := a - t. These are the butterflies of the in-place form after its bit-reversal permutation,
// each with the same operands and twiddle; only where the partial transforms are kept differs.
// Kept as [q][k], they need no permutation and are read and written in runs.
void TransformPlan::Execute(double* data) {
    const std::size_t nn = m_length;
    if (nn < 2) return;
    int from = 0;
    for (std::size_t s = 0; s < nn; ++s) {
        m_re[from][s] = data[2 * s];
        m_im[from][s] = data[2 * s + 1];
    }
    const double* wRe = m_twiddleRe.data();
    const double* wIm = m_twiddleIm.data();
    for (std::size_t h = 1; h < nn; wRe += h, wIm += h, h *= 2) {
        const std::size_t half = nn / (2 * h);
        const double* xRe = m_re[from].data();
        const double* xIm = m_im[from].data();
        double* yRe = m_re[1 - from].data();
        double* yIm = m_im[1 - from].data();
        if (h < 4) {
            // Short transforms: along q, the twiddle fixed.
            for (std::size_t k = 0; k < h; ++k)
                for (std::size_t q = 0; q < half; ++q)
                    Butterflies(wRe + k, wIm + k, xRe + q * h + k, xIm + q * h + k,
                                xRe + (q + half) * h + k, xIm + (q + half) * h + k,
                                yRe + 2 * q * h + k, yIm + 2 * q * h + k, h, 1);
        } else {
            for (std::size_t q = 0; q < half; ++q)
                Butterflies(wRe, wIm, xRe + q * h, xIm + q * h, xRe + (q + half) * h,
                            xIm + (q + half) * h, yRe + 2 * q * h, yIm + 2 * q * h, h, h);
        }
        from = 1 - from;
    }
    for (std::size_t s = 0; s < nn; ++s) {
        data[2 * s] = m_re[from][s];
        data[2 * s + 1] = m_im[from][s];
    }
}

void Transform(double* data, std::size_t nn, int sign) {
    TransformPlan(nn, sign).Execute(data);
}

} // namespace tnw
