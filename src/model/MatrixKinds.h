#pragma once
// Small helpers for code written once over the four matrix types.

#include "matrix/ComplexMatrix.h"
#include "matrix/RealMatrix.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace tnw {

using ComplexLong = ComplexMatrix<std::int32_t>;
using ComplexDouble = ComplexMatrix<double>;
using RealLong = RealMatrix<std::int32_t>;
using RealDouble = RealMatrix<double>;

template <typename M> inline constexpr bool IsComplexMatrix = false;
template <typename T> inline constexpr bool IsComplexMatrix<ComplexMatrix<T>> = true;

// Everything but the elements: range, range check, warning count, tolerance.
template <typename M> bool SameMatrixState(const M& a, const M& b) {
    bool same = a.GetCheckRange() == b.GetCheckRange() &&
                a.GetOverflowCount() == b.GetOverflowCount() &&
                a.GetMinValue() == b.GetMinValue() && a.GetMaxValue() == b.GetMaxValue() &&
                a.GetTolerance() == b.GetTolerance();
    if constexpr (IsComplexMatrix<M>) same = same && a.DetRe == b.DetRe && a.DetIm == b.DetIm;
    return same;
}

// dst := src by the assignment rule (elements only, equal sizes only, else the size message).
// When the two differ in nothing but their elements, src's storage is taken over instead of
// copied, which leaves exactly the same dst.
template <typename M> void AssignElements(M& dst, M&& src) {
    if (dst.GetRows() == src.GetRows() && dst.GetColumns() == src.GetColumns() &&
        SameMatrixState(dst, src)) {
        dst.Swap(src);
        return;
    }
    dst = src;
}

// A new rows x cols matrix assigned src by the assignment rule; src itself when it already is
// such a matrix and carries nothing of its own but its elements, which gives the same matrix.
template <typename M> M SizedCopy(std::int64_t rows, std::int64_t cols, M&& src) {
    static const M fresh(1, 1);
    if (rows >= 1 && cols >= 1 && src.GetRows() == rows && src.GetColumns() == cols &&
        SameMatrixState(src, fresh))
        return std::move(src);
    M dst(rows, cols);
    AssignElements(dst, std::move(src));
    return dst;
}

// Replaces m whole by a new zero matrix of rows x cols.
template <typename M> void ReplaceMatrix(M& m, std::int64_t rows, std::int64_t cols) {
    M fresh(rows, cols);
    m.Swap(fresh);
}

} // namespace tnw
