#pragma once
// Gauss-Jordan inverse and Gaussian determinant, written once over the element field.
// The field says how one element is loaded, stored and combined (real or complex parts,
// double or wrapping 32-bit); the matrix classes supply the magnitude used for pivots.

#include "matrix/ElementOps.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tnw::detail {

template <typename T> struct RealField {
    using Part = T;
    using Value = T;
    static constexpr std::ptrdiff_t kWidth = 1;

    static Value Load(const T* p) noexcept { return *p; }
    static void Store(T* p, Value v) noexcept { *p = v; }
    static Value One() noexcept { return T(1); }
    static Value Sub(Value a, Value b) noexcept { return elem::Sub(a, b); }
    static Value Mul(Value a, Value b) noexcept { return elem::Mul(a, b); }
    static Value Div(Value a, Value b) noexcept { return elem::Div(a, b); }
    static bool IsZeroDivisor(Value v) noexcept { return elem::IsZeroDivisor(v); }
    // A divisor that integer division cannot take (doubles divide by anything).
    static bool IsHardZero(Value v) noexcept {
        if constexpr (elem::IsLong<T>)
            return v == 0;
        else
            return false;
    }
    // sign * det * last in floating point; 32-bit elements truncate the product.
    static Value Final(double sign, Value det, Value last) noexcept {
        if constexpr (elem::IsLong<T>)
            return DoubleToLong(sign * static_cast<double>(det) * static_cast<double>(last));
        else
            return sign * det * last;
    }
};

template <typename T> struct ComplexValue {
    T re;
    T im;
};

template <typename T> struct ComplexField {
    using Part = T;
    using Value = ComplexValue<T>;
    static constexpr std::ptrdiff_t kWidth = 2;

    static Value Load(const T* p) noexcept { return {p[0], p[1]}; }
    static void Store(T* p, Value v) noexcept {
        p[0] = v.re;
        p[1] = v.im;
    }
    static Value One() noexcept { return {T(1), T(0)}; }
    static Value Sub(Value a, Value b) noexcept {
        return {elem::Sub(a.re, b.re), elem::Sub(a.im, b.im)};
    }
    static Value Mul(Value a, Value b) noexcept {
        Value v;
        celem::Mul(a.re, a.im, b.re, b.im, v.re, v.im);
        return v;
    }
    static Value Div(Value a, Value b) noexcept {
        Value v;
        celem::Div(a.re, a.im, b.re, b.im, v.re, v.im);
        return v;
    }
    static bool IsZeroDivisor(Value v) noexcept { return celem::IsZeroDivisor(v.re, v.im); }
    static bool IsHardZero(Value v) noexcept {
        if constexpr (elem::IsLong<T>)
            return celem::Norm(v.re, v.im) == 0;
        else
            return false;
    }
    static Value Final(double sign, Value det, Value last) noexcept {
        const double dr = sign * static_cast<double>(det.re);
        const double di = sign * static_cast<double>(det.im);
        const double lr = static_cast<double>(last.re);
        const double li = static_cast<double>(last.im);
        return {elem::FromDouble<T>(dr * lr - di * li), elem::FromDouble<T>(dr * li + di * lr)};
    }
};

enum class InverseOutcome { Done, Singular, ZeroPivot };

struct PivotChoice {
    std::ptrdiff_t Row;
    double Magnitude;
};

// Partial pivoting: of the rows from `col` down to n - 1, the one whose element in column col
// has the largest magnitude (the first of equals).
template <typename F, typename At, typename Magnitude>
PivotChoice LargestInColumn(At at, std::ptrdiff_t col, std::ptrdiff_t n, Magnitude magnitude) {
    PivotChoice best{col, magnitude(F::Load(at(col, col)))};
    for (std::ptrdiff_t r = col + 1; r < n; ++r) {
        const double m = magnitude(F::Load(at(r, col)));
        if (m > best.Magnitude) best = {r, m};
    }
    return best;
}

// row := row - f * other, element by element over the columns c0 up to c1.
template <typename F>
void SubtractMultiple(typename F::Part* row, typename F::Value f, const typename F::Part* other,
                      std::ptrdiff_t c0, std::ptrdiff_t c1) {
    constexpr std::ptrdiff_t W = F::kWidth;
    for (std::ptrdiff_t c = c0; c < c1; ++c)
        F::Store(row + c * W, F::Sub(F::Load(row + c * W), F::Mul(f, F::Load(other + c * W))));
}

