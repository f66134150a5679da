#pragma once
// Element arithmetic shared by the four matrix classes: doubles as IEEE, 32-bit integers wrapping.

#include "core/Int32.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace tnw::elem {

template <typename T> constexpr bool IsLong = std::is_same_v<T, std::int32_t>;

template <typename T> inline T Add(T a, T b) noexcept {
    if constexpr (IsLong<T>)
        return WrapAdd(a, b);
    else
        return a + b;
}
template <typename T> inline T Sub(T a, T b) noexcept {
    if constexpr (IsLong<T>)
        return WrapSub(a, b);
    else
        return a - b;
}
template <typename T> inline T Mul(T a, T b) noexcept {
    if constexpr (IsLong<T>)
        return WrapMul(a, b);
    else
        return a * b;
}
// Caller has ruled out a zero divisor.
template <typename T> inline T Div(T a, T b) noexcept {
    if constexpr (IsLong<T>)
        return WrapDiv(a, b);
    else
        return a / b;
}
// A divisor that counts as zero: 0, or for doubles also a value that is not a number.
template <typename T> inline bool IsZeroDivisor(T b) noexcept {
    if constexpr (IsLong<T>)
        return b == 0;
    else
        return b == 0.0 || std::isnan(b);
}
// What a zero divisor stores: all 32 bits set.
template <typename T> constexpr T MaxIntValue() noexcept {
    if constexpr (IsLong<T>)
        return -1;
    else
        return 4294967295.0;
}
// Conversion of a double into the element type (truncation rule for 32-bit elements).
template <typename T> inline T FromDouble(double v) noexcept {
    if constexpr (IsLong<T>)
        return DoubleToLong(v);
    else
        return v;
}

} // namespace tnw::elem

// Complex element arithmetic on (real, imaginary) parts.
namespace tnw::celem {

template <typename T> inline void Mul(T a, T b, T c, T d, T& re, T& im) noexcept {
    re = elem::Sub(elem::Mul(a, c), elem::Mul(b, d));
    im = elem::Add(elem::Mul(a, d), elem::Mul(b, c));
}

// g^2 + h^2 as the quotient's divisor; for 32-bit parts it wraps, and a wrapped 0 is a zero
// divisor.
template <typename T> inline T Norm(T g, T h) noexcept {
    return elem::Add(elem::Mul(g, g), elem::Mul(h, h));
}

template <typename T> inline bool IsZeroDivisor(T g, T h) noexcept {
    if constexpr (elem::IsLong<T>)
        return Norm(g, h) == 0;
    else
        return elem::IsZeroDivisor(g) && elem::IsZeroDivisor(h);
}

// (e, f) / (g, h), both parts from the operands; the caller has ruled out a zero divisor.
template <typename T> inline void Div(T e, T f, T g, T h, T& re, T& im) noexcept {
    const T d = Norm(g, h);
    re = elem::Div(elem::Add(elem::Mul(e, g), elem::Mul(f, h)), d);
    im = elem::Div(elem::Sub(elem::Mul(f, g), elem::Mul(e, h)), d);
}

} // namespace tnw::celem
