/*
 * Adds, subtracts, multiplies and divides two matrices, spreading a 1 x 1 operand over the other
 * one. Sums, differences and the element-wise forms of * go through ElementWise, while the true
 * matrix product and division run loops of their own. A failure does not show in the return type:
 * after a size mismatch, or when a value fails CheckRange while CheckRangeOn is set, the operators
 * hand back the right operand in place of a result.
 */
#pragma once
// Arithmetic operators of RealMatrix; included at the end of RealMatrix.h.

#include "matrix/MatrixProduct.h"

namespace tnw {

// + and - share one frame: a 1 x 1 operand acts as a scalar, otherwise sizes must match.
template <typename T>
template <typename Op>
RealMatrix<T> RealMatrix<T>::ElementWise(const RealMatrix& right, Op op, const char* sizeMessage) {
    const bool leftScalar = NumRows == 1 && NumCols == 1;
    const bool rightScalar = right.NumRows == 1 && right.NumCols == 1;
    const bool same = NumRows == right.NumRows && NumCols == right.NumCols;
    if (!leftScalar && !rightScalar && !same) {
        ReportError(sizeMessage);
        return right;
    }
    // With two 1 x 1 operands either shape serves. A 1 x 1 left and a 3 x 2 right give a 3 x 2
    // result.
    const RealMatrix& shape = leftScalar ? right : *this;
    RealMatrix result(shape.NumRows, shape.NumCols, detail::Unset{});
    const std::size_t count = result.Elements.size();
    T* out = result.Elements.data();
    // The operators are non-const members, so as_const is needed to pick the const data() overload
    // for an operand that is only read.
    const T* l = std::as_const(Elements).data();
    const T* r = right.Elements.data();
    if (leftScalar) {
        const T s = l[0];
        for (std::size_t i = 0; i < count; ++i)
            out[i] = op(s, r[i]);
    } else if (rightScalar) {
        const T s = r[0];
        for (std::size_t i = 0; i < count; ++i)
            out[i] = op(l[i], s);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            out[i] = op(l[i], r[i]);
    }
    // The loop goes on after a failure, so CheckRange sees every element before the result is
    // given up.
    if (CheckRangeOn) {
        bool ok = true;
        for (std::size_t i = 0; i < count; ++i)
            if (!CheckRange(out[i])) ok = false;
        if (!ok) return right;
    }
    return result;
}

template <typename T> RealMatrix<T> RealMatrix<T>::operator+(const RealMatrix& right) {
    return ElementWise(
        right, [](T a, T b) { return elem::Add(a, b); }, "Add Real Matrix sizes do not match");
}

template <typename T> RealMatrix<T> RealMatrix<T>::operator-(const RealMatrix& right) {
    return ElementWise(
        right, [](T a, T b) { return elem::Sub(a, b); }, "Subtract Real Matrix sizes do not match");
}

template <typename T> RealMatrix<T> RealMatrix<T>::operator*(const RealMatrix& right) {
    const std::uint32_t m = NumRows, n = NumCols, p = right.NumRows, q = right.NumCols;
    const bool leftScalar = m == 1 && n == 1;
    const bool rightScalar = p == 1 && q == 1;
    // Two rows or two columns of equal length multiply element by element: 1 x 3 times 1 x 3 gives
    // 1 x 3. No true product is lost, because the inner sizes, 3 and 1, would not match. A 1 x 3
    // times a 3 x 1 fits neither case and goes on to the product, which is 1 x 1.
    const bool rows = m == 1 && n != 1 && p == 1 && q != 1 && n == q;
    const bool cols = m != 1 && n == 1 && p != 1 && q == 1 && m == p;
    // Each of these cases has a 1 x 1 operand or equal sizes, so ElementWise cannot reach its size
    // error from here.
    if (leftScalar || rightScalar || rows || cols)
        return ElementWise(
            right, [](T a, T b) { return elem::Mul(a, b); }, "");
    if (n != p) {
        ReportError("Cannot multiply matrices. Columns left not equaul Rows of right");
        return right;
    }
    RealMatrix result(m, q);
    if (!result.HasStorage()) return result;
    if (!CheckRangeOn) {
        detail::RealProduct(std::as_const(Elements).data(), right.Elements.data(),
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
            T sum = 0;
            for (std::uint32_t k = 0; k < n; ++k) {
                // Both operands are stored row by row, n values a row on the left and q on the
                // right. The casts come before the multiplication so that the index is not
                // computed in 32 bits.
                sum = elem::Add(sum, elem::Mul(l[static_cast<std::size_t>(i) * n + k],
                                               r[static_cast<std::size_t>(k) * q + c]));
                if (!CheckRange(sum)) ok = false;
            }
            out[static_cast<std::size_t>(i) * q + c] = sum;
        }
    // One running sum out of range rejects the whole product, even if later terms brought that sum
    // back into range.
    if (!ok) return right;
    return result;
}

template <typename T> RealMatrix<T> RealMatrix<T>::operator/(const RealMatrix& right) {
    const bool leftScalar = NumRows == 1 && NumCols == 1;
    const bool rightScalar = right.NumRows == 1 && right.NumCols == 1;
    const bool same = NumRows == right.NumRows && NumCols == right.NumCols;
    if (!leftScalar && !rightScalar && !same) {
        ReportError("Matrix divded by matrix is not defined. Sizes must match");
        return right;
    }
    const RealMatrix& shape = rightScalar ? *this : right;
    RealMatrix result(shape.NumRows, shape.NumCols, detail::Unset{});
    const std::size_t count = result.Elements.size();
    T* out = result.Elements.data();
    const T* l = std::as_const(Elements).data();
    const T* r = right.Elements.data();
    // Element-wise division checks every element, a zero divisor's value included.
    const bool checkZeroes = !rightScalar && !leftScalar;
    bool ok = true;
    for (std::size_t i = 0; i < count; ++i) {
        const T a = rightScalar || !leftScalar ? l[i] : l[0];
        const T b = rightScalar ? r[0] : r[i];
        // This test must come before Div. It does not end the loop: a scalar 8 over the elements
        // 2, 0, 4 gives 4, the max integer and 2, with one report for the middle element.
        if (elem::IsZeroDivisor(b)) {
            out[i] = elem::MaxIntValue<T>();
            ReportError("Attempt to divide by zero. Value set to max integer");
            if (checkZeroes && CheckRangeOn && !CheckRange(out[i])) ok = false;
            continue;
        }
        out[i] = elem::Div(a, b);
        if (CheckRangeOn && !CheckRange(out[i])) ok = false;
    }
    if (!ok) return right;
    return result;
}

} // namespace tnw
