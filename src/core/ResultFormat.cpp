/*
 * Turns numbers into short result texts by working on decimal digits rather than on the double.
 * The FormatReal and FormatComplex functions choose the digit count, and those for doubles first
 * clear tiny parts with Thresholded. FormatGeneral then rounds the digit string, raises the
 * exponent when a carry runs off the front, and picks plain or scientific notation.
 */
#include "core/ResultFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tnw {

namespace {

double Thresholded(double value) {
    // Also turns -0 into 0 so no "-0" is shown.
    return std::fabs(value) <= kResultZeroThreshold ? 0.0 : value;
}

} // namespace

std::string FormatGeneral(double value, int digits) {
    // Non-finite values must leave here: their to_chars text has no 'e' to split at.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";
    if (digits < 1) digits = 1;
    // At most 16, so that one of the 17 digits is left to decide the rounding.
    if (digits > 16) digits = 16;

    // Seventeen digits hold the double exactly enough; rounding them half away from zero to the
    // wanted digits makes 12345 read 1.235E4. Rounding once decides both the digits and the
    // notation, so 9999.7 with four digits becomes 1E4.
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 16);
    std::string text(buffer, result.ptr);
    std::size_t e = text.find('e');
    int exponent = std::atoi(text.c_str() + e + 1);
    bool negative = text[0] == '-';
    std::string all;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') all += text[i];
    std::string mantissa = all.substr(0, static_cast<std::size_t>(digits));
    if (all[static_cast<std::size_t>(digits)] >= '5') {
        int i = digits - 1;
        // Nines turn to zeros until a digit can take the carry. For 9999.7 with four digits none
        // can: 9999 becomes 1000 and the exponent goes from 3 to 4.
        while (i >= 0 && mantissa[static_cast<std::size_t>(i)] == '9')
            mantissa[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++mantissa[static_cast<std::size_t>(i)];
        } else {
            mantissa.insert(mantissa.begin(), '1');
            mantissa.pop_back();
            ++exponent;
        }
    }
    while (mantissa.size() > 1 && mantissa.back() == '0')
        mantissa.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= digits || exponent < -5) {
        out += mantissa[0];
        if (mantissa.size() > 1) out += "." + mantissa.substr(1);
        out += "E" + std::to_string(exponent);
    } else if (exponent < 0) {
        // 0.00123 has exponent -3 and mantissa 123, so two zeros go between the point and the
        // digits.
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
    } else {
        std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        // Zeros stripped above come back here: 1200 has mantissa 12 and four whole digits.
        if (mantissa.size() <= whole) {
            out += mantissa + std::string(whole - mantissa.size(), '0');
        } else {
            out += mantissa.substr(0, whole) + "." + mantissa.substr(whole);
        }
    }
    return out;
}

std::string FormatRealDouble(double value) {
    return FormatGeneral(Thresholded(value), 4);
}

std::string FormatRealLong(std::int32_t value) {
    // 123456789 has nine digits and reads 1.2345679E8.
    return FormatGeneral(static_cast<double>(value), 8);
}

std::string FormatComplexDouble(double re, double im) {
    re = Thresholded(re);
    im = Thresholded(im);
    // The sign is taken after thresholding, so an imaginary part of 1e-13 reads " -i 0", as 0
    // does.
    return FormatGeneral(re, 4) + (im > 0 ? " +i " : " -i ") + FormatGeneral(std::fabs(im), 4);
}

std::string FormatComplexLong(std::int32_t re, std::int32_t im) {
    // Through double, so the most negative part has a magnitude.
    double imag = static_cast<double>(im);
    return FormatGeneral(static_cast<double>(re), 4) + (im > 0 ? " +i " : " -i ") +
           FormatGeneral(std::fabs(imag), 4);
}

} // namespace tnw
