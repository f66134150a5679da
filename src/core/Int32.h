#pragma once
// 32-bit element arithmetic: two's-complement wrap with no undefined behaviour.

#include <cmath>
#include <cstdint>

namespace tnw {

inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapSub(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapMul(std::int32_t a, std::int32_t b) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapNeg(std::int32_t a) noexcept {
    return WrapSub(0, a);
}
// Truncating division; the caller handles a zero divisor. INT32_MIN / -1 wraps to INT32_MIN.
inline std::int32_t WrapDiv(std::int32_t a, std::int32_t b) noexcept {
    if (b == -1) return WrapNeg(a);
    return a / b;
}
inline std::int32_t WrapRem(std::int32_t a, std::int32_t b) noexcept {
    if (b == -1) return 0;
    return a % b;
}

// A double as a 32-bit element: truncated toward zero to 64 bits, low 32 bits kept;
// NaN, infinities and values beyond the 64-bit range give 0.
inline std::int32_t DoubleToLong(double value) noexcept {
    if (!(value >= -9223372036854775808.0 && value < 9223372036854775808.0)) return 0;
    auto wide = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

// A double as the nearest 32-bit value, halves away from zero, held within the 32-bit range;
// NaN gives 0.
inline std::int32_t RoundToLong(double value) noexcept {
    if (std::isnan(value)) return 0;
    const double nearest = std::round(value);
    if (nearest >= 2147483647.0) return 2147483647;
    if (nearest <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(nearest);
}

} // namespace tnw
