#pragma once
// Inverse and determinant of RealMatrix; included at the end of RealMatrix.h.

#include "matrix/MatrixElimination.h"

namespace tnw {

template <typename T> double RealMatrix<T>::Abs(T value) noexcept {
    // Taken as a double so that the most negative 32-bit value has its true magnitude.
    return std::fabs(static_cast<double>(value));
}

template <typename T> RealMatrix<T> RealMatrix<T>::Inverse() const {
    if (NumRows != NumCols) {
        ReportError("Matrix must be square for inverse");
        return *this;
    }
    const std::ptrdiff_t n = NumRows;
    if (n == 0) {
        ReportError("Matrix is singular or nearly.Invese does not exist");
        return *this;
    }
    RealMatrix work(n, 2 * n);
    if (!work.HasStorage()) return *this;
    T* w = work.Elements.data();
    for (std::ptrdiff_t r = 0; r < n; ++r) {
        std::copy_n(Elements.data() + r * n, n, w + r * 2 * n);
        w[r * 2 * n + n + r] = T(1);
    }
    const auto outcome =
        detail::GaussJordan<detail::RealField<T>>(w, n, Tolerance, [](T v) { return Abs(v); });
    if (outcome == detail::InverseOutcome::Singular) {
        ReportError("Matrix is singular or nearly.Invese does not exist");
        return *this;
    }
    if (outcome == detail::InverseOutcome::ZeroPivot) {
        ReportError("Attempt to divide by zero in Inverse");
        return *this;
    }
    RealMatrix result(n, n);
    for (std::ptrdiff_t r = 0; r < n; ++r)
        std::copy_n(w + r * 2 * n + n, n, result.Elements.data() + r * n);
    return result;
}

template <typename T> T RealMatrix<T>::Determinant() const {
    const std::ptrdiff_t n = NumRows;
    // The order comes from the row count; too few columns would leave rows short.
    if (n == 0 || NumCols < NumRows) {
        ReportError("Matrix is singular or nearly.Determinant cannot be found");
        return T(0);
    }
    std::vector<T> work(Elements.begin(), Elements.end());
    T det{};
    if (!detail::GaussDeterminant<detail::RealField<T>>(
            work.data(), n, NumCols, Tolerance, [](T v) { return Abs(v); }, det)) {
        ReportError("Matrix is singular or nearly.Determinant cannot be found");
        return T(0);
    }
    return det;
}

} // namespace tnw
