#pragma once
// Element texts of the result table: a general form with a fixed number of significant digits.

#include <cstdint>
#include <string>

namespace tnw {

// Parts whose magnitude is at most this are shown as 0.
inline constexpr double kResultZeroThreshold = 1e-12;

// The value rounded to `digits` significant digits: plain decimal when the rounded value has at
// most `digits` digits before the point and is not below 1E-5 in magnitude (0 included),
// otherwise mantissa, "E" and exponent (1.235E5, 1E-11). Trailing zeros and a bare point are
// dropped; non-finite values read NAN, INF and -INF.
std::string FormatGeneral(double value, int digits);

// Real double: threshold, then four significant digits.
std::string FormatRealDouble(double value);
// Real long: a plain integer up to eight digits, longer ones in the scientific form.
std::string FormatRealLong(std::int32_t value);
// Complex: real part, " +i " when the imaginary part is above 0 else " -i ", its magnitude.
std::string FormatComplexDouble(double re, double im);
std::string FormatComplexLong(std::int32_t re, std::int32_t im);

} // namespace tnw