// Inverts in place the working matrix w: n rows of 2n elements, the matrix in the left half and
// the identity in the right half; on Done the right half holds the inverse.
template <typename F, typename Magnitude>
InverseOutcome GaussJordan(typename F::Part* w, std::ptrdiff_t n, double tolerance,
                           Magnitude magnitude) {
    using Value = typename F::Value;
    constexpr std::ptrdiff_t W = F::kWidth;
    const std::ptrdiff_t cols = 2 * n;
    const auto at = [w, cols](std::ptrdiff_t r, std::ptrdiff_t c) {
        return w + (r * cols + c) * W;
    };

    for (std::ptrdiff_t s = 0; s < n - 1; ++s) {
        const PivotChoice p = LargestInColumn<F>(at, s, n, magnitude);
        if (p.Magnitude < tolerance) return InverseOutcome::Singular;
        if (p.Row != s) std::swap_ranges(at(s, s), at(s, cols), at(p.Row, s));

        const Value pivot = F::Load(at(s, s));
        if (F::IsHardZero(pivot)) return InverseOutcome::ZeroPivot;
        for (std::ptrdiff_t c = s + 1; c < cols; ++c)
            F::Store(at(s, c), F::Div(F::Load(at(s, c)), pivot));

        const typename F::Part* pivotRow = at(s, 0);
        for (std::ptrdiff_t r = s + 1; r < n; ++r) {
            typename F::Part* row = at(r, 0);
            SubtractMultiple<F>(row, F::Load(row + s * W), pivotRow, s + 1, cols);
        }
    }

    const Value last = F::Load(at(n - 1, n - 1));
    if (F::IsZeroDivisor(last)) return InverseOutcome::ZeroPivot;
    for (std::ptrdiff_t c = n; c < cols; ++c)
        F::Store(at(n - 1, c), F::Div(F::Load(at(n - 1, c)), last));

    // Back substitution. Rows r are taken in increasing order for every element, as in the
    // column-by-column form, but row after row so that the inner loop runs along memory.
    for (std::ptrdiff_t s = n - 2; s >= 0; --s) {
        typename F::Part* row = at(s, 0);
        for (std::ptrdiff_t r = s + 1; r < n; ++r)
            SubtractMultiple<F>(row, F::Load(row + r * W), at(r, 0), n, cols);
    }
    return InverseOutcome::Done;
}

// Gaussian elimination of the leading n x n block of w (rows of `stride` elements) in place.
// False when a pivot is below the tolerance; otherwise result holds the determinant.
template <typename F, typename Magnitude>
bool GaussDeterminant(typename F::Part* w, std::ptrdiff_t n, std::ptrdiff_t stride,
                      double tolerance, Magnitude magnitude, typename F::Value& result) {
    using Value = typename F::Value;
    constexpr std::ptrdiff_t W = F::kWidth;
    const auto at = [w, stride](std::ptrdiff_t r, std::ptrdiff_t c) {
        return w + (r * stride + c) * W;
    };

    double sign = 1;
    Value det = F::One();
    for (std::ptrdiff_t pos = 0; pos < n - 1; ++pos) {
        const PivotChoice p = LargestInColumn<F>(at, pos, n, magnitude);
        if (p.Magnitude < tolerance) return false;
        if (p.Row != pos) {
            std::swap_ranges(at(pos, 0), at(pos, n), at(p.Row, 0));
            sign = -sign;
        }

        const Value pivot = F::Load(at(pos, pos));
        if (F::IsHardZero(pivot)) return false;
        det = F::Mul(det, pivot);
        for (std::ptrdiff_t c = pos; c < n; ++c)
            F::Store(at(pos, c), F::Div(F::Load(at(pos, c)), pivot));

        const typename F::Part* pivotRow = at(pos, 0);
        for (std::ptrdiff_t r = pos + 1; r < n; ++r) {
            typename F::Part* row = at(r, 0);
            SubtractMultiple<F>(row, F::Load(row + pos * W), pivotRow, pos, n);
        }
    }
    result = F::Final(sign, det, F::Load(at(n - 1, n - 1)));
    return true;
}

} // namespace tnw::detail
