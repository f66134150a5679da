#include "core/NumberText.h"

#include "core/Report.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tnw {

namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// from_chars takes no leading '+'; a sign followed by another sign is not a number.
std::string_view StripPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

} // namespace

std::string FormatDouble(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    // No text with fewer digits than the shortest one that reads back can read back, so the
    // search starts at that one's digit count.
    const auto shortest =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    int digits = 0;
    for (const char* p = buffer; p != shortest.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') ++digits;
    for (int precision = std::max(6, digits); precision <= 17; ++precision) {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, precision);
        std::string text(buffer, result.ptr);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        if (back == value || precision == 17) return text;
    }
    return {};
}

std::string FormatLong(std::int32_t value) {
    return std::to_string(value);
}

bool TryParseDouble(std::string_view text, double& value) {
    std::string_view t = StripPlus(Trim(text));
    if (t.empty()) return false;
    double v = 0;
    auto result = std::from_chars(t.data(), t.data() + t.size(), v);
    // Out-of-range magnitudes are not numbers we can hold.
    if (result.ec != std::errc() || result.ptr != t.data() + t.size()) return false;
    value = v;
    return true;
}

bool TryParseLong(std::string_view text, std::int32_t& value) {
    std::string_view t = StripPlus(Trim(text));
    if (t.empty()) return false;
    std::int32_t v = 0;
    auto result = std::from_chars(t.data(), t.data() + t.size(), v, 10);
    if (result.ec != std::errc() || result.ptr != t.data() + t.size()) return false;
    value = v;
    return true;
}

double ParseDouble(std::string_view text) {
    double v = 0;
    if (!TryParseDouble(text, v))
        throw ConversionError("'" + std::string(text) + "' is not a valid number");
    return v;
}

std::int32_t ParseLong(std::string_view text) {
    std::int32_t v = 0;
    if (!TryParseLong(text, v))
        throw ConversionError("'" + std::string(text) + "' is not a valid whole number");
    return v;
}

} // namespace tnw
