#pragma once
// Element arithmetic shared by the four matrix classes: doubles as IEEE, 32-bit integers wrapping.

#include "core/Int32.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace tnw::elem {

template <typename T> constexpr bool IsLong = std::is_same_v<T, std::int32_t>;

template <typename T> inline T Add(T a, T b) noexcept {
    if constexpr (IsLong<T>) return WrapAdd(a, b); else return a + b;
}
template <typename T> inline T Sub(T a, T b) noexcept {
    if constexpr (IsLong<T>) return WrapSub(a, b); else return a - b;
}
template <typename T> inline T Mul(T a, T b) noexcept {
    if constexpr (IsLong<T>) return WrapMul(a, b); else return a * b;
}
// Caller has ruled out a zero divisor.
template <typename T> inline T Div(T a, T b) noexcept {
    if constexpr (IsLong<T>) return WrapDiv(a, b); else return a / b;
}
// A divisor that counts as zero: 0, or for doubles also a value that is not a number.
template <typename T> inline bool IsZeroDivisor(T b) noexcept {
    if constexpr (IsLong<T>) return b == 0; else return b == 0.0 || std::isnan(b);
}
// What a zero divisor stores: all 32 bits set.
template <typename T> constexpr T MaxIntValue() noexcept {
    if constexpr (IsLong<T>) return -1; else return 4294967295.0;
}
// Conversion of a double into the element type (truncation rule for 32-bit elements).
template <typename T> inline T FromDouble(double v) noexcept {
    if constexpr (IsLong<T>) return DoubleToLong(v); else return v;
}

} // namespace tnw::elem
