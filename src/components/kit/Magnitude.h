#pragma once
// The magnitude of a complex element, one rule per element type, shared by every kind that
// measures or orders complex values.

#include <cmath>
#include <cstdint>

namespace tnw {

// sqrt(re * re + im * im) exactly so: std::abs and std::hypot round differently, and kinds that
// compare magnitudes must see the same ties as this formula gives.
inline double Magnitude(double re, double im) {
    return std::sqrt(re * re + im * im);
}

// re * re + im * im in unsigned 64 bits, where it cannot wrap (at most 2^63).
inline std::uint64_t SquareSum(std::int32_t re, std::int32_t im) {
    const auto square = [](std::int32_t v) {
        const std::int64_t wide = v;
        return static_cast<std::uint64_t>(wide * wide);
    };
    return square(re) + square(im);
}

// The root of re * re + im * im truncated to a whole number, from the sum formed by SquareSum,
// so every element has its true magnitude; the caller converts it to a 32-bit element by the
// usual truncation.
inline std::int64_t Magnitude(std::int32_t re, std::int32_t im) {
    const std::uint64_t sum = SquareSum(re, im);
    // The double root can be one off either way for sums beyond 2^53.
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(sum)));
    while (root * root > sum)
        --root;
    while ((root + 1) * (root + 1) <= sum)
        ++root;
    return static_cast<std::int64_t>(root);
}

} // namespace tnw
