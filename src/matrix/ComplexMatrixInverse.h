/*
 * Inverts a square complex matrix and computes its determinant on working copies, so the elements
 * of the matrix itself stay untouched. Both run the shared elimination with ComplexField
 * arithmetic and rank pivots by Modulus. A failed inverse reports and returns a copy of the input,
 * while a failed determinant reports, clears DetRe and DetIm and returns false.
 */
#pragma once
// Inverse and determinant of ComplexMatrix; included at the end of ComplexMatrix.h.

#include "matrix/MatrixElimination.h"

#include <cmath>

namespace tnw {

template <typename T> T ComplexMatrix<T>::Modulus(T re, T im) noexcept {
    if constexpr (elem::IsLong<T>) {
        // Squares summed in 32 bits; a sum that wrapped negative has no root and counts as 0.
        const T sum = celem::Norm(re, im);
        return sum < 0 ? 0 : static_cast<T>(std::sqrt(static_cast<double>(sum)));
    } else {
        return std::sqrt(re * re + im * im);
    }
}

template <typename T> ComplexMatrix<T> ComplexMatrix<T>::Inverse() const {
    if (NumRows != NumCols) {
        ReportError("Matrix must be square for inverse");
        return *this;
    }
    const std::ptrdiff_t n = NumRows;
    if (n == 0) {
        ReportError("Matrix is singular or nearly.Invese does not exist");
        return *this;
    }
    // Each working row holds 2n elements: the matrix on the left and the identity on the right.
    // The constructor zero-fills, so only the real ones on the diagonal need setting: for n = 2,
    // wRow is 8 and row 1 gets its one at part 8 + 3 * 2 = 14.
    ComplexMatrix work(n, 2 * n);
    if (!work.HasStorage()) return *this;
    T* w = work.Elements.data();
    const std::ptrdiff_t wRow = 2 * n * 2; // parts in one working row
    for (std::ptrdiff_t r = 0; r < n; ++r) {
        std::copy_n(Elements.data() + r * n * 2, n * 2, w + r * wRow);
        w[r * wRow + (n + r) * 2] = T(1);
    }
    using Value = detail::ComplexValue<T>;
    const auto outcome = detail::GaussJordan<detail::ComplexField<T>>(
        w, n, Tolerance, [](Value v) { return static_cast<double>(Modulus(v.re, v.im)); });
    if (outcome == detail::InverseOutcome::Singular) {
        ReportError("Matrix is singular or nearly.Invese does not exist");
        return *this;
    }
    if (outcome == detail::InverseOutcome::ZeroPivot) {
        ReportError("Attempt to divide by zero in Inverse");
        return *this;
    }
    ComplexMatrix result(n, n);
    for (std::ptrdiff_t r = 0; r < n; ++r)
        std::copy_n(w + r * wRow + n * 2, n * 2, result.Elements.data() + r * n * 2);
    return result;
}

template <typename T> bool ComplexMatrix<T>::Determinant() {
    const std::ptrdiff_t n = NumRows;
    detail::ComplexValue<T> det{};
    // The order comes from the row count; too few columns would leave rows short.
    bool found = n > 0 && NumCols >= NumRows;
    if (found) {
        // Elimination overwrites its input, so it gets a copy. Reading through as_const avoids the
        // non-const begin, which would first detach shared elements.
        std::vector<T> work(std::as_const(Elements).begin(), std::as_const(Elements).end());
        using Value = detail::ComplexValue<T>;
        found = detail::GaussDeterminant<detail::ComplexField<T>>(
            work.data(), n, NumCols, Tolerance,
            [](Value v) { return static_cast<double>(Modulus(v.re, v.im)); }, det);
    }
    if (!found) {
        ReportError("Matrix is singular or nearly.Determinant cannot be found");
        DetRe = 0;
        DetIm = 0;
        return false;
    }
    DetRe = det.re;
    DetIm = det.im;
    return true;
}

} // namespace tnw
