/*
 * Computes sums, differences, products and quotients into a new matrix, leaving both operands'
 * elements unchanged. Addition, subtraction and the products of scalars or matching vectors go
 * through ElementWise, where a 1 x 1 operand is applied to each element of the other. The
 * row-by-column product and the division have loops of their own. Mismatched sizes, or a range
 * check that fails, give a copy of right instead of the result.
 */
#pragma once
// Arithmetic operators of ComplexMatrix; included at the end of ComplexMatrix.h.

#include "matrix/MatrixProduct.h"

namespace tnw {

template <typename T>
template <typename Op>
ComplexMatrix<T> ComplexMatrix<T>::ElementWise(const ComplexMatrix& right, Op op,
                                               const char* sizeMessage) {
    const bool leftScalar = NumRows == 1 && NumCols == 1;
    const bool rightScalar = right.NumRows == 1 && right.NumCols == 1;
    const bool same = NumRows == right.NumRows && NumCols == right.NumCols;
    if (!leftScalar && !rightScalar && !same) {
        ReportError(sizeMessage);
        return right;
    }
    const ComplexMatrix& shape = leftScalar ? right : *this;
    // The elements can stay unset because the loop below writes both parts of each one. If storage
    // could not be obtained, size() is 0, the loops do nothing and the empty result is returned.
    ComplexMatrix result(shape.NumRows, shape.NumCols, detail::Unset{});
    const std::size_t count = result.Elements.size();
    T* out = result.Elements.data();
    // The const data() reads in place; the non-const one would copy elements still shared with
    // another matrix.
    const T* l = std::as_const(Elements).data();
    const T* r = right.Elements.data();
    for (std::size_t i = 0; i < count; i += 2) {
        const std::size_t li = leftScalar ? 0 : i;
        const std::size_t ri = rightScalar && !leftScalar ? 0 : i;
        op(l[li], l[li + 1], r[ri], r[ri + 1], out[i], out[i + 1]);
    }
    if (CheckRangeOn) {
        bool ok = true;
        // Checking goes on after a failure so that each element out of range is counted in
        // OverflowCount; the fifth failure aborts a run in progress.
        for (std::size_t i = 0; i < count; i += 2)
            if (!CheckRange(out[i], out[i + 1])) ok = false;
        if (!ok) return right;
    }
    return result;
}

template <typename T> ComplexMatrix<T> ComplexMatrix<T>::operator+(const ComplexMatrix& right) {
    return ElementWise(
        right,
        [](T a, T b, T c, T d, T& re, T& im) {
            re = elem::Add(a, c);
            im = elem::Add(b, d);
        },
        "Add Complex Matrix sizes do not match");
}

template <typename T> ComplexMatrix<T> ComplexMatrix<T>::operator-(const ComplexMatrix& right) {
    return ElementWise(
        right,
        [](T a, T b, T c, T d, T& re, T& im) {
            re = elem::Sub(a, c);
            im = elem::Sub(b, d);
        },
        "Subtract Complex Matrix sizes do not match");
}

template <typename T> ComplexMatrix<T> ComplexMatrix<T>::operator*(const ComplexMatrix& right) {
    const std::uint32_t m = NumRows, n = NumCols, p = right.NumRows, q = right.NumCols;
    const bool leftScalar = m == 1 && n == 1;
    const bool rightScalar = p == 1 && q == 1;
    const bool rows = m == 1 && n != 1 && p == 1 && q != 1 && n == q;
    const bool cols = m != 1 && n == 1 && p != 1 && q == 1 && m == p;
    // Two rows of equal length, or two such columns, multiply element by element: 1 x 3 times 1 x
    // 3 gives 1 x 3. The sizes already fit here, so the empty message is never shown.
    if (leftScalar || rightScalar || rows || cols) return ElementWise(right, celem::Mul<T>, "");
    if (n != p) {
        ReportError("Cannot multiply matrices. Columns left not equaul Rows of right");
        return right;
    }
    ComplexMatrix result(m, q);
    if (!result.HasStorage()) return result;
    if (!CheckRangeOn) {
        detail::ComplexProduct(std::as_const(Elements).data(), right.Elements.data(),
                               result.Elements.data(), m, n, q);
        return result;
    }
    // With checking on every running sum is checked, element after element.
    T* out = result.Elements.data();
    const T* l = std::as_const(Elements).data();
    const T* r = right.Elements.data();
    bool ok = true;
    for (std::uint32_t i = 0; i < m; ++i)
        for (std::uint32_t c = 0; c < q; ++c) {
            T sr = 0, si = 0;
            for (std::uint32_t k = 0; k < n; ++k) {
                const std::size_t li = 2 * (static_cast<std::size_t>(i) * n + k);
                const std::size_t ri = 2 * (static_cast<std::size_t>(k) * q + c);
                T pr, pi;
                celem::Mul(l[li], l[li + 1], r[ri], r[ri + 1], pr, pi);
                sr = elem::Add(sr, pr);
                si = elem::Add(si, pi);
                // A sum may leave the range and come back: real products 200, 100, -100 with
                // imaginary parts 0 and limits 0 to 255 run 200, 300, 200, and the 300 makes the
                // whole product fail.
                if (!CheckRange(sr, si)) ok = false;
            }
            const std::size_t oi = 2 * (static_cast<std::size_t>(i) * q + c);
            out[oi] = sr;
            out[oi + 1] = si;
        }
    if (!ok) return right;
    return result;
}

template <typename T> ComplexMatrix<T> ComplexMatrix<T>::operator/(const ComplexMatrix& right) {
    const bool leftScalar = NumRows == 1 && NumCols == 1;
    const bool rightScalar = right.NumRows == 1 && right.NumCols == 1;
    const bool same = NumRows == right.NumRows && NumCols == right.NumCols;
    if (!leftScalar && !rightScalar && !same) {
        ReportError("Matrix divded by matrix is not defined. Sizes must match");
        return right;
    }
    const ComplexMatrix& shape = rightScalar ? *this : right;
    ComplexMatrix result(shape.NumRows, shape.NumCols);
    const std::size_t count = result.Elements.size();
    T* out = result.Elements.data();
    const T* l = std::as_const(Elements).data();
    const T* r = right.Elements.data();
    const char* zeroMessage = !rightScalar && !leftScalar
                                  ? "attempt to divide by zero. "
                                  : "Attempt to divide by zero. Value set to max integer";
    bool ok = true;
    for (std::size_t i = 0; i < count; i += 2) {
        const std::size_t li = rightScalar || !leftScalar ? i : 0;
        const std::size_t ri = rightScalar ? 0 : i;
        const T g = r[ri], h = r[ri + 1];
        // A 32-bit norm can wrap to 0, so 65536 + 0i counts as a zero divisor. The continue below
        // skips the range check, so the stored fill value itself never makes the division fail.
        if (celem::IsZeroDivisor(g, h)) {
            out[i] = out[i + 1] = elem::MaxIntValue<T>();
            ReportError(zeroMessage);
            continue;
        }
        // For doubles, (3 + 4i) / (1 + 2i) has norm 5 and gives 11 / 5 = 2.2 and -2 / 5 = -0.4.
        celem::Div(l[li], l[li + 1], g, h, out[i], out[i + 1]);
        if (CheckRangeOn && !CheckRange(out[i], out[i + 1])) ok = false;
    }
    if (!ok) return right;
    return result;
}

} // namespace tnw
