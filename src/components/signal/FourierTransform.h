#pragma once
// The radix-2 fast Fourier transform of FFT and IFFT, and the evaluation that transforms every
// column of a matrix with it.

#include "components/kit/ElementAccess.h"
#include "core/Int32.h"
#include "model/MatrixKinds.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tnw {

// The transform of one length nn (a power of two) and exponent sign (+1 or -1), made once and
// run on any number of sample sets: each replaced in place (nn complex samples as 2 nn
// interleaved doubles) by X_k = sum over n of x_n exp(sign 2 pi i n k / nn), unscaled.
class TransformPlan {
public:
    TransformPlan(std::size_t nn, int sign);
    void Execute(double* data);

private:
    std::size_t m_length;
    // Each stage's twiddles in turn, stage h holding h of them.
    std::vector<double> m_twiddleRe;
    std::vector<double> m_twiddleIm;
    // The partial transforms as real and imaginary arrays, read from one pair and written to
    // the other by each stage.
    std::vector<double> m_re[2];
    std::vector<double> m_im[2];
};

// One transform of nn samples.
void Transform(double* data, std::size_t nn, int sign);

// The largest power of two not above rows (0 for 0).
std::size_t TransformLength(std::size_t rows);

// Every column of the input on its own: the first TransformLength(rows) samples transformed,
// the samples below them unchanged. Complex types keep both parts (integers truncated toward
// zero); real types give magnitudes.
template <typename M> M TransformColumns(const M& in, int sign) {
    using T = ElementType<M>;
    const std::uint32_t rows = in.GetRows();
    const std::uint32_t cols = in.GetColumns();
    M out(rows, cols);
    if (!in.HasStorage() || !out.HasStorage()) return out;
    const std::size_t length = TransformLength(rows);
    std::vector<double> samples(2 * static_cast<std::size_t>(rows));
    TransformPlan plan(length, sign);
    for (std::uint32_t c = 0; c < cols; ++c) {
        for (std::uint32_t s = 0; s < rows; ++s) {
            const Element<T> e = Stored(in, s, c);
            samples[2 * s] = static_cast<double>(e.Re);
            samples[2 * s + 1] = static_cast<double>(e.Im);
        }
        plan.Execute(samples.data());
        for (std::uint32_t s = 0; s < rows; ++s) {
            const double re = samples[2 * s];
            const double im = samples[2 * s + 1];
            if constexpr (IsComplexMatrix<M>)
                Store(out, s, c, {elem::FromDouble<T>(re), elem::FromDouble<T>(im)});
            else
                Store(out, s, c, {elem::FromDouble<T>(std::sqrt(re * re + im * im)), T{}});
        }
    }
    return out;
}

} // namespace tnw
