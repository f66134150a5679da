#pragma once
// The delay sum that the coefficient filters compute: every column of the input filtered down
// its rows, Out(r, k) = sum over the delays i = 0 .. min(N - 1, r) of In(r - i, k) · h_i.

#include "components/kit/ElementAccess.h"
#include "core/Report.h"
#include "matrix/ElementOps.h"
#include "model/MatrixKinds.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tnw {

// The multiplier of each delay.
template <typename M> using Taps = std::vector<Element<ElementType<M>>>;

// h_i := element (i, column) of the coefficients for i = 0 .. count - 1, each read once through
// the checked accessor, so a row beyond the matrix is reported once and counts 0.
template <typename M> Taps<M> ReadTaps(const M& coefficients, int count, std::uint32_t column) {
    Taps<M> taps;
    taps.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        taps.push_back(GetAt(coefficients, static_cast<std::uint32_t>(i), column));
    return taps;
}

// The sum, each output element added up over the delays in their order, starting at zero. This
// is exactly the sum of one shifted term matrix per delay added up in delay order: where a delay
// has no term the matrix addition adds +0.0, which changes no sum that starts at +0.0.
// With stopWhenAborted, an aborted run ends the sum at the next output row.
template <typename M> M DelaySum(const M& in, const Taps<M>& taps, bool stopWhenAborted) {
    using T = ElementType<M>;
    const std::uint32_t rows = in.GetRows();
    const std::uint32_t cols = in.GetColumns();
    M out(rows, cols);
    if (!in.HasStorage() || !out.HasStorage()) return out;
    constexpr std::size_t width = IsComplexMatrix<M> ? 2 : 1;
    const std::size_t rowStep = static_cast<std::size_t>(cols) * width;
    const T* x = in.Data();
    T* y = out.Data();
    for (std::uint32_t r = 0; r < rows; ++r) {
        if (stopWhenAborted && RunState::Aborted()) break;
        const std::size_t delays = std::min<std::size_t>(taps.size(), std::size_t{r} + 1);
        for (std::uint32_t k = 0; k < cols; ++k) {
            // Index of In(r - i, k); it wraps harmlessly after the last delay.
            std::size_t at = r * rowStep + k * width;
            T re{};
            T im{};
            for (std::size_t i = 0; i < delays; ++i, at -= rowStep) {
                const T* term = x + at;
                if constexpr (IsComplexMatrix<M>) {
                    T pr;
                    T pi;
                    celem::Mul(term[0], term[1], taps[i].Re, taps[i].Im, pr, pi);
                    re = elem::Add(re, pr);
                    im = elem::Add(im, pi);
                } else {
                    re = elem::Add(re, elem::Mul(term[0], taps[i].Re));
                }
            }
            T* target = y + r * rowStep + k * width;
            target[0] = re;
            if constexpr (IsComplexMatrix<M>) target[1] = im;
        }
    }
    return out;
}

} // namespace tnw
